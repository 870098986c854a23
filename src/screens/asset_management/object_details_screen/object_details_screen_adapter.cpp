/*
 * Connects the QML screen to the bloc: bloc states become a state name with a map of data, and
 * taps become events, navigation or dialogs. The services are fetched once the component is
 * complete; start then creates the bloc, follows it and asks for the first load. Taps arrive as
 * row and item indexes, which are checked against the rows of the bloc's current state. The object
 * is held as JSON text, and refresh parses it anew for each load.
 */
#include "screens/asset_management/object_details_screen/object_details_screen_adapter.h"

#include "app/analytics/analytics_manager.h"
#include "core/injections/engine_scope.h"
#include "core/injections/get_it.h"
#include "core/navigation/dialogs.h"
#include "core/navigation/navigator.h"
#include "core_widgets/attachments/attachment_sheet_opener.h"
#include "screens/asset_management/asset_management_screens.h"
#include "screens/asset_management/object_details_screen/details_tab/object_detail_row_views.h"
#include "screens/asset_management/object_details_screen/object_details_bloc.h"
#include "screens/asset_management/object_details_screen/object_details_services.h"
#include "screens/asset_management/object_details_screen/object_json.h"

#include <QPointer>
#include <QQmlEngine>

#include <boost/json.hpp>

using namespace object_details;

using object_json::assetObjectOf;
using object_json::textOf;

ObjectDetailsScreenAdapter::ObjectDetailsScreenAdapter(QObject *parent)
    : BlocAdapter(parent)
{
}

ObjectDetailsScreenAdapter::~ObjectDetailsScreenAdapter() = default;

void ObjectDetailsScreenAdapter::componentComplete()
{
    // Qt calls this after the values given in QML have been assigned, so the first load can use
    // them. Without an engine nothing starts and m_bloc stays null, which is why many methods test
    // it.
    if (QQmlEngine *engine = qmlEngine(this))
        start(*scopeOf(engine).get<ObjectDetailsServices>());
}

void ObjectDetailsScreenAdapter::start(ObjectDetailsServices &services)
{
    // The services are not owned and must outlive the adapter. The bloc is followed before refresh
    // adds the first event, so that no state of that load is missed.
    m_services = &services;
    m_bloc = makeBloc<ObjectDetailsBloc>(services.api, services.origins, services.text);
    follow(*m_bloc, [this](const ObjectDetailsState &state) { return viewOf(state); });
    refresh();
}

QString ObjectDetailsScreenAdapter::title() const
{
    const model::assets::AssetObject object = assetObjectOf(m_objectJson);
    // Takes the first of name, label and key that is present. A name that is present but empty
    // still wins and gives an empty title.
    return object.name.value_or(object.label.value_or(object.objectKey.value_or(QString())));
}

bool ObjectDetailsScreenAdapter::canEdit() const
{
    return m_bloc && m_bloc->detailsLoaded();
}

void ObjectDetailsScreenAdapter::setHiddenActivityKinds(int count)
{
    // An unchanged count sends no signal, so bindings are not evaluated again for nothing.
    if (count == m_hiddenActivityKinds)
        return;
    m_hiddenActivityKinds = count;
    Q_EMIT tabChanged();
}

void ObjectDetailsScreenAdapter::refresh()
{
    // May be called while a load is running: the bloc numbers its loads, and the older one stops
    // after its pending request.
    if (m_bloc)
        m_bloc->add(GetObjectDetails{m_workspaceId, assetObjectOf(m_objectJson)});
}

void ObjectDetailsScreenAdapter::selectTab(int index)
{
    // There are two tabs, 0 and 1. Other indexes and the current one are ignored without a signal.
    if (index == m_currentTab || index < 0 || index > 1)
        return;
    m_currentTab = index;
    Q_EMIT tabChanged();
}

const DynamicIssueField *ObjectDetailsScreenAdapter::rowAt(int row) const
{
    // Rows exist in the loaded state alone, so a tap during loading finds none. The pointer leads
    // into the bloc's current state and is good just until the next state replaces it; callers use
    // it at once and do not keep it.
    const auto *loaded = m_bloc ? std::get_if<ObjectDetailsLoaded>(&m_bloc->state()) : nullptr;
    if (!loaded || row < 0 || row >= loaded->rows.size())
        return nullptr;
    return &loaded->rows.at(row);
}

