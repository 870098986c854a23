/*
 * Drives the Plan Time form for its view: it turns the opener's arguments into a form object,
 * shows that form and the pickers' lists as variant maps, and sends the finished plan. The start
 * method must run first, since it sets the services, the form and the bloc that the other methods
 * use. From then on an edit goes into the form object, and formChanged makes the view read the
 * whole form again; description and planned time are stored without that signal. Submitting runs
 * the form's checks, then a coroutine that works on the services alone, and its outcome comes back
 * to the adapter as an optional alert and issue id.
 */
#include "screens/tempo_time_sheets_screen/plan_time/plan_tempo_time_adapter.h"

#include "core/clock/clock.h"
#include "core/navigation/navigator.h"
#include "core/navigation/toasts.h"
#include "network/app_service/api_response.h"
#include "network/extensions/issues/issues_api_calls.h"
#include "network/extensions/tempo/tempo_api_calls.h"
#include "screens/tempo_time_sheets_screen/log_time/tempo_form_alerts.h"
#include "screens/tempo_time_sheets_screen/pickers/picker_values.h"
#include "screens/tempo_time_sheets_screen/plan_time/tempo_plantime_bloc.h"
#include "screens/tempo_time_sheets_screen/tempo_services.h"
#include "screens/tempo_time_sheets_screen/week/tempo_week.h"

#include <QDebug>

#include <boost/json.hpp>

namespace json = boost::json;

namespace {

const TempoFormAlert kPlanNotSaved{QStringLiteral("somethingWentWrong"),
                                     QStringLiteral("Something went wrong , please try again.")};

// Unset optionals become empty strings, so the view gets the same seven keys whatever is filled
// in.
QVariantMap planFieldsView(const PlanFields &fields)
{
    return {{QStringLiteral("description"), fields.description.value_or(QString())},
            {QStringLiteral("period"), fields.period},
            {QStringLiteral("includeNonWorkingDays"), fields.includeNonWorkingDays},
            {QStringLiteral("date"), fields.date.value_or(QString())},
            {QStringLiteral("endDate"), fields.endDate.value_or(QString())},
            {QStringLiteral("plannedTime"), fields.plannedTime.value_or(QString())},
            {QStringLiteral("mode"), fields.mode}};
}

// No item gives an invalid QVariant, which lets the view tell "nothing picked" from an item with
// empty texts.
QVariant planItemView(const std::optional<TempoLogTimeIssue> &item)
{
    return item ? QVariant(picker_values::issueView(*item, {})) : QVariant();
}

// The project's name goes under "summary", because a picked row comes back through pickProject and
// is read by the same issueOf as an issue entry. Missing values become empty strings.
QVariantList projectsView(const QList<model::Project> &projects)
{
    QVariantList rows;
    for (const model::Project &project : projects)
        rows << QVariantMap{{QStringLiteral("key"), project.key.value_or(QString())},
                            {QStringLiteral("summary"), project.name.value_or(QString())},
                            {QStringLiteral("iconUrl"), project.avatarUrls ? project.avatarUrls->x48.value_or(QString())
                                                                           : QString()},
                            {QStringLiteral("id"), project.id.value_or(QString())}};
    return rows;
}

// What sendPlan hands back to the form. No alert means the plan was saved and the toast already
// shown.
struct PlanOutcome
{
    std::optional<TempoFormAlert> alert;
    /// The id found for the issue, kept by the form.
    std::optional<QString> issueId;
};

// An empty text and "0" count as missing just like no id at all, so "10021" is used as it is while
// "0" leads to a lookup.
bool planIdMissing(const std::optional<QString> &id)
{
    return !id || id->isEmpty() || *id == QLatin1String("0");
}

// Reaches only the services, so that an answer after the page closed touches nothing of it.
QCoro::Task<PlanOutcome> sendPlan(TempoServices &services, TempoPlanData data, bool cloud,
                              std::optional<TempoLogTimeIssue> lookUp, std::optional<QString> editId)
{
    // The data, the issue and the edit id are taken by value because the coroutine outlives the
    // caller's statement and needs its own copies across each co_await. The services come by
    // reference and must stay alive until it ends.
    PlanOutcome outcome;
    // Only a new plan for an issue passes lookUp; project plans and edits go straight to the send.
    if (lookUp && planIdMissing(lookUp->id)) {
        IssuesApiCalls issues(services.api);
        const auto found = co_await issues.getIssueId(lookUp->key);
        // The lookup may yield nothing or something other than an ApiResponse, and both end up as
        // a null pointer here. The id is read only from a 200 answer with a JSON body.
        const auto *response = found ? std::get_if<ApiResponse>(&*found) : nullptr;
        if (response && response->statusCode == 200 && response->json) {
            data.planItemId = picker_values::text(*response->json, "id");
            outcome.issueId = data.planItemId;
        }
    }
    TempoApiCalls tempo(services.api, {services.currentUser, services.hosts});
    const json::value body = data.toJson(cloud);
    // An edit id selects the edit call and its absence the add call; the body is built the same
    // way for both.
    const TempoAnswer answer = editId ? co_await tempo.editTempoPlan(body, *editId) : co_await tempo.addTempoPlan(body);
    // No answer at all and a 401 share the general alert. This has to come first, as the branches
    // below dereference the answer.
    if (!answer || answer->statusCode == 401) {
        if (editId)
            qDebug().noquote() << "e : " << (answer ? answer->bodyText() : QStringLiteral("no answer"));
        outcome.alert = kPlanNotSaved;
    } else if (answer->statusCode == 200) {
        services.toasts.show(editId ? services.translate(QStringLiteral("planEditedSuccessfully"),
                                                         QStringLiteral("Plan edited successfully."))
                                    : services.translate(QStringLiteral("planAddedSuccessfully"),
                                                         QStringLiteral("Plan added successfully.")),
                             Toasts::Options{});
    } else {
        // The server's own error texts are shown only for a new plan whose reply is an object with
        // "errors". A rejected edit, or a reply of another form, gets the general alert.
        const json::value reply = answer->bodyValue();
        const bool errors = reply.is_object() && reply.as_object().contains("errors");
        outcome.alert = !editId && errors ? TempoFormAlert{QString(), tempo_form_alerts::errorsText(*answer)}
                                          : kPlanNotSaved;
    }
    co_return outcome;
}

} // namespace

