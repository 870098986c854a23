/*
 * Loads the transitions an issue can take, offers them as rows and carries out the chosen one.
 * load() fills the list or closes the picker when there is none; choose() either opens the input
 * screen, which sends the transition itself, or sends it through perform() and reports through
 * finish(). Both routes end in close(), which pops the picker with a status map or with no result.
 * m_chosen links the steps: it is set once in choose() and read when the result is built.
 */
#include "app_util/transition_picker.h"

#include "app_util/status_colors.h"
#include "core/navigation/navigator.h"
#include "core/navigation/toasts.h"
#include "network/extensions/json_body.h"
#include "network/extensions/transitions/transitions_api_calls.h"

#include <boost/json.hpp>

namespace {

// U+00A0 keeps a name of several words from being wrapped between them.
QString withNoBreakSpaces(QString text)
{
    return text.replace(QLatin1Char(' '), QChar(0x00A0));
}

// The server's own words for a refusal: its messages, else its field errors.
QString errorOf(const ApiResponse &response)
{
    const boost::json::value body = response.bodyValue();
    const boost::json::array messages = JsonBody::array(body, "errorMessages");
    // Only the first message is used, and "errors" is looked at only when the message list is
    // empty.
    if (!messages.empty())
        return JsonBody::text(messages.front());
    if (const auto *errors = JsonBody::member(body, "errors"); errors && errors->is_object()) {
        // Returns on the first pass, so the first field error stands for the rest.
        for (const auto &entry : errors->get_object())
            return JsonBody::text(entry.value());
    }
    return {};
}

// The list, or none when it could not be had.
QCoro::Task<std::optional<QList<model::Transitions>>> transitionsOf(TransitionsApiCalls &calls, QString issue)
{
    // The await sits inside the try so that a failed request ends here as nullopt. load() can then
    // tell a failure from a list that is truly empty.
    try {
        co_return co_await calls.getTransitionsIssueDestinations(std::move(issue));
    } catch (const std::exception &) {
        co_return std::nullopt;
    }
}

} // namespace

const QString TransitionPicker::sheetName = QStringLiteral("issueTransition");
const QString TransitionPicker::transitionScreen = QStringLiteral("transitionScreen");

TransitionPicker::TransitionPicker(QuickTransitionServices &services, TransitionTarget target, QObject *parent)
    : QObject(parent)
    , m_services(services)
    , m_target(std::move(target))
{
}

// The map has the same shape whatever is missing: absent texts become empty strings, absent ids 0
// and an absent icon an invalid QVariant, so readers find each key.
QVariantMap TransitionPicker::statusOf(const std::optional<model::TransitionTo> &to, const QString &baseUrl)
{
    bool numeric = false;
    const qint64 id = to && to->id ? to->id->toLongLong(&numeric) : 0;
    // The conditional yields a temporary optional, whose lifetime this const reference extends to
    // the end of the function.
    const auto &category = to ? to->statusCategory : std::nullopt;
    const qint64 categoryId = category && category->id ? *category->id : 0;
    const auto text = [](const std::optional<QString> &value) { return value.value_or(QString()); };
    return {{QStringLiteral("name"), to ? text(to->name) : QString()},
            {QStringLiteral("id"), numeric ? id : 0},
            {QStringLiteral("iconUrl"), to && to->iconUrl ? QVariant(*to->iconUrl) : QVariant()},
            {QStringLiteral("statusCategory"),
             QVariantMap{{QStringLiteral("self"), baseUrl + QStringLiteral("/rest/api/2/statuscategory/") + QString::number(categoryId)},
                         {QStringLiteral("id"), categoryId},
                         {QStringLiteral("key"), category ? text(category->key) : QString()},
                         {QStringLiteral("colorName"), category ? text(category->colorName) : QString()},
                         {QStringLiteral("name"), category ? text(category->name) : QString()}}}};
}

