/*
 * Connects the Log Time page to its form, its bloc and the Tempo requests. start() builds the form
 * from the page's arguments and asks the bloc for configuration and attributes; viewOf() stores
 * these, and form() flattens everything into one map for the page. Edits go to m_form and end in
 * formChanged, which makes the page read that map again. submit() checks and prepares a copy of
 * the values, and a free coroutine looks up a missing issue id, sends the worklog and returns an
 * outcome to apply.
 */
#include "screens/tempo_time_sheets_screen/log_time/log_tempo_time_adapter.h"

#include "core/clock/clock.h"
#include "core/navigation/dialogs.h"
#include "core/navigation/navigator.h"
#include "core/navigation/toasts.h"
#include "core_widgets/seach_bottom_sheet/api_search_calls.h"
#include "core_widgets/seach_bottom_sheet/base_search_bottom_sheet.h"
#include "network/app_service/api_response.h"
#include "network/app_service/api_service.h"
#include "network/extensions/issues/issues_api_calls.h"
#include "network/extensions/tempo/tempo_api_calls.h"
#include "screens/tempo_time_sheets_screen/cards/tempo_item_forms.h"
#include "screens/tempo_time_sheets_screen/log_time/tempo_external_list.h"
#include "screens/tempo_time_sheets_screen/log_time/tempo_form_alerts.h"
#include "screens/tempo_time_sheets_screen/log_time/tempo_logtime_bloc.h"
#include "screens/tempo_time_sheets_screen/pickers/picker_values.h"
#include "screens/tempo_time_sheets_screen/tempo_services.h"
#include "screens/tempo_time_sheets_screen/week/tempo_week.h"


#include <boost/json.hpp>

namespace json = boost::json;

