/*
 * Drives the form for moving an issue through a transition: it finds the transition's fields,
 * builds their models, takes edits, sends the change and then runs the follow-up requests. The
 * stages pass work on by adding events to the bloc itself and share the field list and the pending
 * changes as members. Loading raises a generation number, and work resumed after an await compares
 * its own number and stops if a newer load has begun. While a change is being applied, a flag
 * turns away a second send and rebuilt fields.
 */
#include "screens/transition_screen/bloc/transition_bloc.h"

#include "core_widgets/fields/builders/handle_fields_screen.h"
#include "core_widgets/fields/builders/parse_issue_values.h"
#include "core_widgets/fields/functions/value_text.h"
#include "core_widgets/fields/models/attachment_field_model.h"
#include "core_widgets/fields/models/markdown_field_model.h"
#include "model/field_meta/screen_meta_response.h"
#include "network/extensions/comments/comments_api_calls.h"
#include "network/extensions/issues/edit_api_calls.h"
#include "network/extensions/issues/issue_details_api_calls.h"
#include "network/extensions/tempo/tempo_api_calls.h"
#include "network/extensions/transitions/transitions_api_calls.h"
#include "screens/pending_changes/form_follow_ups.h"

#include <boost/json.hpp>

using namespace transition_events;

namespace {

namespace json = boost::json;

// The pointer leads into `details`, which must outlive its use; a missing field gives null, which
// memberText accepts.
const json::value *fieldValue(const model::IssuesDetailsResponse &details, const char *key)
{
    return details.fields ? details.fields->if_contains(key) : nullptr;
}

// A missing object, a missing member and a JSON null all end as an empty string, so callers need
// no checks of their own.
QString memberText(const json::value *object, const char *member)
{
    const auto *map = object ? object->if_object() : nullptr;
    const auto *value = map ? map->if_contains(member) : nullptr;
    return value && !value->is_null() ? ValueText::textOf(*value) : QString();
}

QString errorText()
{
    return QStringLiteral("An error has occured");
}

} // namespace

const QString TransitionBloc::className = QStringLiteral("TransitionBloc");

TransitionBloc::TransitionBloc(TransitionServices services)
    : Bloc(TransitionInitial{})
    , m_services(std::move(services))
{
}

QCoro::Task<> TransitionBloc::onEvent(TransitionEvent event)
{
    if (auto *load = std::get_if<LoadDetails>(&event)) {
        co_await this->load(std::move(*load));
    } else if (auto *built = std::get_if<BuildTransitionFields>(&event)) {
        // The built fields waited in the event queue, and a newer load may have started meanwhile,
        // so the generation is checked once more before they replace the form.
        if (built->generation == m_generation)
            takeFields(std::move(built->fields));
    } else if (auto *update = std::get_if<UpdateTransitionField>(&event)) {
        // The index is checked against the list as it stands now, since the form may have been
        // reloaded with fewer fields after the edit was queued.
        if (update->field && update->index >= 0 && update->index < int(m_formFields.size())) {
            update->field->isUpdated = true;
            m_formFields[std::size_t(update->index)] = update->field;
            // During sending the edited model is stored but not shown, as a TransitionLoaded state
            // would replace ApplyingTransition.
            if (!m_applying)
                showForm();
        }
    } else if (std::holds_alternative<BuildTransitionJson>(event)) {
        send();
    } else if (auto *apply = std::get_if<ApplyTransition>(&event)) {
        co_await this->apply(std::move(apply->request));
    }
}

