/*
 * Runs an issue's edit form from loading to saving, as a chain of events handled in onEvent. load
 * reads the issue, its current values, metadata and field order, builds the models and queues them
 * for takeFields, which snapshots their values and shows the form. save compares the models with
 * that snapshot and send queues the edit; editIssue sends it and then the links, files and pending
 * changes. m_generation lets a newer load cancel an older one, and m_saving blocks a second save
 * while one is under way.
 */
#include "screens/edit_screen/bloc/edit_screen_bloc.h"

#include "core_widgets/fields/builders/handle_fields_screen.h"
#include "core_widgets/fields/builders/parse_issue_values.h"
#include "core_widgets/fields/functions/value_text.h"
#include "core_widgets/fields/models/attachment_field_model.h"
#include "model/field_meta/issuetypes.h"
#include "model/field_meta/projects.h"
#include "model/field_meta/screen_meta_response.h"
#include "network/app_service/api_failure.h"
#include "network/extensions/create/create_api_calls.h"
#include "network/extensions/issues/edit_api_calls.h"
#include "network/extensions/issues/issue_details_api_calls.h"
#include "network/extensions/issues/issues_api_calls.h"
#include "network/extensions/tempo/tempo_api_calls.h"
#include "screens/pending_changes/form_follow_ups.h"

#include <boost/json.hpp>

using namespace edit_events;

namespace {

namespace json = boost::json;

// Gives an empty string when the field is absent, isn't an object, or lacks the member or holds
// null there.
QString memberOf(const model::IssuesDetailsResponse &details, const char *field, const char *member)
{
    const auto *value = details.fields ? details.fields->if_contains(field) : nullptr;
    const auto *object = value ? value->if_object() : nullptr;
    const auto *found = object ? object->if_contains(member) : nullptr;
    return found && !found->is_null() ? ValueText::textOf(*found) : QString();
}

// The field metadata of the first issue type of the first project.
std::optional<json::object> metadataFieldsOf(const model::field_meta::ScreenMetaResponsePtr &meta)
{
    if (!meta || !meta->projects || meta->projects->isEmpty() || !meta->projects->front())
        return std::nullopt;
    const auto &types = meta->projects->front()->issuetypes;
    if (!types || types->isEmpty() || !types->front() || !types->front()->fields || !types->front()->fields->fields)
        return std::nullopt;
    return *types->front()->fields->fields;
}

// Takes the id by value because a coroutine outlives the call: a reference could dangle once it
// suspends. The service is held by reference and must outlive the task.
QCoro::Task<std::optional<model::screen_order::ScreenFieldOrderResponse>> orderOf(ApiService &api, QString issueId)
{
    EditApiCalls edit(api);
    try {
        co_return co_await edit.getEditIssueFieldsOrder(issueId, EditScreenBloc::className);
    } catch (const std::exception &) {
        // Without the quick-edit order the form follows the metadata.
        co_return std::nullopt;
    }
}

QCoro::Task<std::optional<model::field_meta::ScreenMetaResponsePtr>> editMetaOf(ApiService &api, QString issueKey)
{
    CreateApiCalls create(api);
    try {
        co_return co_await create.getEditMeta(issueKey);
    } catch (const std::exception &) {
        // The reason is dropped here; load shows the error state when no metadata comes back.
        co_return std::nullopt;
    }
}

} // namespace

const QString EditScreenBloc::className = QStringLiteral("EditScreenBloc");

EditScreenBloc::EditScreenBloc(EditServices services)
    : Bloc(EditScreenInitial{})
    , m_services(std::move(services))
{
}