namespace {

// Without an account the shape is non-cloud with an empty base URL.
model::TempoShape shapeOf(const std::optional<User> &user)
{
    return {user && user->isCloud, user ? user->baseUrl.value_or(QString()) : QString()};
}

// Empty text, unparsable text and JSON that is not an object give nullopt, so the form opens as if
// that argument had not been passed.
template<typename Record>
std::optional<Record> recordOf(const QString &text, const model::TempoShape &shape)
{
    const std::optional<json::value> parsed = text.isEmpty() ? std::nullopt : ApiResponse::parseJson(text.toUtf8());
    return parsed && parsed->is_object() ? std::optional(Record::fromJson(*parsed, shape)) : std::nullopt;
}

QString attributeName(const json::value &attribute)
{
    return picker_values::text(attribute, "name");
}

// The attribute's type: a text, or an object with the text under "value".
QString attributeType(const json::value &attribute)
{
    const json::value *type = attribute.is_object() ? attribute.as_object().if_contains("type") : nullptr;
    if (type && type->is_object())
        return picker_values::text(*type, "value");
    return picker_values::text(attribute, "type");
}

QVariantMap attributeView(const json::value &attribute)
{
    const QString type = attributeType(attribute);
    const json::object *object = attribute.is_object() ? &attribute.as_object() : nullptr;
    // "staticListValues" wins whenever the key exists, even if it is no array; "values" is read
    // when that key is absent.
    const json::value *options = object ? object->if_contains("staticListValues") : nullptr;
    if (!options && object)
        options = object->if_contains("values");
    QStringList optionTexts;
    if (options && options->is_array()) {
        // An option may be a plain string or an object carrying its text under "name".
        for (const json::value &option : options->as_array())
            optionTexts << (option.is_string() ? QString::fromUtf8(option.get_string().c_str())
                                               : picker_values::text(option, "name"));
    }
    const json::value *chosen = object ? object->if_contains("chosenValue") : nullptr;
    const json::value *required = object ? object->if_contains("required") : nullptr;
    // Any type not named below is shown as a list: "INPUT_NUMERIC" gives "number", while an
    // unknown or missing type stays "list".
    QString kind = QStringLiteral("list");
    if (type == QLatin1String("CHECKBOX"))
        kind = QStringLiteral("checkbox");
    else if (type == QLatin1String("INPUT_NUMERIC"))
        kind = QStringLiteral("number");
    else if (type == QLatin1String("INPUT_FIELD"))
        kind = QStringLiteral("text");
    // The chosen value is split by its JSON type. A chosen true gives "checked" true and an empty
    // "value"; a chosen "abc" gives "checked" false and "value" "abc".
    return {{QStringLiteral("name"), attributeName(attribute)},
            {QStringLiteral("kind"), kind},
            {QStringLiteral("required"), required && required->is_bool() && required->get_bool()},
            {QStringLiteral("checked"), chosen && chosen->is_bool() && chosen->get_bool()},
            {QStringLiteral("value"), chosen && chosen->is_string() ? QString::fromUtf8(chosen->get_string().c_str())
                                                                   : QString()},
            {QStringLiteral("options"), optionTexts}};
}

// What a send leaves for the form to apply. No alert means there is nothing to report, which
// covers a success and also a 401 on an edit. The issue id may be set together with an alert, when
// the lookup worked but the worklog was refused.
struct Outcome
{
    std::optional<TempoFormAlert> alert;
    /// The id found for the issue, kept by the form.
    std::optional<QString> issueId;
};

// Shared by a failed issue lookup and by an added worklog that got no answer or a 401.
const TempoFormAlert kNotUpdated{QStringLiteral("worklogCannotBeUpdatedForSomeReasonError"),
                                 QStringLiteral("Work log cannot be updated for some reason")};

// Reaches only the services, so that an answer after the page closed touches nothing of it.
QCoro::Task<Outcome> sendWorklog(TempoServices &services, TempoWorklogForm values, bool cloud,
                                 std::optional<QString> editId)
{
    Outcome outcome;
    // An issue known by its key alone needs its id before the body is built. The lookup is skipped
    // when the id is there or no issue is set.
    if (values.issue && values.issue->id.value_or(QString()).isEmpty()) {
        IssuesApiCalls issues(services.api);
        const auto found = co_await issues.getIssueId(values.issue->key);
        // No answer, another alternative of the variant, a status other than 200 and a missing
        // JSON body all lead to the empty id that is refused below.
        const auto *response = found ? std::get_if<ApiResponse>(&*found) : nullptr;
        const QString id = response && response->statusCode == 200 && response->json
                               ? picker_values::text(*response->json, "id")
                               : QString();
        // Without an id the worklog would name no issue.
        if (id.isEmpty()) {
            outcome.alert = kNotUpdated;
            co_return outcome;
        }
        // Written twice on purpose: into this copy for the body built below, and into the outcome
        // because the form cannot be reached from here.
        values.issue->id = id;
        outcome.issueId = id;
    }
    TempoApiCalls tempo(services.api, {services.currentUser, services.hosts});
    const json::object body = tempo_worklog_body::body(values, cloud, editId.has_value());
    // The edit id decides the route: without one the worklog is added, with one that worklog is
    // changed.
    if (!editId) {
        const TempoAnswer answer = co_await tempo.addTempoTimeSheetLogWork(body);
        // A missing answer has no error text to show, so it shares the general alert with 401.
        // Other statuses besides 200 show the texts read from the answer.
        if (!answer || answer->statusCode == 401)
            outcome.alert = kNotUpdated;
        else if (answer->statusCode == 200)
            services.toasts.show(services.translate(QStringLiteral("logTimeAddedSuccessfully"),
                                                    QStringLiteral("Log time added successfully")),
                                 Toasts::Options{});
        else
            outcome.alert = TempoFormAlert{QString(), tempo_form_alerts::errorsText(*answer)};
        co_return outcome;
    }
    const TempoAnswer answer = co_await tempo.editTempoLogTime(body, *editId);
    // Unlike an add, an edit answered with 401 ends with neither alert nor toast.
    if (answer && answer->statusCode == 401)
        co_return outcome;
    // Statuses 404 and 403 get their own alerts below. The last branch takes the rest, including
    // no answer at all.
    if (answer && answer->statusCode == 200) {
        Toasts::Options options;
        options.length = Toasts::Length::Long;
        services.toasts.show(services.translate(QStringLiteral("logTimeEditedSuccessfully"),
                                                QStringLiteral("Log time edited successfully")),
                             options);
    } else if (answer && answer->statusCode == 404) {
        outcome.alert = TempoFormAlert{QStringLiteral("worklogCannotBeFoundInSystemError"),
                                       QStringLiteral("Worklog cannot be found in the system")};
    } else if (answer && answer->statusCode == 403) {
        outcome.alert = TempoFormAlert{QString(), tempo_form_alerts::errorsText(*answer)};
    } else {
        outcome.alert = TempoFormAlert{QStringLiteral("worklogCannotBeUpdatedForSomeReasonError"),
                                       QStringLiteral("Worklog cannot be updated for some reasons")};
    }
    co_return outcome;
}

} // namespace

