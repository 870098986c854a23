/*
 * Carries out what a tap on an issue field asks for, by opening a screen or dialog, running a
 * request, or adding an event to the details bloc. Taps arrive as a field id, an action name and
 * an index; with a details bloc they are resolved against its loaded state, otherwise against the
 * rows of a card. Status changes from the issue and its relatives share one transition path, which
 * calls back only after a successful result. The services must be set, by the constructor or by
 * componentComplete, before taps have an effect. Work that finishes later mostly holds the details
 * adapter through a QPointer, so a closed screen is skipped.
 */
#include "screens/issue_details_screen/view/issue_fields/issue_field_actions.h"

#include "app/location_services_manager/location_handler.h"
#include "app_util/attachment_download.h"
#include "app_util/common_functions.h"
#include "core_widgets/markdown/link_taps.h"
#include "app_util/transition_picker.h"
#include "core/injections/engine_scope.h"
#include "core_widgets/attachments/attachments_screen.h"
#include "core/injections/get_it.h"
#include "core/navigation/dialogs.h"
#include "core/navigation/navigator.h"
#include "core/navigation/toasts.h"
#include "model/service_desk/request_type.h"
#include "network/extensions/comments/comments_api_calls.h"
#include "platform/url_opener.h"
#include "screens/issue_details_screen/details/field_values.h"
#include "screens/issue_details_screen/details/issue_details_screen_bloc.h"
#include "screens/issue_details_screen/issue_details_screens.h"
#include "screens/issue_details_screen/view/issue_fields/attachment_field_views.h"
#include "screens/issue_details_screen/view/issue_fields/field_json.h"
#include "screens/issue_details_screen/view/issue_fields/hierarchy_field_views.h"
#include "screens/issue_details_screen/view/issue_fields/link_field_views.h"
#include "screens/issue_details_screen/view/issue_fields/list_value_views.h"
#include "screens/issue_details_screen/view/issue_fields/service_desk_views.h"
#include "screens/issue_details_screen/view/issue_fields/text_field_views.h"
#include "screens/issue_details_screen/view/issue_fields/value_field_views.h"
#include "screens/issues_list_screen/issue_list_screens.h"
#include "screens/issues_list_screen/issue_card_actions.h"

#include <boost/json.hpp>

#include <QJsonDocument>
#include <QPointer>
#include <QQmlEngine>

namespace details_events = issue_details;

namespace {

// The first entry with the id wins. The pointer leads into the state's own list, so it must not be
// kept once the state can be replaced.
const IssueFieldsWidget *entryOf(const details_events::IssueDetailsLoaded &state, const QString &fieldId)
{
    for (const IssueFieldsWidget &entry : state.fieldViews) {
        if (entry.field.id == fieldId)
            return &entry;
    }
    return nullptr;
}

const boost::json::value *elementAt(const boost::json::value &list, int index)
{
    const auto *array = list.if_array();
    // A value that is not an array, a negative index or one past the end gives null: with three
    // elements, index 2 gives the last and index 3 gives null.
    return array && index >= 0 && std::size_t(index) < array->size() ? &(*array)[std::size_t(index)] : nullptr;
}

// The transition result's status in Jira's shape; the picker gives it as a map.
model::Status statusOf(const QVariantMap &result)
{
    // The map goes through JSON text because Status is read from a Boost.JSON value. The byte
    // array must stay alive until the parse is done, since the string view only points into it.
    const QByteArray json = QJsonDocument::fromVariant(result).toJson(QJsonDocument::Compact);
    return model::Status::fromJson(boost::json::parse(std::string_view(json.constData(), std::size_t(json.size()))));
}

// The signed-in account as the user "Assign to me" sends.
model::JiraUser userOf(const User &me)
{
    model::JiraUser user;
    user.key = me.key;
    user.accountId = me.accountId;
    user.name = me.username;
    user.emailAddress = me.emailAddress;
    user.displayName = me.displayName;
    // The account has a single picture address, so only the 48-pixel slot is filled.
    model::AvatarUrls avatars;
    avatars.x48 = me.avatarURL;
    user.avatarUrls = avatars;
    return user;
}

} // namespace

IssueFieldActions::IssueFieldActions(QObject *parent)
    : QObject(parent)
{
}