QCoro::Task<> TransitionBloc::load(LoadDetails event)
{
    // Raising the number cancels whatever an earlier load or apply still has in flight: each sees
    // the mismatch when it resumes.
    const quint64 generation = ++m_generation;
    // Must be cleared here, because an apply overtaken by this load returns without clearing it
    // and the new form could then not be sent.
    m_applying = false;
    m_built.reset();
    m_formFields.clear();
    m_pending.reset();
    m_transitionId = event.transitionId;
    m_issueId = event.issueId;
    m_issueKey = event.issueKey;
    m_isCommentRequired = event.isCommentRequired;
    m_isServiceDesk = false;
    emit(TransitionLoading{});
    std::optional<json::object> fields = std::move(event.transitionFields);
    if (!fields) {
        // Local copies keep the request tied to this load, as another load may overwrite the
        // members during the await.
        const QString key = m_issueKey;
        const qint64 transitionId = m_transitionId;
        try {
            fields = co_await transitionFieldsOf(key, transitionId);
        } catch (const std::exception &) {
            // An overtaken load stays silent, or its failure would cover the newer load's state.
            if (generation == m_generation)
                emit(TransitionLoadFailed{});
            co_return;
        }
        if (generation != m_generation)
            co_return;
    }
    // A transition without fields skips the issue read and the build. The empty list still goes
    // through takeFields, which adds the comment field, so the form is not blank.
    if (!fields || fields->empty()) {
        add(BuildTransitionFields{{}, generation});
        co_return;
    }
    json::object screenFields = std::move(*fields);
    co_await buildForm(std::move(screenFields), generation);
}

// Tells two cases apart: no answer or a transition no longer offered throws, while an offered
// transition without fields gives none, which load treats as an empty form.
QCoro::Task<std::optional<json::object>> TransitionBloc::transitionFieldsOf(QString issueKey, qint64 transitionId)
{
    TransitionsApiCalls calls(m_services.api);
    const std::optional<QList<model::Transitions>> transitions = co_await calls.getTransitionsIssueDestinations(issueKey);
    if (!transitions)
        throw std::runtime_error("no transitions");
    for (const model::Transitions &transition : *transitions) {
        if (transition.id == transitionId)
            co_return transition.fields && transition.fields->fields ? std::optional(*transition.fields->fields)
                                                                     : std::optional<json::object>();
    }
    throw std::runtime_error("the transition is not offered");
}

QCoro::Task<> TransitionBloc::buildForm(json::object transitionFields, quint64 generation)
{
    IssueDetailsApiCalls issues(m_services.api, QString(), QString());
    const QString key = m_issueKey;
    const Result<model::IssuesDetailsResponse> read = co_await issues.getIssueDetails(key);
    if (generation != m_generation)
        co_return;
    if (!read.hasValue()) {
        emit(TransitionLoadFailed{});
        co_return;
    }
    const model::IssuesDetailsResponse &details = read.value();
    const json::value *project = fieldValue(details, "project");
    const QString projectId = memberText(project, "id");
    m_isServiceDesk = memberText(project, "projectTypeKey") == u"service_desk";
    // The id from the answer replaces the one the event brought, so the later requests use what
    // Jira reported.
    m_issueId = details.id.value_or(QStringLiteral("-1"));

    const FieldContext context = m_services.fieldContext();
    TempoApiCalls tempo(m_services.api);
    ParseIssueValues parser(key, details, issues, context.elementConnect, tempo, context.session, context.dates);
    const json::object prefill = co_await parser.parseValues();
    if (generation != m_generation)
        co_return;
    m_pending.setOldValues(prefill, PendingChanges::keysOf(transitionFields));

    std::optional<model::screen_order::ScreenFieldOrderResponse> order;
    try {
        EditApiCalls edit(m_services.api);
        const QString issueId = m_issueId;
        order = co_await edit.getEditIssueFieldsOrder(issueId, className);
    } catch (const std::exception &) {
        // Without the screen's order the form follows the metadata's.
    }
    // Placed after the try block so that it runs whether the order arrived or the request failed.
    if (generation != m_generation)
        co_return;

    FieldsScreenInput input;
    // The builder reads create-screen metadata, nested as projects, issue types and fields, so the
    // transition's fields are wrapped as the one issue type of one project.
    const json::value meta{
        {"projects", json::array{json::object{{"key", ""}, {"issuetypes", json::array{json::object{{"fields", transitionFields}}}}}}}};
    input.createMeta = model::field_meta::ScreenMetaResponse::fromJson(meta);
    input.prefillValues = prefill;
    input.issueTypeId = m_issueId;
    input.transitionFieldOrderResponse = order;
    input.projectId = projectId;
    input.screensType = ScreensEnum::TransitionFieldsScreens;
    // Emptied before the build, so a value found in it afterwards comes from this build.
    m_built.reset();
    // The build reports to this component itself, not to the form attached now: a screen of
    // the same form closing as the next opens takes the attached form off.
    const FieldContext own{context.session, context.dates,          context.analytics, *this,
                           context.searches, context.issueLinks, context.elementConnect, context.clock, context.location};
    HandleFieldsScreen builder(std::move(input), own);
    co_await builder.showScreenFields();
    if (generation != m_generation)
        co_return;
    // fieldsBuilt fills m_built while showScreenFields runs. If it was not called, the builder's
    // own models are used.
    FieldModels built = m_built ? std::move(*m_built) : builder.fieldModels();
    m_built.reset();
    add(BuildTransitionFields{std::move(built), generation});
}