LogTempoTimeAdapter::LogTempoTimeAdapter(QObject *parent)
    : TempoFormAdapter(parent)
{
}

LogTempoTimeAdapter::~LogTempoTimeAdapter() = default;

// Must run before the page edits or submits, since it creates the form and the bloc that the other
// methods use.
void LogTempoTimeAdapter::start(TempoServices &services)
{
    m_services = &services;
    services.logEvent(AnalyticsEventKey::tempoLogtime);
    const std::optional<User> user = services.currentUser();
    const model::TempoShape shape = shapeOf(user);
    LogTempoTimeForm::Opening opening;
    // The issue argument counts only with a non-empty "issueKey"; otherwise the form opens without
    // an issue from it.
    if (!m_issueArgument.value(QStringLiteral("issueKey")).toString().isEmpty())
        opening.issue = picker_values::issueOf(m_issueArgument);
    opening.plan = recordOf<model::TempoPlanAllocation>(m_planArgument, shape);
    opening.worklog = recordOf<model::TempoWorkLog>(m_worklogArgument, shape);
    // An empty or malformed date parses to an invalid QDate, which leaves the opening date unset.
    const QDate day = QDate::fromString(m_dateArgument, QStringLiteral("yyyy-MM-dd"));
    if (day.isValid())
        opening.date = day;
    // The current moment is expressed in the account's time zone, so the form's day and time can
    // differ from the device's. At 23:30 UTC, an account at UTC+2 already gets 01:30 of the next
    // day.
    const QTimeZone zone = TempoWeek::accountZone(user ? user->timeZone : std::nullopt);
    m_form.emplace(opening, QDateTime::fromMSecsSinceEpoch(services.clock.nowMs(), zone), shape.baseUrl);
    m_form->setWorker(ownWorker());
    m_workerName = user ? user->displayName.value_or(QString()) : QString();
    m_workerAvatar = user ? user->avatarURL.value_or(QString()) : QString();
    m_bloc = makeBloc<TempoLogtimeBloc>(services);
    // Followed before the first request is added, so that its states reach viewOf().
    follow(*m_bloc, [this](const TempoLogtimeBlocState &state) { return viewOf(state); });
    reload();
}

// Asks the form for its key at each call, so the form has to be open.
void LogTempoTimeAdapter::reload()
{
    m_bloc->add(LoadTempoLogtimeRequest{m_form->loadKey()});
}