QCoro::Task<> EditScreenBloc::onEvent(EditScreenEvent event)
{
    if (auto *init = std::get_if<InitCall>(&event)) {
        m_issueKey = init->issueKey;
        m_givenDetails = std::move(init->issueDetails);
        m_issueTypeId = std::move(init->issueTypeId);
        m_projectId = std::move(init->projectId);
        add(LoadIssueDetails{});
    } else if (auto *load = std::get_if<LoadIssueDetails>(&event)) {
        co_await this->load(std::move(*load));
    } else if (auto *built = std::get_if<BuildEditFields>(&event)) {
        takeFields(std::move(*built));
    } else if (auto *update = std::get_if<UpdateEditField>(&event)) {
        // A tab's view knows its own rows only: the model itself tells where it sits.
        const auto at = std::find(m_fields.begin(), m_fields.end(), update->field);
        // The position is found by pointer identity. A model fifth in m_fields is replaced at 4
        // even if its tab reports row 1; the reported index counts only for a model not in the
        // list yet.
        const int index = at != m_fields.end() ? int(at - m_fields.begin()) : update->index;
        if (update->field && edit_body::place(m_fields, index, update->field)) {
            // Makes isChanged true for this field, so the next save considers it whatever its
            // value.
            update->field->isUpdated = true;
            showForm();
        }
    } else if (auto *save = std::get_if<BuildEditJson>(&event)) {
        this->save(std::move(*save));
    } else if (auto *edit = std::get_if<EditIssue>(&event)) {
        co_await editIssue(std::move(*edit));
    }
}

QCoro::Task<> EditScreenBloc::load(LoadIssueDetails event)
{
    // Each load takes a new number and compares it after its waits. If this one holds 3 and
    // another load starts during a wait, the member becomes 4 and this one ends without emitting.
    const quint64 generation = ++m_generation;
    // Cleared before the first wait, so nothing from the previous load mixes with this one.
    m_pending.reset();
    m_built.reset();
    m_newDescription = event.newDescription;
    m_onSaved = event.onSaved;
    emit(EditScreenLoading{});
    // Details that come with the event win over those given at InitCall; with neither, the issue
    // is read from the server.
    std::optional<model::IssuesDetailsResponse> details = event.issueDetails ? event.issueDetails : m_givenDetails;
    if (event.issueDetails && !event.issueKey.isEmpty())
        m_issueKey = event.issueKey;
    // The project and type ids are read again only from fetched details or those sent with the
    // event. Details from InitCall keep the ids that came with them.
    if (!details || event.issueDetails) {
        if (!details) {
            IssueDetailsApiCalls issues(m_services.api, QString(), QString());
            // A local copy keeps the key fixed for the call even if m_issueKey changes during the
            // wait.
            const QString key = m_issueKey;
            const Result<model::IssuesDetailsResponse> read = co_await issues.getIssueDetails(key);
            if (generation != m_generation)
                co_return;
            if (!read.hasValue()) {
                // An error answer is a failure too: the page offers to try again.
                emit(EditScreenError{});
                co_return;
            }
            details = read.value();
        }
        m_projectId = memberOf(*details, "project", "id");
        m_issueTypeId = memberOf(*details, "issuetype", "id");
    }
    m_issueId = details->id.value_or(QString());

    const FieldContext context = m_services.fieldContext();
    IssueDetailsApiCalls issues(m_services.api, QString(), QString());
    TempoApiCalls tempo(m_services.api);
    ParseIssueValues parser(m_issueKey, *details, issues, context.elementConnect, tempo, context.session, context.dates);
    const json::object prefill = co_await parser.parseValues();
    if (generation != m_generation)
        co_return;

    // Both requests go out before either is awaited.
    auto metaTask = editMetaOf(m_services.api, m_issueKey);
    auto orderTask = orderOf(m_services.api, m_issueId);
    const std::optional<model::field_meta::ScreenMetaResponsePtr> meta = co_await std::move(metaTask);
    const std::optional<model::screen_order::ScreenFieldOrderResponse> order = co_await std::move(orderTask);
    if (generation != m_generation)
        co_return;
    const std::optional<json::object> metadataFields = meta ? metadataFieldsOf(*meta) : std::nullopt;
    // Metadata is required, since the form is built from it; a missing order doesn't stop the
    // load.
    if (!metadataFields) {
        emit(EditScreenError{});
        co_return;
    }
    m_pending.setOldValues(prefill, PendingChanges::keysOf(*metadataFields));

    FieldsScreenInput input;
    input.createMeta = *meta;
    input.prefillValues = prefill;
    input.issueTypeId = m_issueId;
    input.fieldOrder = order;
    input.projectId = m_projectId.value_or(QString());
    // The part before the first dash: ABC-12 gives ABC.
    input.projectKey = m_issueKey.section(u'-', 0, 0);
    input.screensType = ScreensEnum::EditScreen;
    // The build reports to this component itself, not to the form attached now: a screen of
    // the same form closing as the next opens takes the attached form off.
    const FieldContext own{context.session, context.dates,          context.analytics, *this,
                           context.searches, context.issueLinks, context.elementConnect, context.clock, context.location};
    HandleFieldsScreen builder(std::move(input), own);
    co_await builder.showScreenFields();
    if (generation != m_generation)
        co_return;
    // fieldsBuilt fills m_built while the builder runs. If it wasn't called, the builder's own
    // models are used with no tabs.
    auto built = m_built ? std::move(*m_built) : std::make_pair(builder.fieldModels(), QList<model::screen_order::SortedTabs>());
    m_built.reset();
    // The generation travels with the event, so the result can still be dropped if another load
    // starts while it is queued.
    add(BuildEditFields{std::move(built.first), std::move(built.second), generation});
}