// Only the addresses are stored, so the three objects must outlive this one. The download and
// location services are given separately through setLinkServices.
IssueFieldActions::IssueFieldActions(IssueActionServices &services, UrlOpener &urls, IssueDetailsAdapter &details, QObject *parent)
    : QObject(parent)
    , m_services(&services)
    , m_urls(&urls)
    , m_details(&details)
{
}

void IssueFieldActions::componentComplete()
{
    // The engine is looked up here and not in the constructor, because an object made by QML has
    // its context only after construction. Without an engine the pointers keep what they had.
    if (QQmlEngine *engine = qmlEngine(this)) {
        GetIt &scope = scopeOf(engine);
        m_services = scope.get<IssueActionServices>().get();
        m_urls = scope.get<UrlOpener>().get();
        // These two services are optional: each is fetched only if registered, and the code that
        // uses them checks for null first.
        if (scope.isRegistered<AttachmentDownload>())
            m_download = scope.get<AttachmentDownload>().get();
        if (scope.isRegistered<LocationServices>())
            m_location = scope.get<LocationServices>().get();
    }
}

void IssueFieldActions::setLinkServices(AttachmentDownload *download, LocationServices *location)
{
    // Either pointer may be null; then tapped attachment links or the map action do nothing.
    m_download = download;
    m_location = location;
}

void IssueFieldActions::openTextLink(const QString &fieldId, const QString &link, const QString &text)
{
    Q_UNUSED(fieldId);
    // Without a signed-in account there is no site to resolve the link against, so the tap is
    // dropped.
    const std::optional<User> me = m_services ? m_services->currentUser() : std::nullopt;
    if (!me)
        return;
    // The link's kind decides the rest. Ignore and OpenPage return inside the switch; only
    // Download breaks out to the code below it.
    const LinkAction action = link_taps::actionFor(link, me->baseUrl.value_or(QString()), text);
    switch (action.kind) {
    case LinkAction::Kind::Ignore:
        return;
    case LinkAction::Kind::OpenPage:
        // Whether the page request carries the sign-in header is taken from the link action, not
        // decided here.
        m_services->navigator.push(CommonFunctions::webViewScreen, {{QStringLiteral("url"), action.url},
                                                                    {QStringLiteral("title"), text},
                                                                    {QStringLiteral("withAuthHeader"), action.sendsCredentials}});
        return;
    case LinkAction::Kind::Download:
        break;
    }
    // One request per file: a tap while it comes sends nothing more.
    if (!m_download || m_linkDownloads.contains(action.attachmentId))
        return;
    // The id is entered before the request starts, so a second tap on the same file finds it and
    // stops. Other files can still download at the same time.
    m_linkDownloads.insert(action.attachmentId);
    Q_EMIT downloadingLinkChanged();
    // The progress callbacks do nothing; the start and end of a download are announced through
    // downloadingLinkChanged.
    AttachmentDownload::Handlers handlers{[] {}, [](double) {}, [] {}, this};
    m_tasks.run(m_download->downloadAttachmentWithProgress(HeaderMap(), std::move(handlers), action.attachmentId,
                                                           action.fileName, action.url),
                [this, id = action.attachmentId](const Result<QString> &opened) {
                    // The id is removed before the result is examined, so a failed file can be
                    // tapped again. Success shows no toast, failure shows the error's message.
                    m_linkDownloads.remove(id);
                    Q_EMIT downloadingLinkChanged();
                    if (opened.isError())
                        m_services->toasts.show(opened.error().message, Toasts::Kind::Error);
                });
}

// Handles taps where no details bloc exists. Only the two actions that merely open something are
// known here; the others need a loaded issue and are ignored.
void IssueFieldActions::tapOnCard(const QString &fieldId, const QString &action, int index)
{
    if (!m_services)
        return;
    for (const QVariant &row : std::as_const(m_cardRows)) {
        // Each row carries its whole entry, so the field's value can be read without a loaded
        // state.
        const auto entry = row.toMap().value(QStringLiteral("entry")).value<IssueFieldsWidget>();
        if (entry.field.id != fieldId)
            continue;
        if (action == u"openList")
            openValueList(entry, index);
        else if (action == u"openUrl")
            openUrl(entry.field);
        // The search ends at the first row with this field id, even if the action was not one of
        // the two above.
        return;
    }
}