// Does more than translate the state. A loaded state is stored for flag() and its attributes go
// into the form, both before formChanged, because the page answers that signal by reading form().
StateView LogTempoTimeAdapter::viewOf(const TempoLogtimeBlocState &state)
{
    if (const auto *loaded = std::get_if<TempoLogtimeBlocLoaded>(&state)) {
        m_loaded = *loaded;
        m_form->takeAttributes(loaded->workAttributes, cloud());
        Q_EMIT formChanged();
        return {QStringLiteral("TempoLogtimeBlocLoaded"),
                {{QStringLiteral("sections"), picker_values::sectionsView(loaded->filters, loaded->favoriteIssues)},
                 {QStringLiteral("favoriteIssues"), loaded->favoriteIssues},
                 {QStringLiteral("stars"), !cloud()}}};
    }
    if (std::holds_alternative<TempoLogtimeBlocError>(state))
        return {QStringLiteral("TempoLogtimeBlocError"), {}};
    return {QStringLiteral("TempoLogtimeBlocLoading"), {}};
}

// A missing configuration, a missing key and a value that is not a boolean all read as false.
bool LogTempoTimeAdapter::flag(std::string_view name) const
{
    const json::value *value = m_loaded ? m_loaded->configuration.if_contains(name) : nullptr;
    return value && value->is_bool() && value->get_bool();
}

bool LogTempoTimeAdapter::cloud() const
{
    const std::optional<User> user = m_services->currentUser();
    return user && user->isCloud;
}

// The account is named by accountId on cloud and by key elsewhere. pickWorker() follows the same
// rule, so the form's worker holds one kind of identity per site.
QString LogTempoTimeAdapter::ownWorker() const
{
    const std::optional<User> user = m_services->currentUser();
    if (!user)
        return QString();
    return (user->isCloud ? user->accountId : user->key).value_or(QString());
}

// Cuts the seconds, so 14:37:52 becomes 14:37, in the account's time zone.
QTime LogTempoTimeAdapter::now() const
{
    const std::optional<User> user = m_services->currentUser();
    const QTimeZone zone = TempoWeek::accountZone(user ? user->timeZone : std::nullopt);
    const QTime time = QDateTime::fromMSecsSinceEpoch(m_services->clock.nowMs(), zone).time();
    return QTime(time.hour(), time.minute());
}

// Builds the map anew at each read, so a change reaches the page only after formChanged.
QVariant LogTempoTimeAdapter::form() const
{
    // Before the form opens the fields read an empty one.
    static const LogTempoTimeForm empty(LogTempoTimeForm::Opening{}, QDateTime(), QString());
    const LogTempoTimeForm &shown = m_form ? *m_form : empty;
    const TempoWorklogForm &values = shown.values();
    QVariantList attributes;
    for (const json::value &attribute : values.workAttributes) {
        QVariantMap view = attributeView(attribute);
        // The size of the list built so far is the index of the current attribute: 0 for the
        // first, 1 for the second. Options fetched for that index replace the attribute's own.
        if (const auto fetched = m_externalOptions.constFind(int(attributes.size())); fetched != m_externalOptions.cend())
            view.insert(QStringLiteral("options"), *fetched);
        attributes << view;
    }
    // Since flag() is false until a configuration is loaded, the description and remaining
    // estimate first read as required, while the worker, billable and time fields are hidden. The
    // end date needs a period and a form not opened from a plan.
    return QVariantMap{
        {QStringLiteral("issue"), values.issue ? QVariant(picker_values::issueView(*values.issue, {})) : QVariant()},
        {QStringLiteral("description"), values.description.value_or(QString())},
        {QStringLiteral("descriptionRequired"), !flag("worklogDescriptionOptional")},
        {QStringLiteral("showWorker"), flag("userPermissionToLogWorkOnOthers")},
        {QStringLiteral("workerName"), m_workerName},
        {QStringLiteral("workerAvatar"), m_workerAvatar},
        {QStringLiteral("period"), shown.period()},
        {QStringLiteral("date"), values.date.value_or(QString())},
        {QStringLiteral("showEndDate"), !shown.fromPlan() && shown.period()},
        {QStringLiteral("endDate"), values.endDate.value_or(QString())},
        {QStringLiteral("worked"), values.worked.value_or(QString())},
        {QStringLiteral("showBillable"), flag("userCanChangeBilledHours")},
        {QStringLiteral("billable"), values.billable.value_or(QString())},
        {QStringLiteral("remainingEstimate"), values.remainingEstimate.value_or(QString())},
        {QStringLiteral("remainingRequired"), !flag("remainingEstimateOptional")},
        {QStringLiteral("showTimes"), flag("startAndEndTimesEnabled")},
        {QStringLiteral("from"), LogTempoTimeForm::timeText(values.startTime)},
        {QStringLiteral("fromHour"), values.startTime.hour()},
        {QStringLiteral("fromMinute"), values.startTime.minute()},
        {QStringLiteral("to"), LogTempoTimeForm::timeText(shown.endTime())},
        {QStringLiteral("toHour"), shown.endTime().hour()},
        {QStringLiteral("toMinute"), shown.endTime().minute()},
        {QStringLiteral("attributes"), attributes}};
}