void ObjectDetailsScreenAdapter::openChip(int row, int chip)
{
    const DynamicIssueField *field = rowAt(row);
    // The child test matters because the attachments row and rows of kind "nothing" have none.
    if (field && field->child && chip >= 0 && chip < field->child->chips.size())
        open(field->child->chips.at(chip).target);
}

const LinkedRow *ObjectDetailsScreenAdapter::linkedAt(int row, const QString &section, int index) const
{
    const DynamicIssueField *field = rowAt(row);
    if (!field || !field->child)
        return nullptr;
    const DetailRow &child = *field->child;
    // Any section name other than "outbound" and "inbound" selects the issues, so a new section
    // needs its own case here.
    const QList<LinkedRow> &rows = section == QLatin1String("outbound") ? child.outbound
                                   : section == QLatin1String("inbound") ? child.inbound
                                                                         : child.issues;
    return index >= 0 && index < rows.size() ? &rows.at(index) : nullptr;
}

void ObjectDetailsScreenAdapter::openLinked(int row, const QString &section, int index)
{
    if (const LinkedRow *link = linkedAt(row, section, index))
        open(link->target);
}

void ObjectDetailsScreenAdapter::openTransitions(int row, const QString &section, int index)
{
    // An object's key names no issue: its lozenge only shows the link kind.
    const LinkedRow *link = linkedAt(row, section, index);
    if (!link || link->target.kind != RowTarget::Kind::Issue)
        return;
    TransitionTarget target;
    target.issueKey = link->target.issueKey;
    // The result is dropped, so a finished transition does not reload the rows from here.
    run(m_services->transition(std::move(target)), [](const std::optional<QVariantMap> &) {});
}

void ObjectDetailsScreenAdapter::open(const RowTarget &target)
{
    switch (target.kind) {
    case RowTarget::Kind::None: return;
    // The next screen gets the object as JSON text and a schema made of nothing but its id: schema
    // id "7" is passed as {"id":"7"}.
    case RowTarget::Kind::Object:
        m_services->analytics.logEvent(AnalyticsEventKey::assetsReferencedObjectClick);
        m_services->navigator.push(asset_management_screens::objectDetailsScreen,
                                   {{QStringLiteral("workspaceId"), m_workspaceId},
                                    {QStringLiteral("object"), textOf(target.object.toJson())},
                                    {QStringLiteral("schema"), textOf(boost::json::object{{"id", target.schemaId.toStdString()}})}});
        return;
    case RowTarget::Kind::Issue:
        m_services->analytics.logEvent(AnalyticsEventKey::assetsLinkedIssueClick);
        m_services->navigator.push(QStringLiteral("issueDetails"), {{QStringLiteral("issueKey"), target.issueKey}});
        return;
    }
}

void ObjectDetailsScreenAdapter::edit()
{
    // Also guards the m_bloc accesses below, since canEdit is false without a bloc.
    if (!canEdit())
        return;
    m_services->analytics.logEvent(AnalyticsEventKey::assetsEditScreen);
    // Taken from the bloc's sorted list, so the form receives the attributes in the order of the
    // rows.
    boost::json::array attributes;
    for (const auto &attribute : m_bloc->sortedAttributes())
        attributes.push_back(attribute.toJson());
    const model::assets::AssetObject object = assetObjectOf(m_objectJson);
    // The type the details named, for an object opened without one (by reference or code).
    const boost::json::value type = object.objectType ? boost::json::value(object.objectType->toJson())
                                    : m_bloc->loadedObjectType() ? boost::json::value(*m_bloc->loadedObjectType())
                                                                 : boost::json::value();
    // The object goes on as the text this screen holds, while the attributes come from the last
    // details answer.
    const QVariantMap arguments{{QStringLiteral("workspaceId"), m_workspaceId},
                                {QStringLiteral("schema"), m_schemaJson},
                                {QStringLiteral("objectType"), textOf(type)},
                                {QStringLiteral("object"), m_objectJson},
                                {QStringLiteral("attributes"), textOf(attributes)},
                                {QStringLiteral("edit"), true}};
    run(m_services->navigator.pushForResult(asset_management_screens::objectCreateScreen, arguments),
        [this](const QVariant &result) {
            // Reloads just after a reported success. A form closed without a result gives an empty
            // map, which does not match.
            if (result.toMap().value(QStringLiteral("result")) == QStringLiteral("success"))
                refresh();
        });
}