// The comment field goes last, so the positions of the built fields stay as the builder set them.
// The screen type is then set on the comment field too, and null entries are skipped.
void TransitionBloc::takeFields(FieldModels fields)
{
    m_formFields = std::move(fields);
    m_formFields.push_back(
        std::make_shared<MarkdownFieldModel>(QStringLiteral("comment"), QStringLiteral("Comment"), std::nullopt, m_isCommentRequired));
    for (const FieldModelPtr &field : m_formFields) {
        if (field)
            field->screensType = ScreensEnum::TransitionFieldsScreens;
    }
    showForm();
}

void TransitionBloc::showForm(std::optional<TransitionNotice> notice)
{
    // The raised serial gives two states with the same field pointers different numbers, so an
    // edit inside a model still yields a distinct state.
    emit(TransitionLoaded{m_formFields, ++m_serial, std::move(notice)});
}

void TransitionBloc::send()
{
    // A send is ignored while one is running and before a form is shown.
    if (m_applying || !std::holds_alternative<TransitionLoaded>(state()))
        return;
    // Built on a copy: a refused form leaves no pending change behind.
    PendingChanges pending = m_pending;
    const transition_body::Context context{m_isServiceDesk, m_services.signature ? m_services.signature() : QString()};
    TransitionRequest request = transition_body::build(m_formFields, pending, context);
    // The labels are gathered into one notice, for example "Resolution is required", rather than
    // stopping at the first. Neither m_pending nor m_applying has been touched yet, so the user
    // can complete the form and send again.
    if (!request.missingRequired.isEmpty()) {
        QStringList texts;
        for (const QString &label : request.missingRequired)
            texts << label + QStringLiteral(" is required");
        showForm(TransitionNotice{QStringLiteral("Required Field"), texts});
        return;
    }
    // Kept from here on because followUps sends these changes once Jira has accepted the
    // transition.
    m_pending = pending;
    // Set before the state goes out and the event is queued, so another BuildTransitionJson
    // handled in between is turned away.
    m_applying = true;
    emit(ApplyingTransition{m_formFields});
    add(ApplyTransition{std::move(request)});
}

// Takes the current generation without raising it: sending belongs to the loaded form, and a later
// load is what makes it stale.
QCoro::Task<> TransitionBloc::apply(TransitionRequest request)
{
    const quint64 generation = m_generation;
    TransitionsApiCalls calls(m_services.api);
    const QString key = m_issueKey;
    const qint64 transitionId = m_transitionId;
    const std::optional<json::object> body = request.body();
    const std::optional<ResponseOrFailure> sent = co_await calls.putTransitionsIssueDestinations(key, transitionId, className, body);
    if (generation != m_generation)
        co_return;
    // A failure that carries a response is read like an answer, which makes its status and error
    // text available below. The pointer leads into `sent`, so `sent` must stay alive until the
    // message has been read.
    const ApiResponse *response = nullptr;
    if (sent) {
        if (const auto *answer = std::get_if<ApiResponse>(&*sent))
            response = answer;
        else if (const auto *failure = std::get_if<ApiFailure>(&*sent); failure && failure->response)
            response = &*failure->response;
    }
    // 0 stands for no response or no status and so falls through to the error path.
    const int status = response && response->statusCode ? *response->statusCode : 0;
    if (status == 200 || status == 201 || status == 204) {
        // Follow-ups wait for the accepted transition, and m_applying stays set while they run.
        // Their failures do not undo it: they are listed in TransitionDone beside the success.
        const QStringList failed = co_await followUps(std::move(request));
        if (generation != m_generation)
            co_return;
        m_applying = false;
        if (m_services.logEvent)
            m_services.logEvent(AnalyticsEventKey::transition);
        emit(TransitionDone{failed, ++m_serial});
        co_return;
    }
    // Cleared before the form is shown again, so the user can retry with the values already
    // entered.
    m_applying = false;
    // Jira's own message is preferred; the general text covers a missing response and a body
    // without a message.
    QString message = response ? transition_body::errorMessage(response->bodyValue()) : QString();
    if (message.isEmpty())
        message = errorText();
    showForm(TransitionNotice{QStringLiteral("Error"), {message}});
}