void IssueFieldActions::openValueList(const IssueFieldsWidget &entry, int index)
{
    // The view is built with an empty context just to learn its name, which valueQuery needs,
    // together with the index, to choose the search. No query means no screen opens.
    const QString viewName = entry.createField(FieldViewContext{}, {}).name;
    if (const auto query = list_value_views::valueQuery(entry.field, viewName, index))
        m_services->navigator.push(issue_list_screens::listScreenFor(m_services->navigator),
                                   {{QStringLiteral("jql"), query->jql}, {QStringLiteral("title"), query->title}});
}

void IssueFieldActions::openReportedIssues(const model::InstanceField &field)
{
    const model::JiraUser reporter = model::JiraUser::fromJson(field.value);
    const std::optional<User> me = m_services->currentUser();
    // With nobody signed in, the query is built as for a Data Center site, because the Cloud flag
    // is then false.
    const std::optional<QString> jql = issue_card_actions::reportedIssuesJql(reporter, me && me->isCloud);
    if (!jql)
        return;
    // The newest reports first.
    m_services->navigator.push(issue_list_screens::listScreenFor(m_services->navigator),
                               {{QStringLiteral("jql"), *jql + QStringLiteral(" order by created DESC")},
                                {QStringLiteral("title"), reporter.displayName.value_or(QString())}});
}

void IssueFieldActions::openUrl(const model::InstanceField &field)
{
    // A value that is not a string becomes an empty address, and opensInWebPage then decides
    // whether a page opens.
    const QString address = field.value.is_string() ? field_json::text(field.value) : QString();
    if (value_field_views::opensInWebPage(address))
        m_services->navigator.push(CommonFunctions::webViewScreen,
                                   {{QStringLiteral("url"), address}, {QStringLiteral("title"), QString()}});
}

void IssueFieldActions::openMap(const QList<IssueFieldsWidget> &entries)
{
    // The map needs the configured GPS fields, the location services and the URL opener; if one is
    // absent, the tap does nothing.
    const std::optional<GpsFields> &gps = m_details->gpsFields();
    if (!gps || !m_location || !m_urls)
        return;
    // Finds a coordinate by its custom field id. A field that is not in the list yields a JSON
    // null, which mapPoint has to treat as a missing coordinate.
    const auto valueOf = [&entries](const QString &fieldId) {
        for (const IssueFieldsWidget &entry : entries) {
            if (entry.field.id == fieldId)
                return entry.field.value;
        }
        return boost::json::value();
    };
    // The issue's own coordinates, never the device's: with one of them missing there is no point to show.
    const auto point = text_field_views::mapPoint(*gps, valueOf);
    if (!point)
        return;
    // The services are taken by value so that they live in the coroutine's frame until the map has
    // opened. The lambda captures nothing, because captures would end with the local lambda object
    // while the coroutine may still be suspended.
    const auto open = [](LocationServices services, double latitude, double longitude) -> QCoro::Task<> {
        LocationHandler handler(std::move(services));
        co_await handler.openNativeMap(latitude, longitude);
    };
    const LocationServices &base = *m_location;
    // Rebuilds the registered services with this object's own URL opener in the fifth place. The
    // members are filled by position, so the order must follow the struct's declaration.
    LocationServices services{base.analytics, base.location, base.navigator, base.toasts, *m_urls, base.texts};
    m_tasks.run(open(std::move(services), point->first, point->second), [] {});
}