void ObjectDetailsScreenAdapter::addAttachments()
{
    // The media token arrives in the middle of a load, after the first rows are shown. Until then
    // a tap does nothing.
    if (!m_bloc || !m_bloc->mediaToken())
        return;
    AttachmentSheet::Options options;
    options.asset = AttachmentSheet::Options::AssetObject{m_bloc->mediaClientId().value_or(QString()),
                                                          m_bloc->mediaToken().value_or(QString()),
                                                          m_bloc->object().id.value_or(QString()), m_workspaceId};
    // Called once the sheet's files went up; the sheet may outlive the screen.
    options.updateAttachmentFiled = [alive = QPointer(this)] {
        // QPointer turns null when the adapter is destroyed; a plain captured this would be left
        // dangling by then.
        if (alive)
            alive->m_bloc->add(UploadAssetAttachment{});
    };
    // The picked files are ignored here, because the callback above already makes the bloc read
    // the list again.
    run(m_services->sheets.attachmentBottomSheet(std::move(options)), [](const QList<PickedAttachment> &) {});
}

void ObjectDetailsScreenAdapter::deleteAttachment(int row, int index)
{
    const DynamicIssueField *field = rowAt(row);
    // Other rows leave data empty, so the index check turns them away as well.
    if (!field || index < 0 || index >= field->data.size())
        return;
    bool number = false;
    // The id is read before the dialog opens and captured by value. While the user decides, the
    // rows may be replaced, and then neither the pointer nor the index could be relied on.
    const qint64 id = field->data.at(index).id.value_or(QString()).toLongLong(&number);
    // The delete event carries a number, so an attachment whose id is missing or not numeric is
    // not even asked about.
    if (!number)
        return;
    const QString title = m_services->text(QStringLiteral("alert"), QStringLiteral("Alert"));
    const QString message = m_services->text(QStringLiteral("attachmentDeleteConfirmation"), QStringLiteral("Delete Attachment"));
    run(m_services->dialogs.alertDialog(title, message, DialogButtons{QStringLiteral("no"), QStringLiteral("yes"), true}),
        [this, id](Dialogs::Answer answer) {
            // Any other answer leaves the attachment alone. The row changes once the bloc has
            // handled the event.
            if (answer == Dialogs::Answer::Submitted)
                m_bloc->add(DeleteAttachment{id});
        });
}

void ObjectDetailsScreenAdapter::filterTapped()
{
    if (!m_activityFilters)
        return;
    // The event is logged just when at least one kind is hidden, but the filters are requested
    // either way.
    if (m_hiddenActivityKinds >= 1)
        m_services->analytics.logEvent(AnalyticsEventKey::assetDetailsFilterClick);
    Q_EMIT activityFiltersRequested();
}

StateView ObjectDetailsScreenAdapter::viewOf(const ObjectDetailsState &state) const
{
    // Indexed by the state variant, so the names must stand in the order of its alternatives:
    // index 2 gives "ObjectDetailsLoaded". A new alternative needs its name at the same place.
    static const char *const kinds[] = {"ObjectDetailsInitial", "ObjectDetailsLoading", "ObjectDetailsLoaded",
                                        "ObjectDetailsLoadingError"};
    QVariantMap data;
    if (const auto *loaded = std::get_if<ObjectDetailsLoaded>(&state)) {
        // Read from the bloc, not from the state. Rows emitted before any credentials came are
        // therefore built with empty strings, and the emit for the attachments builds them again
        // with the real values.
        const object_detail_row_views::MediaAccess media{m_bloc->mediaClientId().value_or(QString()),
                                                         m_bloc->mediaToken().value_or(QString()),
                                                         m_bloc->mediaBaseUrl().value_or(QString())};
        data.insert(QStringLiteral("rows"), object_detail_row_views::rowViews(loaded->rows, media));
    } else if (const auto *failed = std::get_if<ObjectDetailsLoadingError>(&state)) {
        data.insert(QStringLiteral("message"), failed->message);
    }
    // The initial and loading states carry an empty map, so a view has to expect that "rows" and
    // "message" are absent.
    return {QString::fromLatin1(kinds[state.index()]), data};
}