PlanTempoTimeAdapter::PlanTempoTimeAdapter(QObject *parent)
    : TempoFormAdapter(parent)
{
}

// Defined here, where the bloc's header is included; the class header only forward declares
// TempoPlantimeBloc, which is not enough to destroy it.
PlanTempoTimeAdapter::~PlanTempoTimeAdapter() = default;

// Builds the form from the opener's arguments before the bloc exists, then follows the bloc's
// states and asks for the lists. The QML properties must therefore be set before this runs; later
// changes to them are not read.
void PlanTempoTimeAdapter::start(TempoServices &services)
{
    m_services = &services;
    services.logEvent(AnalyticsEventKey::tempoPlantime);
    const std::optional<User> user = services.currentUser();
    // Without a user the shape is that of a non-cloud site with an empty base URL.
    const model::TempoShape shape{user && user->isCloud, user ? user->baseUrl.value_or(QString()) : QString()};
    PlanTempoTimeForm::Opening opening;
    // The issue argument counts only when it has a key; otherwise the form opens with no issue
    // picked.
    if (!m_issueArgument.value(QStringLiteral("issueKey")).toString().isEmpty())
        opening.issue = picker_values::issueOf(m_issueArgument);
    const std::optional<json::value> plan =
        m_planArgument.isEmpty() ? std::nullopt : ApiResponse::parseJson(m_planArgument.toUtf8());
    // Text that is not a JSON object leaves the plan unset, and the form then opens for a new plan
    // instead of an edit.
    if (plan && plan->is_object())
        opening.plan = model::TempoPlanAllocation::fromJson(*plan, shape);
    // A missing or malformed day stays unset, so the form falls back to today.
    const QDate day = QDate::fromString(m_dayArgument, QStringLiteral("yyyy-MM-dd"));
    if (day.isValid())
        opening.date = day;
    // Today is taken in the account's zone, not the device's: at 20:00 UTC an account ten hours
    // ahead already starts on the next day.
    const QTimeZone zone = TempoWeek::accountZone(user ? user->timeZone : std::nullopt);
    m_form.emplace(opening, QDateTime::fromMSecsSinceEpoch(services.clock.nowMs(), zone).date(), shape.baseUrl);
    // The view read the empty form before the opener's values were there.
    Q_EMIT formChanged();
    m_bloc = makeBloc<TempoPlantimeBloc>(services);
    follow(*m_bloc, [this](const TempoPlantimeState &state) { return viewOf(state); });
    reload();
}