// Entry point for taps in the field list. It checks that the field and issue are loaded, then goes
// through the action names in order; an unknown name does nothing.
void IssueFieldActions::tap(const QString &fieldId, const QString &action, int index)
{
    IssueDetailsScreenBloc *bloc = m_details ? m_details->bloc() : nullptr;
    const auto *loaded = bloc ? std::get_if<details_events::IssueDetailsLoaded>(&bloc->state()) : nullptr;
    // The test is for the bloc, not for the loaded state: a details screen that is still loading
    // must drop the tap and not fall through to the card rows.
    if (!bloc) {
        tapOnCard(fieldId, action, index);
        return;
    }
    const IssueFieldsWidget *entry = loaded ? entryOf(*loaded, fieldId) : nullptr;
    if (!entry || !loaded->issue || !m_services)
        return;
    // A copy, because the callbacks below run after the tap returns, when the state that the entry
    // points into may have been replaced.
    const model::InstanceField field = entry->field;
    const boost::json::value issueJson = loaded->issue->toJson();
    // The record's project, which its JSON form leaves out.
    const std::optional<model::Project> &project = loaded->issue->fields ? loaded->issue->fields->project : std::nullopt;
    // Empty when the record has no project. It serves the open issue and its sub-tasks; the parent
    // and linked issues use the key in their own JSON.
    const QString projectTypeKey = project ? project->projectTypeKey.value_or(QString()) : QString();
    if (action == u"assign") {
        carryOut(QStringLiteral("assign"));
    } else if (action == u"assignToMe") {
        // The event is added only when an account is signed in; no picker is shown for this
        // action.
        if (const std::optional<User> me = m_services->currentUser())
            bloc->add(details_events::UpdateAssignee{userOf(*me)});
    } else if (action == u"reporter") {
        openReportedIssues(field);
    } else if (action == u"addWatchers") {
        carryOut(QStringLiteral("addWatchers"));
    } else if (action == u"logTime") {
        carryOut(QStringLiteral("logwork"));
    } else if (action == u"openList") {
        openValueList(*entry, index);
    } else if (action == u"openUrl") {
        openUrl(field);
    } else if (action == u"vote") {
        bloc->add(details_events::VoteFieldRequest{});
    } else if (action == u"status") {
        // The captured name bloc holds the details adapter here, not the bloc from the top of the
        // method. The QPointer turns null if the adapter is destroyed while the picker is open.
        transition(issueJson, projectTypeKey, [bloc = QPointer(m_details)](const model::Status &status) {
            if (!bloc)
                return;
            bloc->bloc()->add(details_events::UpdateStatus{status});
            // A transition's screen may have carried a comment.
            bloc->bloc()->add(details_events::RecountComments{});
        });
    } else if (action == u"openParent" && field.value.is_object()) {
        // The screen is built from the parent's record; its title is the record's key.
        const model::IssuePtr parent = model::Issue::fromJson(field.value);
        m_services->navigator.push(issueDetailsScreen, {{QStringLiteral("issue"), QVariant::fromValue(parent)},
                                                        {QStringLiteral("issueKey"), parent->key.value_or(QString())}});
    } else if (action == u"parentStatus" && field.value.is_object()) {
        // The parent may belong to another project, so its project type is read from its own JSON.
        transition(field.value, hierarchy_views::projectTypeKeyOf(field.value),
                   [details = QPointer(m_details), field](const model::Status &status) {
                       if (details)
                           details->bloc()->add(details_events::UpdateParentStatus{field, status});
                   });
    } else if (action == u"requestType") {
        changeRequestType(field);
    } else if (action == u"viewCustomerRequest") {
        viewCustomerRequest(field.value);
    } else if (action == u"addLink") {
        // This name also ends in "Link", so it must be matched before the suffix test below, which
        // would take it for a tap on an existing link.
        addLink(projectTypeKey);
    } else if (action == u"openMap") {
        // The whole list is passed, because latitude and longitude are two separate fields and the
        // tapped one alone is not enough.
        openMap(loaded->fieldViews);
    } else if (action == u"addAttachment") {
        carryOut(QStringLiteral("attach"));
    } else if (action == u"deleteAttachment") {
        deleteAttachment(field, index);
    } else if (action == u"moreAttachments") {
        openAttachments(field, loaded->issue->key.value_or(QString()));
    } else if (const boost::json::value *link = action.endsWith(u"Link") ? elementAt(field.value, index) : nullptr) {
        // Reached by the names "openLink", "statusOfLink" and "deleteLink" when the index is
        // within the field's array. The link points into the local field copy, so it is valid only
        // during this call.
        onLink(field, *link, action);
    } else if (const boost::json::value *subtask = elementAt(field.value, index)) {
        if (action == u"openSubtask") {
            // Only the key is passed here, unlike the parent, whose record goes along with it.
            m_services->navigator.push(issueDetailsScreen, {{QStringLiteral("issueKey"), field_json::text(*subtask, {"key"})}});
        } else if (action == u"subtaskStatus") {
            // A sub-task belongs to the open issue's project.
            const model::IssuePtr record = model::Issue::fromJson(*subtask);
            // The record is made before the picker opens and travels with the event, so the result
            // still refers to the tapped sub-task if the list changes meanwhile.
            transition(*subtask, projectTypeKey, [details = QPointer(m_details), field, record](const model::Status &status) {
                if (details)
                    details->bloc()->add(details_events::UpdateSubtaskStatus{field, status, record});
            });
        }
    }
}

