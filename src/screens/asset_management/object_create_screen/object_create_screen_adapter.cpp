/*
 * Connects the create and edit page to its bloc. Once QML has set the page's properties, a bloc is
 * made and joined to the field system, and the properties are parsed from JSON text into the event
 * that starts the form. States then take two paths: viewOf turns them into plain data for the
 * page, while react hands changed fields to the form view and shows a send's outcome. The services
 * must be set before start runs.
 */
#include "screens/asset_management/object_create_screen/object_create_screen_adapter.h"

#include "app/analytics/analytics_manager.h"
#include "core/injections/engine_scope.h"
#include "core/injections/get_it.h"
#include "core/navigation/dialogs.h"
#include "core/navigation/navigator.h"
#include "core/navigation/toasts.h"
#include "screens/asset_management/asset_pages.h"
#include "screens/asset_management/object_create_screen/object_create_bloc.h"
#include "screens/asset_management/object_create_screen/object_create_services.h"

#include <QQmlEngine>

#include <boost/json.hpp>

using namespace object_create;

namespace {

// Gives no value for empty and for malformed text alike, so callers need one check. The error_code
// overload reports a parse failure without throwing.
std::optional<boost::json::value> jsonOf(const QString &text)
{
    if (text.isEmpty())
        return std::nullopt;
    boost::system::error_code failed;
    boost::json::value value = boost::json::parse(text.toStdString(), failed);
    return failed ? std::nullopt : std::optional(std::move(value));
}

std::optional<model::assets::AssetObject> objectFrom(const QString &text)
{
    const std::optional<boost::json::value> value = jsonOf(text);
    if (!value || !value->is_object())
        return std::nullopt;
    // Text can be valid JSON and still not fit the model; that too ends as no object.
    try {
        return model::assets::AssetObject::fromJson(*value);
    } catch (const std::exception &) {
        return std::nullopt;
    }
}

QList<model::assets::details::Attributes> attributesFrom(const QString &text)
{
    QList<model::assets::details::Attributes> attributes;
    const std::optional<boost::json::value> value = jsonOf(text);
    if (!value || !value->is_array())
        return attributes;
    // Each entry is tried on its own, so one bad entry does not cost the others: with a bad second
    // of three, the first and third are returned.
    for (const boost::json::value &entry : value->get_array()) {
        try {
            attributes.append(model::assets::details::Attributes::fromJson(entry));
        } catch (const std::exception &) {
            // A value the form cannot read gives that attribute no default.
        }
    }
    return attributes;
}

} // namespace

ObjectCreateScreenAdapter::ObjectCreateScreenAdapter(QObject *parent)
    : BlocAdapter(parent)
{
}

ObjectCreateScreenAdapter::ObjectCreateScreenAdapter(ObjectCreateScreenServices &services, QObject *parent)
    : BlocAdapter(parent)
    , m_services(&services)
{
}

ObjectCreateScreenAdapter::~ObjectCreateScreenAdapter()
{
    // The bloc is still null when the page is destroyed before start ran, and then there is
    // nothing to leave.
    if (m_bloc && m_services)
        m_services->host(*m_bloc, false);
}

void ObjectCreateScreenAdapter::componentComplete()
{
    if (QQmlEngine *engine = qmlEngine(this))
        m_services = scopeOf(engine).get<ObjectCreateScreenServices>().get();
    // The title reads the texts, which are reachable from here on.
    Q_EMIT inputsChanged();
    start();
}

// The order matters: the bloc joins the field system and both state listeners are attached before
// refresh adds the first event, so they see the states it leads to.
void ObjectCreateScreenAdapter::start()
{
    m_bloc = m_services->makeBloc();
    m_services->host(*m_bloc, true);
    m_form = new FieldFormView(m_services->fieldViews(*m_bloc), this);
    Q_EMIT formChanged();
    follow(*m_bloc, [this](const ObjectCreateState &state) { return viewOf(state); });
    // The field models and the outcome are not part of viewOf's data, so they need this second
    // listener.
    connect(m_bloc.get(), &BlocBase::stateChanged, this, [this] { react(m_bloc->state()); });
    refresh();
}

QString ObjectCreateScreenAdapter::text(const char *key, const char *english) const
{
    return m_services->text(QString::fromLatin1(key), QString::fromLatin1(english));
}

QString ObjectCreateScreenAdapter::title() const
{
    // The property can be read before componentComplete has found the services; inputsChanged then
    // has it read again.
    if (!m_services)
        return {};
    if (!m_edit)
        return text("createObject", "Create Object");
    const std::optional<model::assets::AssetObject> object = objectFrom(m_object);
    // The name wins over the label. With neither, or with an unreadable object, the title is the
    // edit text and a trailing blank.
    const QString name = object ? object->name.value_or(object->label.value_or(QString())) : QString();
    return text("edit", "Edit") + QLatin1Char(' ') + name;
}