void EditScreenBloc::takeFields(BuildEditFields event)
{
    if (event.generation != m_generation)
        return;
    m_fields = std::move(event.fields);
    m_tabs = std::move(event.tabs);
    for (const FieldModelPtr &field : m_fields) {
        if (field)
            field->screensType = ScreensEnum::EditScreen;
    }
    // Must follow the assignment of m_fields and come before any editing: this is the baseline
    // that save compares against.
    m_shown = edit_body::snapshotOf(m_fields);
    showForm();
    if (m_newDescription) {
        const QString description = *m_newDescription;
        // Cleared before sending so that a later build of the form doesn't send the description
        // again.
        m_newDescription.reset();
        // An empty PendingChanges goes along, so this road carries only the description.
        send(edit_body::descriptionOnly(m_fields, description), PendingChanges(), std::move(m_onSaved));
    }
}

void EditScreenBloc::showForm()
{
    EditScreenLoaded loaded;
    loaded.fields = m_fields;
    // Models are shared pointers and change in place, so two states can hold the same list; the
    // serial still tells them apart.
    loaded.serial = ++m_serial;
    loaded.saving = m_saving;
    for (const model::screen_order::SortedTabs &tab : m_tabs) {
        QStringList ids;
        for (const model::screen_order::SortedFields &field : tab.fields.value_or(QList<model::screen_order::SortedFields>()))
            ids << field.id.value_or(QString());
        // Ids and labels are appended together, so entry i of both lists belongs to tab i; a
        // missing label becomes an empty string.
        loaded.tabFieldIds << ids;
        loaded.tabLabels << tab.label.value_or(QString());
    }
    emit(std::move(loaded));
}

void EditScreenBloc::save(BuildEditJson event)
{
    // A second save is ignored until editIssue clears the flag, which prevents sending the same
    // edit twice.
    if (m_saving)
        return;
    // A new description goes back through load, because takeFields needs freshly built models to
    // find the description field; the request is sent from there.
    if (event.newDescription) {
        const model::IssuesDetailsResponse details = event.issueDetails.value_or(model::IssuesDetailsResponse{});
        add(LoadIssueDetails{details.key.value_or(QString()), details, event.newDescription, std::move(event.onSaved)});
        return;
    }
    // The models and the snapshot belong together only while the form is shown, so a save during
    // loading or after an error does nothing.
    if (!std::holds_alternative<EditScreenLoaded>(state()))
        return;
    // Building the request alters the pending changes, so it works on a copy and a retry after a
    // failed edit starts from the loaded values.
    PendingChanges pending = m_pending;
    EditRequest request = edit_body::build(m_fields, m_shown, pending);
    send(std::move(request), std::move(pending), std::move(event.onSaved));
}

void EditScreenBloc::send(EditRequest request, PendingChanges pending, std::function<void()> onSaved)
{
    // Set before showForm, so the emitted state already reports saving, and before the event is
    // queued, so no other save slips in between.
    m_saving = true;
    showForm();
    add(EditIssue{m_issueKey, m_issueId, std::move(request), std::move(pending), std::move(onSaved)});
}