void IssueFieldActions::preview(const QString &fieldId)
{
    IssueDetailsScreenBloc *bloc = m_details ? m_details->bloc() : nullptr;
    const auto *loaded = bloc ? std::get_if<details_events::IssueDetailsLoaded>(&bloc->state()) : nullptr;
    const IssueFieldsWidget *entry = loaded ? entryOf(*loaded, fieldId) : nullptr;
    // The look can exist only if an entry was found, so testing it also covers the later use of
    // the entry.
    const std::optional<QVariantMap> look = entry ? list_value_views::labels(entry->field) : std::nullopt;
    if (!look || !m_services)
        return;
    m_services->navigator.push(htmlPreviewScreen, {{QStringLiteral("title"), entry->field.name.value_or(QString())},
                                                   {QStringLiteral("html"), look->value(QStringLiteral("html"))}});
}

void IssueFieldActions::openIssue(const QString &key)
{
    // An empty key names no issue, so no screen is opened for it.
    if (m_services && !key.isEmpty())
        m_services->navigator.push(issueDetailsScreen, {{QStringLiteral("issueKey"), key}});
}

void IssueFieldActions::moveEpicChild(const QString &fieldId, const QString &issueId, const QString &issueKey)
{
    IssueDetailsScreenBloc *bloc = m_details ? m_details->bloc() : nullptr;
    const auto *loaded = bloc ? std::get_if<details_events::IssueDetailsLoaded>(&bloc->state()) : nullptr;
    const IssueFieldsWidget *entry = loaded ? entryOf(*loaded, fieldId) : nullptr;
    if (!entry || !m_services)
        return;
    // The child is known only by id and key, so a small issue object is built from them to reuse
    // the common transition path. Its project type stays empty.
    const boost::json::value child = boost::json::object{{"id", issueId.toStdString()}, {"key", issueKey.toStdString()}};
    transition(child, QString(),
               [this, details = QPointer(m_details), field = entry->field, issueId](const model::Status &status) {
                   if (!details)
                       return;
                   // The event gets "0" in place of an empty id, while the signal below passes the
                   // id unchanged: for an empty id the bloc receives "0" and the listener an empty
                   // string.
                   details->bloc()->add(details_events::UpdateEpicIssueLinkStatus{
                       issueId.isEmpty() ? QStringLiteral("0") : issueId, field, status});
                   // The epic's view holds the children it found itself.
                   Q_EMIT epicChildMoved(issueId, QVariant::fromValue(status));
               });
}

void IssueFieldActions::shareArticle(const QString &title, const QString &url)
{
    // There may be no details, no bloc or no issue yet; each case gives a null issue and ends the
    // call.
    const model::IssuePtr issue = m_details && m_details->bloc() ? m_details->bloc()->issue() : nullptr;
    if (!issue || !m_services)
        return;
    // The key and text are copied into the coroutine, since the temporaries they come from are
    // gone before the request ends. The API service is held by reference and must outlive the
    // request.
    const auto post = [](ApiService &api, QString key, QString text) -> QCoro::Task<bool> {
        CommentsApiCalls calls(api, [] { return QString(); });
        try {
            const QString caller = QStringLiteral("Related Articles-") + key;
            const auto added = co_await calls.addAComment(false, key, text, caller);
            // An answer without a comment counts as a failure, just like the exception caught
            // below, so both lead to the same toast.
            co_return added.has_value();
        } catch (const std::exception &) {
            co_return false;
        }
    };
    m_tasks.run(post(m_services->api, issue->key.value_or(QString()), service_desk_views::articleComment(title, url)),
                [this](bool posted) {
                    // Success is silent; only a failed post is reported.
                    if (!posted)
                        m_services->toasts.show(m_services->translate(QStringLiteral("errorPleaseTryAgain"),
                                                                      QStringLiteral("An error has occured")),
                                                Toasts::Kind::Error);
                });
}

void IssueFieldActions::copyArticleLink(const QString &url)
{
    if (!m_services)
        return;
    m_services->copyText(url);
    m_services->toasts.show(m_services->translate(QStringLiteral("linkCopiedToClipBoard"), QStringLiteral("Link copied to clipboard")));
}