// The common end of the edits. A change to m_form without it would leave the page showing the old
// values.
void LogTempoTimeAdapter::edited()
{
    Q_EMIT formChanged();
}

// Needs the form opened by start(), as do the other edits below.
void LogTempoTimeAdapter::setDescription(const QString &text)
{
    m_form->setDescription(text);
    edited();
}

void LogTempoTimeAdapter::setWorked(const QString &text)
{
    m_form->setWorked(text);
    edited();
}

void LogTempoTimeAdapter::finishWorked()
{
    m_form->finishWorked();
    edited();
}

void LogTempoTimeAdapter::setBillable(const QString &text)
{
    m_form->setBillable(text);
    edited();
}

void LogTempoTimeAdapter::finishBillable()
{
    m_form->finishBillable();
    edited();
}

void LogTempoTimeAdapter::setRemainingEstimate(const QString &text)
{
    m_form->setRemainingEstimate(text);
    edited();
}

void LogTempoTimeAdapter::finishRemainingEstimate()
{
    m_form->finishRemainingEstimate();
    edited();
}

void LogTempoTimeAdapter::setDate(const QString &day)
{
    m_form->setDate(day);
    edited();
}

void LogTempoTimeAdapter::setEndDate(const QString &day)
{
    m_form->setEndDate(day);
    edited();
}

void LogTempoTimeAdapter::setPeriod(bool on)
{
    m_form->setPeriod(on);
    edited();
}

// Expects an hour from 0 to 23 and a minute from 0 to 59; outside these QTime is invalid, and the
// form would receive that.
void LogTempoTimeAdapter::pickFrom(int hour, int minute)
{
    m_form->pickFrom(QTime(hour, minute));
    edited();
}

void LogTempoTimeAdapter::pickTo(int hour, int minute)
{
    m_form->pickTo(QTime(hour, minute));
    edited();
}

// The account's current time is passed in from here, where the clock and the time zone are known.
void LogTempoTimeAdapter::clearFrom()
{
    m_form->clearFrom(now());
    edited();
}

void LogTempoTimeAdapter::clearTo()
{
    m_form->clearTo(now());
    edited();
}

void LogTempoTimeAdapter::pickIssue(const QVariantMap &entry)
{
    m_form->setIssue(picker_values::issueOf(entry));
    edited();
}

// Without an issue the map from form() carries an invalid QVariant under "issue".
void LogTempoTimeAdapter::clearIssue()
{
    m_form->setIssue(std::nullopt);
    edited();
}

void LogTempoTimeAdapter::pickWorker(const QVariantMap &user)
{
    const QString identity = user.value(cloud() ? QStringLiteral("accountId") : QStringLiteral("key")).toString();
    // A user lacking the identity this site uses is ignored before anything changes, so the shown
    // name and avatar keep matching the worker in the form.
    if (identity.isEmpty())
        return;
    m_form->setWorker(identity);
    m_workerName = user.value(QStringLiteral("displayName")).toString();
    m_workerAvatar = user.value(QStringLiteral("avatarUrl")).toString();
    edited();
}