void PlanTempoTimeAdapter::reload()
{
    m_bloc->add(TempoPlanTimeRequest{});
}

// Any state but the loaded one is reported as loading, without data. The stars are offered only
// off the cloud.
StateView PlanTempoTimeAdapter::viewOf(const TempoPlantimeState &state)
{
    if (const auto *loaded = std::get_if<TempoPlantimeLoaded>(&state)) {
        return {QStringLiteral("TempoPlantimeLoaded"),
                {{QStringLiteral("sections"), picker_values::sectionsView(loaded->filters, loaded->favoriteIssues)},
                 {QStringLiteral("favoriteIssues"), loaded->favoriteIssues},
                 {QStringLiteral("stars"), !cloud()},
                 {QStringLiteral("projects"), projectsView(loaded->projects)}}};
    }
    return {QStringLiteral("TempoPlantimeLoading"), {}};
}

// Asks for the user each time instead of keeping the answer, so it follows a change of user. No
// user counts as not cloud.
bool PlanTempoTimeAdapter::cloud() const
{
    const std::optional<User> user = m_services->currentUser();
    return user && user->isCloud;
}

QVariant PlanTempoTimeAdapter::form() const
{
    // QML can read the property before start has run; default field sets keep its bindings to the
    // three forms valid until then.
    if (!m_form)
        return QVariantMap{{QStringLiteral("issueForm"), planFieldsView({})},
                           {QStringLiteral("projectForm"), planFieldsView({})},
                           {QStringLiteral("editForm"), planFieldsView({})}};
    const QString type = m_form->planType();
    return QVariantMap{
        {QStringLiteral("edit"), m_form->isEdit()},
        {QStringLiteral("tab"), m_form->tab()},
        // Which picker the edit form shows: none for a plan of another kind.
        {QStringLiteral("editPicker"), type == QLatin1String("ISSUE")     ? QStringLiteral("issue")
                                       : type == QLatin1String("PROJECT") ? QStringLiteral("project")
                                                                          : QString()},
        {QStringLiteral("issue"), planItemView(m_form->issue())},
        {QStringLiteral("project"), planItemView(m_form->project())},
        {QStringLiteral("issueForm"), planFieldsView(m_form->fields(PlanTempoTimeForm::IssueTab))},
        {QStringLiteral("projectForm"), planFieldsView(m_form->fields(PlanTempoTimeForm::ProjectTab))},
        {QStringLiteral("editForm"), planFieldsView(m_form->fields(PlanTempoTimeForm::Edit))}};
}

// Like the other edits below, this needs the form that start creates. Choosing the current tab
// again sends no signal.
void PlanTempoTimeAdapter::setTab(int tab)
{
    if (tab == m_form->tab())
        return;
    m_form->setTab(tab);
    Q_EMIT formChanged();
}

void PlanTempoTimeAdapter::pickIssue(const QVariantMap &entry)
{
    m_form->setIssue(picker_values::issueOf(entry));
    Q_EMIT formChanged();
}

void PlanTempoTimeAdapter::clearIssue()
{
    m_form->setIssue(std::nullopt);
    Q_EMIT formChanged();
}

// The project is kept apart from the issue, so a pick on one tab survives a switch to the other.
void PlanTempoTimeAdapter::pickProject(const QVariantMap &entry)
{
    m_form->setProject(picker_values::issueOf(entry));
    Q_EMIT formChanged();
}

void PlanTempoTimeAdapter::clearProject()
{
    m_form->setProject(std::nullopt);
    Q_EMIT formChanged();
}