void IssueFieldActions::changeRequestType(const model::InstanceField &field)
{
    const model::IssuePtr issue = m_details->bloc()->issue();
    bool numeric = false;
    // An id like "10012" is passed on as the number 10012, and one like "abc" as an empty variant.
    // A missing id becomes "-1", which parses, so the sheet then gets -1.
    const qint64 id = issue->id.value_or(QStringLiteral("-1")).toLongLong(&numeric);
    SheetOptions options;
    options.showDialogOnTablet = true;
    const QVariantMap arguments{{QStringLiteral("issueId"), numeric ? QVariant(id) : QVariant()},
                                {QStringLiteral("requestTypeId"), field_json::text(field.value, {"requestType", "id"})},
                                {QStringLiteral("serviceDeskId"), field_json::text(field.value, {"requestType", "serviceDeskId"})}};
    m_tasks.run(m_services->navigator.showDialogOrBottomSheet(customerRequestSheet, arguments, options),
                [details = QPointer(m_details)](const QVariant &closed) {
                    // The sheet closes with the chosen type as JSON text, or nothing.
                    const QString json = closed.typeId() == QMetaType::QString ? closed.toString() : QString();
                    boost::system::error_code error;
                    // The overload with an error code is used so that bad text does not throw
                    // inside the callback. A sheet closed without a choice gives an empty string,
                    // which the next test drops along with anything that is not an object.
                    const boost::json::value chosen = boost::json::parse(json.toStdString(), error);
                    if (!details || json.isEmpty() || error || !chosen.is_object())
                        return;
                    details->bloc()->add(details_events::UpdateCustomerRequest{model::RequestType::fromJson(chosen)});
                });
}

void IssueFieldActions::viewCustomerRequest(const boost::json::value &request)
{
    const model::IssuePtr issue = m_details->bloc()->issue();
    const std::optional<User> me = m_services->currentUser();
    if (!m_urls || !me)
        return;
    service_desk_views::CustomerAppRequest link;
    link.baseUrl = me->baseUrl.value_or(QString());
    link.userName = me->username.value_or(QString());
    // The portal id is filled from the request type's service desk id.
    link.portalId = field_json::text(request, {"requestType", "serviceDeskId"});
    link.issueKey = issue->key.value_or(QString());
    link.issueId = issue->id.value_or(QString());
    link.requestTypeId = field_json::text(request, {"requestType", "id"});
    // The link is only built here; the dialog helper gets the navigator and the URL opener to go
    // on with it.
    CommonFunctions::switchToVantryDialog(m_services->navigator, *m_urls, service_desk_views::customerAppLink(link));
}

void IssueFieldActions::addLink(const QString &projectTypeKey)
{
    // The issue is captured by the callback, so the reload is for the issue whose link screen was
    // opened.
    const model::IssuePtr issue = m_details->bloc()->issue();
    const QVariantMap arguments{{QStringLiteral("issueKey"), issue->key.value_or(QString())},
                                {QStringLiteral("projectTypeKey"), projectTypeKey}};
    // However the screen closes, the details read the issue's links again.
    m_tasks.run(m_services->navigator.openScreen(issue_action_screens::issueLink, arguments),
                [details = QPointer(m_details), issue](const QVariant &) {
                    if (details)
                        details->bloc()->add(details_events::LoadDetails{issue, true});
                });
}

// Handles a tap on one existing link. Opening and moving act on the issue at the link's other end,
// while deleting needs the id of the link itself.
void IssueFieldActions::onLink(const model::InstanceField &field, const boost::json::value &link, const QString &action)
{
    const QString linkId = field_json::text(link, {"id"});
    const boost::json::value &other = link_views::otherIssue(link);
    if (action == u"openLink") {
        const QVariantMap arguments{{QStringLiteral("issueKey"), field_json::text(other, {"key"})}};
        m_tasks.run(m_services->navigator.openScreen(issueDetailsScreen, arguments), [](const QVariant &) {});
    } else if (action == u"statusOfLink") {
        // The callback captures the link id as a copied string, because the link and the other
        // issue are references that do not outlive the tap.
        transition(other, hierarchy_views::projectTypeKeyOf(other),
                   [details = QPointer(m_details), field, linkId](const model::Status &status) {
                       if (details)
                           details->bloc()->add(details_events::UpdateIssueLinkStatus{linkId, field, status});
                   });
    } else if (action == u"deleteLink") {
        const QString title = m_services->translate(QStringLiteral("deleteIssueLink"), QStringLiteral("Delete Issue Link"));
        m_tasks.run(m_services->dialogs.alertDialog(title, QString(), DialogButtons{QStringLiteral("no"), QStringLiteral("yes")}),
                    [details = QPointer(m_details), field, linkId](Dialogs::Answer answer) {
                        // Any answer other than Submitted, such as "no", leaves the link in place.
                        if (details && answer == Dialogs::Answer::Submitted)
                            details->bloc()->add(details_events::DeleteIssueLink{linkId, field});
                    });
    }
}