void LogTempoTimeAdapter::openWorkerSearch()
{
    // Does nothing before start() or while a sheet is open, so at most one sheet is current.
    if (!m_services || m_workerSheet)
        return;
    const std::optional<User> user = m_services->currentUser();
    // Made at the first search and kept for later ones. The sheet is handed the object itself, not
    // the pointer, so it has to stay alive while a sheet exists.
    if (!m_searchCalls)
        m_searchCalls = std::make_unique<ApiSearchCalls>(m_services->api, QStringLiteral("LogTempoTimeScreen"));
    ArraySearchBottomSheetParams params;
    params.hintText = m_services->translate(QStringLiteral("typeHere"), QStringLiteral("Start typing here"));
    params.isLocalSearch = false;
    params.apiType = FieldApiTypeEnum::TempoUserPicker;
    params.url = (user ? user->baseUrl.value_or(QString()) : QString())
                 + QStringLiteral("/rest/api/2/user/picker?showAvatar=true&query=");
    // Hands over both identities, and pickWorker() takes the one that fits the site.
    params.onClick = [this](const json::value &picked) {
        pickWorker({{QStringLiteral("accountId"), picker_values::text(picked, "accountId")},
                    {QStringLiteral("key"), picker_values::text(picked, "key")},
                    {QStringLiteral("displayName"), picker_values::text(picked, "displayName")},
                    {QStringLiteral("avatarUrl"), picker_values::text(picked, "avatarUrl")}});
    };
    BaseSearchBottomSheet::Options options;
    options.isCloud = [this] { return cloud(); };
    options.translate = [services = m_services](const QString &key, const QString &fallback) {
        return services->translate(key, fallback);
    };
    // The base URL comes from the account captured when the sheet opened, while isCloud above asks
    // for the current account at each call.
    options.baseUrl = [user] { return user ? user->baseUrl.value_or(QString()) : QString(); };
    m_workerSheet = new BaseSearchBottomSheet(std::move(params), m_services->clock, *m_searchCalls, std::move(options), this);
    connect(m_workerSheet, &BaseSearchBottomSheet::closed, this, &LogTempoTimeAdapter::closeWorkerSearch);
    Q_EMIT workerSheetChanged();
}

void LogTempoTimeAdapter::closeWorkerSearch()
{
    if (!m_workerSheet)
        return;
    // The sheet closes from inside its own pick: it goes once that call is done.
    m_workerSheet->deleteLater();
    // Cleared at once, although the object lives until the event loop deletes it. A second close
    // then returns at the guard above, and a new search can open.
    m_workerSheet = nullptr;
    Q_EMIT workerSheetChanged();
}

// A boolean stays a JSON boolean and anything else becomes a JSON string, so the number 5 is
// passed as "5". These are the two types attributeView() tells apart.
void LogTempoTimeAdapter::chooseAttribute(int index, const QVariant &value)
{
    if (value.typeId() == QMetaType::Bool)
        m_form->chooseAttribute(index, value.toBool());
    else
        m_form->chooseAttribute(index, json::value(value.toString().toStdString()));
    edited();
}

void LogTempoTimeAdapter::clearAttribute(int index)
{
    // The null pointer becomes JSON null, which attributeView() would read as neither checked nor
    // filled in.
    m_form->chooseAttribute(index, nullptr);
    edited();
}