QVariantList TransitionPicker::rowsOf(const QList<model::Transitions> &transitions)
{
    QVariantList rows;
    // Rows keep the order of the transitions, because choose() uses the row number as an index
    // into m_transitions.
    for (const model::Transitions &transition : transitions) {
        const auto &to = transition.to;
        // -1 stands for a missing category and gets the default colour pair from StatusColors.
        const int category = to && to->statusCategory && to->statusCategory->id ? int(*to->statusCategory->id) : -1;
        rows.append(QVariantMap{
            {QStringLiteral("name"), withNoBreakSpaces(transition.name.value_or(QString()))},
            {QStringLiteral("status"), withNoBreakSpaces(to ? to->name.value_or(QString()).toUpper() : QString())},
            {QStringLiteral("background"), colorKeyName(StatusColors::backgroundKey(category))},
            {QStringLiteral("foreground"), colorKeyName(StatusColors::foregroundKey(category))}});
    }
    return rows;
}

QVariantList TransitionPicker::rows() const
{
    return rowsOf(m_transitions);
}

void TransitionPicker::load()
{
    // Asked by the key when the id is missing: issue 0 is nobody's.
    const QString issue = m_target.issueId ? QString::number(*m_target.issueId) : m_target.issueKey;
    m_tasks.run(transitionsOf(m_services.calls, issue),
                [this](std::optional<QList<model::Transitions>> transitions) {
                    // A failure keeps the picker open with a message, while an empty list shows a
                    // toast and closes it without a result.
                    if (!transitions) {
                        m_kind = QStringLiteral("failed");
                        m_message = m_services.translate(QStringLiteral("errorPleaseTryAgain"),
                                                         QStringLiteral("An error has occured"));
                        // Emitted after both the kind and the message are set, so that listeners
                        // read a matching pair.
                        Q_EMIT changed();
                        return;
                    }
                    if (transitions->isEmpty()) {
                        m_services.toasts.show(m_services.translate(QStringLiteral("noTransitionsFound"),
                                                                    QStringLiteral("No transitions found.")));
                        close(std::nullopt);
                        return;
                    }
                    m_transitions = std::move(*transitions);
                    m_kind = QStringLiteral("loaded");
                    Q_EMIT changed();
                });
}

QVariantMap TransitionPicker::screenArguments(bool isCommentRequired) const
{
    // With nothing chosen, a default transition supplies blank texts instead of a crash on an
    // empty optional.
    const model::Transitions chosen = m_chosen.value_or(model::Transitions{});
    return {{QStringLiteral("transitionName"), chosen.name.value_or(QString())},
            {QStringLiteral("issueId"), m_target.issueId ? QString::number(*m_target.issueId) : QString()},
            {QStringLiteral("issueKey"), m_target.issueKey},
            {QStringLiteral("statusName"), chosen.to ? chosen.to->name.value_or(QString()) : QString()},
            {QStringLiteral("projectTypeKey"), m_target.projectTypeKey},
            {QStringLiteral("transitionId"), chosen.id},
            {QStringLiteral("transitionFields"), QVariant::fromValue(chosen.fields)},
            {QStringLiteral("isCommentRequired"), isCommentRequired}};
}

std::optional<QVariantMap> TransitionPicker::resultOfScreen(const QVariant &answer) const
{
    QVariantMap result = statusOf(m_chosen ? m_chosen->to : std::nullopt, m_services.baseUrl());
    // For a JPD target even a dismissed screen gives a result: the status map without its icon,
    // plus the raw answer under "value".
    if (m_target.isJPD) {
        result.remove(QStringLiteral("iconUrl"));
        result.insert(QStringLiteral("value"), answer);
        return result;
    }
    // For other targets no answer means no transition, so the caller gets no status to show.
    if (!answer.isValid() || answer.isNull())
        return std::nullopt;
    // The answer is itself a map; its "result" entry is lifted out so that it sits under the same
    // key finish() uses.
    result.insert(QStringLiteral("result"), answer.toMap().value(QStringLiteral("result")));
    return result;
}

void TransitionPicker::close(const std::optional<QVariantMap> &result)
{
    m_services.navigator.pop(result ? QVariant(*result) : QVariant());
}