void PlanTempoTimeAdapter::setDescription(const QString &text)
{
    // Stored without a redraw, like the planned time.
    m_form->activeFields().description = text.isEmpty() ? std::nullopt : std::optional(text);
}

void PlanTempoTimeAdapter::setPeriod(bool on)
{
    m_form->activeFields().period = on;
    Q_EMIT formChanged();
}

void PlanTempoTimeAdapter::setIncludeNonWorkingDays(bool on)
{
    m_form->activeFields().includeNonWorkingDays = on;
    Q_EMIT formChanged();
}

// Clearing the day stores none, and the submission then stops with the alert that asks for a date.
void PlanTempoTimeAdapter::setDate(const QString &day)
{
    m_form->activeFields().date = day.isEmpty() ? std::nullopt : std::optional(day);
    Q_EMIT formChanged();
}

// Clearing the end day makes the plan end on its start day when it is submitted.
void PlanTempoTimeAdapter::setEndDate(const QString &day)
{
    m_form->activeFields().endDate = day.isEmpty() ? std::nullopt : std::optional(day);
    Q_EMIT formChanged();
}

void PlanTempoTimeAdapter::setPlannedTime(const QString &text)
{
    m_form->setPlannedTime(text);
}

// Changes no value. The signal alone makes the view replace the typed text, such as a bare number,
// with the stored one.
void PlanTempoTimeAdapter::finishPlannedTime()
{
    Q_EMIT formChanged();
}

void PlanTempoTimeAdapter::setMode(const QString &mode)
{
    // Everything except the exact text "Total" falls back to "Per day", so the mode never holds a
    // third value.
    m_form->activeFields().mode = mode == QLatin1String("Total") ? mode : QStringLiteral("Per day");
    Q_EMIT formChanged();
}

// Checks the form first and sends only when no check fails. A failed check shows its alert and
// leaves the submitting flag off, so the user can correct the form and try again.
void PlanTempoTimeAdapter::submit()
{
    // A second tap while a plan is on its way is dropped here; otherwise it would be sent twice.
    if (m_submitting || !m_form)
        return;
    const std::optional<User> user = m_services->currentUser();
    // Cloud knows the assignee by account id, other sites by user key.
    const QString assignee = user ? (cloud() ? user->accountId : user->key).value_or(QString()) : QString();
    std::variant<TempoFormAlert, TempoPlanData> prepared = m_form->submission(assignee);
    if (const auto *failed = std::get_if<TempoFormAlert>(&prepared)) {
        // The checks may already have trimmed the stored planned time, so the view is refreshed
        // even though nothing was sent.
        Q_EMIT formChanged();
        run(tempo_form_alerts::show(*m_services, *failed), [] {});
        return;
    }
    // Set before the coroutine starts and cleared in its callback; submitting shares the
    // formChanged signal, so each change of the flag is followed by one.
    m_submitting = true;
    Q_EMIT formChanged();
    // An edited plan keeps the item id it came with, and a project row brings its own, so only the
    // Issue tab hands over an issue to look up.
    const bool forIssue = !m_form->isEdit() && m_form->active() == PlanTempoTimeForm::IssueTab;
    std::optional<QString> editId;
    if (m_form->isEdit())
        editId = QString::number(m_form->plan()->allocationId.value_or(0));
    run(sendPlan(*m_services, std::get<TempoPlanData>(std::move(prepared)), cloud(),
                 forIssue ? m_form->issue() : std::nullopt, editId),
        [this](PlanOutcome outcome) {
            m_submitting = false;
            if (outcome.issueId && m_form->issue()) {
                TempoLogTimeIssue issue = *m_form->issue();
                issue.id = outcome.issueId;
                m_form->setIssue(issue);
            }
            Q_EMIT formChanged();
            // The form is released before the alert opens, so it does not stay in the submitting
            // state while the alert is shown.
            if (outcome.alert)
                run(tempo_form_alerts::show(*m_services, *outcome.alert), [] {});
        });
}

void PlanTempoTimeAdapter::back()
{
    m_services->navigator.pop();
}