// The steps run one after another, and a failed one adds a label such as "link to ABC-2" while the
// next still runs. An empty list means that no step reported a failure.
QCoro::Task<QStringList> TransitionBloc::followUps(TransitionRequest request)
{
    QStringList failed;
    const QString key = m_issueKey;
    const QString issueId = m_issueId;
    for (const PendingLink &link : request.links) {
        const bool linked = co_await form_follow_ups::link(m_services.api, link.linkType, link.otherIssueKey, link.issueKey, className);
        if (!linked)
            failed << QStringLiteral("link to ") + link.otherIssueKey;
    }
    if (request.attachmentField) {
        // The shared pointer keeps the attachment field alive through the upload, even if the
        // form's list is replaced meanwhile.
        const std::shared_ptr<AttachmentFieldModel> files = request.attachmentField;
        const bool uploaded = co_await form_follow_ups::upload(m_services.api, key, files);
        if (!uploaded)
            failed << QStringLiteral("attachment");
    }
    if (request.serviceDeskComment) {
        CommentsApiCalls comments(m_services.api, m_services.signature);
        bool ok = false;
        // A thrown error leaves `ok` false and is reported like a refused comment, so it does not
        // keep the pending changes below from being sent.
        try {
            const QString text = *request.serviceDeskComment;
            const std::optional<bool> internal = request.serviceDeskCommentInternal;
            const auto added = co_await comments.addAComment(internal, key, text, className);
            ok = added.has_value();
        } catch (const std::exception &) {
        }
        if (!ok)
            failed << QStringLiteral("comment");
    }
    const QStringList pendingFailed = co_await form_follow_ups::sendPending(m_services.api, m_pending, key, issueId, className);
    failed << pendingFailed;
    co_return failed;
}

// Called by the builder during buildForm, so the models are just set aside here; buildForm hands
// them on after its generation check.
void TransitionBloc::fieldsBuilt(ScreensEnum screen, FieldModels models, const QList<model::screen_order::SortedTabs> &,
                                 std::function<void()>)
{
    if (screen == ScreensEnum::TransitionFieldsScreens)
        m_built = std::move(models);
}

// Queued rather than applied at once, so that onEvent checks the index against the list current at
// that time.
void TransitionBloc::fieldUpdated(ScreensEnum screen, int index, FieldModelPtr model)
{
    if (screen == ScreensEnum::TransitionFieldsScreens)
        add(UpdateTransitionField{index, std::move(model)});
}

// The list is copied but its entries are shared pointers, so a caller sees and can change the same
// models as the form.
FieldModels TransitionBloc::formModels(ScreensEnum screen) const
{
    return screen == ScreensEnum::TransitionFieldsScreens ? m_formFields : FieldModels();
}

// Replaces the whole list without going through the event queue. The new list must already hold
// the comment field, since takeFields is the place that appends it. During sending the call is
// dropped, which keeps the form as it was sent.
void TransitionBloc::rebuildFields(ScreensEnum screen, FieldModels models)
{
    if (screen != ScreensEnum::TransitionFieldsScreens || m_applying)
        return;
    m_formFields = std::move(models);
    showForm();
}