// The event is taken by value and lives in this coroutine's frame, which is what lets followUps
// hold a reference to it across its waits.
QCoro::Task<> EditScreenBloc::editIssue(EditIssue event)
{
    IssuesApiCalls issues(m_services.api);
    QString error;
    std::optional<int> status;
    try {
        const QString key = event.issueKey;
        const json::object body = event.request.body();
        status = co_await issues.updateIssue(key, body, className);
    } catch (const ApiException &failure) {
        error = failure.text();
    } catch (const std::exception &) {
    }
    // A status that never arrived, as after an exception, counts as a failure just like any code
    // other than 200 or 204. Only an ApiException brings its own text; the rest get the general
    // message.
    const bool ok = status && (*status == 200 || *status == 204);
    if (!ok) {
        // Cleared before showForm, so the form comes back ready for another try with the person's
        // values still in its models.
        m_saving = false;
        m_services.toast(error.isEmpty() ? QStringLiteral("Error editing issue.") : error, true);
        if (std::holds_alternative<EditScreenLoaded>(state()))
            showForm();
        co_return;
    }
    // Links, files and pending changes go out only once the main edit is accepted, so a refused
    // edit leaves nothing half done. Saving stays on during these calls.
    const QStringList failed = co_await followUps(event);
    m_saving = false;
    QString text = QStringLiteral("Issue ") + event.issueKey + QStringLiteral(" updated successfully");
    if (!failed.isEmpty())
        text += QStringLiteral(", but these were not saved: ") + failed.join(QStringLiteral(", "));
    // The edit itself has gone through, so a failed follow-up changes only the message and its
    // error flag; onSaved and the saved state still follow.
    m_services.toast(text, !failed.isEmpty());
    if (event.onSaved)
        event.onSaved();
    emit(EditScreenSaved{});
}

QCoro::Task<QStringList> EditScreenBloc::followUps(EditIssue &event)
{
    QStringList failed;
    for (const json::object &link : event.request.links) {
        // Each link is made by the edit's body with its type, issue and other issue.
        const json::object linkType = link.at("linkType").as_object();
        const QString other = ValueText::textOf(link.if_contains("otherIssueKey"));
        const QString self = ValueText::textOf(link.if_contains("issueKey"));
        // A link without its own key is attached to the issue being edited.
        const QString issueKey = self.isEmpty() ? event.issueKey : self;
        const bool linked = co_await form_follow_ups::link(m_services.api, linkType, other, issueKey, className);
        // A failure doesn't stop the remaining links, and each one adds its own entry, so two
        // failed links read "link, link" in the message.
        if (!linked)
            failed << QStringLiteral("link");
    }
    const QString key = event.issueKey;
    if (const std::shared_ptr<AttachmentFieldModel> files = event.request.attachmentField) {
        // Each file's tile shows how its upload went.
        const std::function<void()> refresh = [this] {
            // Progress redraws the form only while it is shown, so a late report can't replace
            // another state with the loaded one.
            if (std::holds_alternative<EditScreenLoaded>(state()))
                showForm();
        };
        const bool uploaded = co_await form_follow_ups::upload(m_services.api, key, files, false, refresh);
        if (!uploaded)
            failed << QStringLiteral("attachment");
    }
    const QString issueId = event.issueId;
    const QStringList pendingFailed = co_await form_follow_ups::sendPending(m_services.api, event.pending, key, issueId, className);
    failed << pendingFailed;
    co_return failed;
}

// Called by the builder during load, through the context made there. It only stores the result,
// which load picks up after showScreenFields ends; calls for other screens are ignored.
void EditScreenBloc::fieldsBuilt(ScreensEnum screen, FieldModels models, const QList<model::screen_order::SortedTabs> &sortedTabs,
                                 std::function<void()>)
{
    if (screen == ScreensEnum::EditScreen)
        m_built = std::make_pair(std::move(models), sortedTabs);
}

void EditScreenBloc::fieldUpdated(ScreensEnum screen, int index, FieldModelPtr model)
{
    if (screen == ScreensEnum::EditScreen)
        add(UpdateEditField{index, std::move(model)});
}

FieldModels EditScreenBloc::formModels(ScreensEnum screen) const
{
    return screen == ScreensEnum::EditScreen ? m_fields : FieldModels();
}

void EditScreenBloc::rebuildFields(ScreensEnum screen, FieldModels models)
{
    if (screen != ScreensEnum::EditScreen)
        return;
    // The snapshot and tabs stay as they were: values are still compared with those first shown,
    // and a field with an id new to the form counts as changed.
    m_fields = std::move(models);
    showForm();
}