void TransitionPicker::choose(int row)
{
    // Once a transition is chosen, further taps are ignored; without the m_chosen test a second
    // tap could send another transition while the first is running.
    if (row < 0 || row >= m_transitions.size() || m_chosen)
        return;
    m_chosen = m_transitions.at(row);
    const auto &fields = m_chosen->fields;
    // Fields that do not convert to a non-empty list count as no fields, and the transition is
    // sent at once.
    if (fields && !fields->toList().isEmpty()) {
        // Input first: the screen sends the transition; the picker stays beneath it.
        m_tasks.run(m_services.navigator.openScreen(transitionScreen, screenArguments(false)),
                    [this](const QVariant &answer) { close(resultOfScreen(answer)); });
        return;
    }
    // Must be paired with the first pop in finish(), which takes the indicator away before the
    // picker itself is popped.
    m_services.navigator.showTransparentLoadingIndicator();
    m_tasks.run(perform(m_services, m_target, m_chosen->id), [this](const Outcome &outcome) { finish(outcome); });
}

// Works from its arguments alone and takes the target by value, so its copy lasts across the
// awaits. The outcome has a status only when the server answered, and an error text whenever the
// transition did not succeed.
QCoro::Task<TransitionPicker::Outcome> TransitionPicker::perform(QuickTransitionServices &services,
                                                                 TransitionTarget target, qint64 transitionId)
{
    Outcome outcome;
    const QString className = QStringLiteral("CommonFunctions");
    const std::optional<ResponseOrFailure> sent =
        co_await services.calls.putTransitionsIssueDestinations(target.issueKey, transitionId, className);
    // Points into sent, which lives in the coroutine frame and so stays valid over the later
    // awaits. A failure that carries a response is treated like an ordinary answer, so the
    // server's own error words can be read from it.
    const ApiResponse *response = nullptr;
    if (sent) {
        if (const auto *answer = std::get_if<ApiResponse>(&*sent))
            response = answer;
        else if (const auto *failure = std::get_if<ApiFailure>(&*sent); failure && failure->response)
            response = &*failure->response;
    }
    // No usable answer: the status stays unset, which makes finish() close without a result.
    if (!response || !response->statusCode) {
        outcome.error = services.translate(QStringLiteral("errorPleaseTryAgain"), QStringLiteral("An error has occured"));
        co_return outcome;
    }
    outcome.status = *response->statusCode;
    if (*outcome.status >= 200 && *outcome.status < 300)
        co_return outcome;
    outcome.error = errorOf(*response);
    if (outcome.error.isEmpty())
        outcome.error = QStringLiteral("Error, Bad request");
    // Only a 400 leads on to the question of a screen; a 403 or 500, say, is reported as a plain
    // error.
    if (*outcome.status != 400)
        co_return outcome;
    if (services.isCloud()) {
        const std::optional<bool> hasScreen = co_await services.calls.transitionHasScreen(target.issueKey, transitionId);
        // When it is not known whether a screen exists, none is assumed and the error is shown
        // instead.
        outcome.screenAfterwards = hasScreen.value_or(false);
    } else {
        // Whatever the add-on answers (a site without it says 404), the screen asks for the fields.
        if (target.issueId) {
            try {
                co_await services.calls.getJSURequiredFields(*target.issueId, transitionId);
            } catch (const std::exception &) {
            }
        }
        outcome.screenAfterwards = true;
    }
    co_return outcome;
}

void TransitionPicker::finish(const Outcome &outcome)
{
    // Removes the loading indicator; close() below then pops the picker. Without this pop, close()
    // would take away the indicator and leave the picker open.
    m_services.navigator.pop();
    // Stored before close(), so the flag is already set when the picker is popped.
    m_screenAfterwards = outcome.screenAfterwards;
    // The error is held back when a screen is to follow, since the user can then fill in what was
    // missing.
    if (!outcome.error.isEmpty() && !outcome.screenAfterwards)
        m_services.toasts.show(outcome.error, Toasts::Kind::Error);
    if (!outcome.status) {
        close(std::nullopt);
        return;
    }
    // A refused transition still closes with a result: the target status and the HTTP code. A 204
    // gives "result" 204 and no toast, a 403 gives 403 after an error toast, so callers must check
    // the code before taking the status as reached.
    QVariantMap result = statusOf(m_chosen ? m_chosen->to : std::nullopt, m_services.baseUrl());
    result.insert(QStringLiteral("result"), *outcome.status);
    close(result);
}