void LogTempoTimeAdapter::openExternalList(int index)
{
    const json::array &attributes = m_form->values().workAttributes;
    // One list is fetched at a time, so a request made meanwhile is dropped rather than queued.
    if (m_fetchingList || index < 0 || index >= qsizetype(attributes.size()))
        return;
    const std::optional<User> user = m_services->currentUser();
    const std::optional<TempoLogTimeIssue> &issue = m_form->values().issue;
    // The address is worked out from the attribute's "externalUrl", the chosen issue's key and the
    // base URL. A missing issue or account contributes an empty text, and without a resulting
    // address nothing is fetched.
    const std::optional<QUrl> url = tempo_external_list::requestUrl(
        picker_values::text(attributes.at(index), "externalUrl"), issue ? issue->key : QString(),
        user ? user->baseUrl.value_or(QString()) : QString());
    if (!url)
        return;
    m_fetchingList = true;
    TempoServices &services = *m_services;
    // The closure ends with this method while the request may still run. A QCoro task starts at
    // once, so the captured services are read before the first suspension; code after the await
    // must not use the capture.
    auto fetch = [&services](QUrl address) -> QCoro::Task<std::optional<QStringList>> {
        const Result<QByteArray> answer = co_await services.api.getFileRequest(address.toString(QUrl::FullyEncoded));
        co_return answer.hasValue() ? tempo_external_list::optionsOf(answer.value()) : std::nullopt;
    };
    run(fetch(*url), [this, index](const std::optional<QStringList> &options) {
        // Reset before the failure check, so that a failed fetch can be tried again.
        m_fetchingList = false;
        if (!options)
            return;
        // Stored before the two signals, so a page that opens the list on externalListReady
        // already finds the options in form().
        m_externalOptions.insert(index, *options);
        Q_EMIT formChanged();
        Q_EMIT externalListReady(index);
    });
}

void LogTempoTimeAdapter::submit()
{
    // A second tap while a send is pending, or a tap before the form is open, does nothing.
    if (m_submitting || !m_form)
        return;
    TempoWorklogForm values = m_form->values();
    values.billableAllowed = flag("userCanChangeBilledHours");
    // The check runs on the values as entered. A failure shows its alert and leaves the form as it
    // was, with nothing sent.
    if (const std::optional<TempoFormAlert> failed = tempo_worklog_body::check(values)) {
        run(tempo_form_alerts::show(*m_services, *failed), [] {});
        return;
    }
    values = tempo_worklog_body::prepared(std::move(values));
    // The form keeps the trimmed texts.
    m_form->keepDurations(values);
    // Set before the request starts and cleared in its callback, which closes the guard at the top
    // for that time.
    m_submitting = true;
    edited();
    const std::optional<model::TempoWorkLog> &worklog = m_form->worklog();
    std::optional<QString> editId;
    // A form opened from a worklog edits it; one opened from a plan, an issue or nothing adds a
    // new one.
    if (worklog)
        editId = QString::number(worklog->tempoWorklogId.value_or(0));
    run(sendWorklog(*m_services, std::move(values), cloud(), editId), [this](Outcome outcome) {
        m_submitting = false;
        // Keeping the found id lets the next submit skip the lookup, for example after a refused
        // worklog. If the issue was cleared during the send, there is nothing to hold the id.
        if (outcome.issueId && m_form->values().issue) {
            TempoLogTimeIssue issue = *m_form->values().issue;
            issue.id = outcome.issueId;
            m_form->setIssue(issue);
        }
        edited();
        // Shown last, after the submitting flag and the issue id are settled, so the form can be
        // used again whatever the dialog does.
        if (outcome.alert)
            run(tempo_form_alerts::show(*m_services, *outcome.alert), [] {});
    });
}

void LogTempoTimeAdapter::installTempo()
{
    const QVariantMap arguments = tempo_item_forms::installPageArguments(m_services->currentUser(), m_services->translate);
    // The result of the page is ignored. The form data loads again when it returns, so a fresh
    // install is noticed without reopening the form.
    run(m_services->navigator.openScreen(QStringLiteral("webView"), arguments), [this](const QVariant &) { reload(); });
}

void LogTempoTimeAdapter::back()
{
    m_services->navigator.pop();
}