// Runs one of the actions shared with the issue cards. The names differ from the tap's in places:
// "logTime" arrives here as "logwork" and "addAttachment" as "attach".
void IssueFieldActions::carryOut(const QString &issueAction)
{
    const model::IssuePtr issue = m_details->bloc()->issue();
    const auto run = [](IssueActionServices &services, QString action, model::IssuePtr issue) -> QCoro::Task<IssueActionOutcome> {
        // The action is wrapped under "result", the form the shared handler reads. The map lives
        // in the coroutine's frame, so it stays valid while the action is awaited.
        QVariantMap chosen{{QStringLiteral("result"), action}};
        co_return co_await issue_card_actions::hanldeIssueAction(services, chosen, issue);
    };
    m_tasks.run(run(*m_services, issueAction, issue), [this, issue](const IssueActionOutcome &outcome) {
        // The bloc is looked up again after the wait, because it may be gone by the time the user
        // finishes.
        IssueDetailsScreenBloc *details = m_details ? m_details->bloc() : nullptr;
        // A watchers screen closed without a list leaves the watchers as they are.
        if (!details || (outcome.action == u"addWatchers" && !outcome.watchers))
            return;
        IssueActionTarget target;
        // Only this route is set on the target, so the outcome reaches the details as bloc events.
        target.toDetails = [details](details_events::IssueDetailsScreenEvent event) { details->add(std::move(event)); };
        issue_card_actions::applyIssueAction(outcome, issue, target);
    });
}

// Opens the transition picker for an issue and calls then at most once, with the new status. The
// target is built before the wait, so the issue reference need not outlive this call.
void IssueFieldActions::transition(const boost::json::value &issue, const QString &projectTypeKey,
                                   std::function<void(const model::Status &)> then)
{
    TransitionTarget target = hierarchy_views::transitionTarget(issue, projectTypeKey);
    m_tasks.run(CommonFunctions::issueTransition(m_services->transitions(), target),
                [then = std::move(then)](const std::optional<QVariantMap> &result) {
                    // No result counts as code 0. So a closed picker (0) or a refusal such as 400
                    // stops below, while 204 goes on.
                    const int code = result ? result->value(QStringLiteral("result")).toInt() : 0;
                    // Only a transition Jira made changes the status shown.
                    if (code < 200 || code >= 300)
                        return;
                    QVariantMap status = *result;
                    // The code is removed so that only the status's own entries are left to be
                    // read as a status.
                    status.remove(QStringLiteral("result"));
                    then(statusOf(status));
                });
}

void IssueFieldActions::deleteAttachment(const model::InstanceField &field, int index)
{
    const QList<model::Attachment> attachments = attachment_field_views::attachmentsOf(field);
    // The index comes from the view and is checked against the list read from the field now; one
    // outside it shows no dialog.
    if (index < 0 || index >= attachments.size())
        return;
    const QString title = m_services->translate(QStringLiteral("attachmentDeleteConfirmation"), QStringLiteral("Delete Attachment"));
    const DialogButtons buttons{QStringLiteral("no"), QStringLiteral("yes")};
    // The attachment itself is captured, not its index, so the one the question was asked about is
    // deleted even if the list changes while the dialog is open.
    m_tasks.run(m_services->dialogs.alertDialog(title, QString(), buttons),
                [details = QPointer(m_details), field, attachment = attachments.at(index)](Dialogs::Answer answer) {
                    if (details && answer == Dialogs::Answer::Submitted)
                        details->bloc()->add(details_events::DeleteAttachment{attachment, field});
                });
}

void IssueFieldActions::openAttachments(const model::InstanceField &field, const QString &issueKey)
{
    const QVariantMap arguments = AttachmentsScreenController::issueArguments(
        issueKey, attachment_field_views::attachmentsOf(field), true);
    m_tasks.run(m_services->navigator.openScreen(attachmentsScreen, arguments),
                [details = QPointer(m_details), field](const QVariant &result) {
                    // An invalid result means the screen closed without giving a list, so the
                    // field is left alone. A valid one replaces the attachments, even if its list
                    // is empty.
                    if (details && result.isValid())
                        details->bloc()->add(details_events::UpdateAttachments{AttachmentsScreenController::attachmentsOf(result), field});
                });
}