void ObjectCreateScreenAdapter::refresh()
{
    if (!m_bloc)
        return;
    m_bloc->add(GetSchemas{m_workspaceId, asset_pages::schemaFrom(m_schema), asset_pages::objectTypeFrom(m_objectType),
                           attributesFrom(m_attributes), m_edit, objectFrom(m_object)});
}

StateView ObjectCreateScreenAdapter::viewOf(const ObjectCreateState &state) const
{
    // Indexed by state.index(), so the order must match the alternatives of ObjectCreateState:
    // index 2 is ObjectCreateLoaded.
    static const char *const kinds[] = {"ObjectCreateInitial", "ObjectCreateLoading", "ObjectCreateLoaded",
                                        "ObjectCreateLoadingError"};
    QVariantMap data;
    if (const auto *loaded = std::get_if<ObjectCreateLoaded>(&state)) {
        const bool hasAttributes = !loaded->attributeFields.empty();
        data.insert(QStringLiteral("actionShown"), hasAttributes);
        data.insert(QStringLiteral("actionText"), m_edit ? text("edit", "Edit") : text("create", "Create"));
        data.insert(QStringLiteral("busy"), loaded->busy);
        // The divider between the schema and type and the attributes, over the first attribute.
        data.insert(QStringLiteral("dividedFieldId"),
                    !m_edit && hasAttributes ? loaded->attributeFields.front()->fieldId : QString());
    } else if (const auto *error = std::get_if<ObjectCreateLoadingError>(&state)) {
        data.insert(QStringLiteral("message"), QStringLiteral("error, ") + error->message);
    }
    return {QString::fromLatin1(kinds[state.index()]), data};
}

void ObjectCreateScreenAdapter::react(const ObjectCreateState &state)
{
    const auto *loaded = std::get_if<ObjectCreateLoaded>(&state);
    if (!loaded)
        return;
    // The views keep their rows while the same models stay; only a new list is drawn again.
    if (FieldModels shown = m_bloc->shownFields(); shown != m_shown) {
        m_shown = std::move(shown);
        m_form->show(m_shown);
    }
    // The same outcome can still be in a later state, for example when only busy changed;
    // comparing serials keeps its dialog or toast from showing twice. Serial 0 counts as already
    // shown, so a first outcome needs another number.
    if (loaded->outcome && loaded->serial != m_shownSerial) {
        m_shownSerial = loaded->serial;
        showOutcome(*loaded->outcome);
    }
}

void ObjectCreateScreenAdapter::showOutcome(const SendOutcome &outcome)
{
    switch (outcome.kind) {
    case SendOutcome::Kind::Problems:
        run(m_services->dialogs.alertDialog(text("alert", "Alert"), outcome.text, DialogButtons{QString(), QStringLiteral("ok")}),
            [](Dialogs::Answer) {});
        return;
    case SendOutcome::Kind::Failed:
        m_services->toasts.show(outcome.text, Toasts::Kind::Error, Toasts::kLongMs);
        return;
    case SendOutcome::Kind::Edited:
        // m_closed is shared with back(), so the page pops itself at most once, whichever comes
        // first.
        if (m_closed)
            return;
        m_closed = true;
        m_services->toasts.show(outcome.text);
        m_services->navigator.pop(QVariantMap{{QStringLiteral("result"), QStringLiteral("success")}});
        return;
    case SendOutcome::Kind::Created:
        // The outcome is captured by copy because the answer may come after the referenced state
        // is gone. Only Submitted with a created object opens the details page; other answers
        // leave the form as it is.
        run(m_services->dialogs.alertDialog(text("objectCreatedSuccessfully", "Object Created Successfully"), QString(),
                                            DialogButtons{QStringLiteral("createAnotherOne"), QStringLiteral("openObject")}),
            [this, outcome](Dialogs::Answer answer) {
                if (answer == Dialogs::Answer::Submitted && outcome.created)
                    m_services->navigator.push(asset_pages::objectDetails,
                                               asset_pages::objectDetailsArguments(*outcome.created, outcome.schema,
                                                                                   outcome.workspaceId));
            });
        return;
    }
}

void ObjectCreateScreenAdapter::send()
{
    if (!m_bloc)
        return;
    m_services->analytics.logEvent(m_edit ? AnalyticsEventKey::assetsEditScreenEditButton
                                          : AnalyticsEventKey::assetsCreateScreenCreateButton);
    // Editors commit before CreateObject is added, so the bloc handles the send after them. start
    // sets m_form along with m_bloc, so the check above covers both.
    m_form->commitEditors();
    m_bloc->add(CreateObject{});
}

void ObjectCreateScreenAdapter::back()
{
    if (!m_closed) {
        m_closed = true;
        m_services->navigator.pop();
    }
}
