/*
 * Drives the Move Worklog form between the page, its bloc and Tempo. `start` has to run first: it
 * stores the services, follows the bloc and requests the first load. A loaded state is turned into
 * values for the page and also kept, because the move is built from it. The user's target and
 * estimate live here and not in the bloc, so a reload leaves them alone. `move` checks them, sends
 * the request, and then closes the page or shows an alert.
 */
#include "screens/tempo_time_sheets_screen/move_worklog/tempo_move_worklog_adapter.h"

#include "app_util/common_functions.h"
#include "app_util/duration_text.h"
#include "core/navigation/dialogs.h"
#include "core/navigation/navigator.h"
#include "core/navigation/toasts.h"
#include "network/extensions/issues/issues_api_calls.h"
#include "network/extensions/tempo/tempo_api_calls.h"
#include "screens/tempo_time_sheets_screen/log_time/tempo_worklog_body.h"
#include "screens/tempo_time_sheets_screen/move_worklog/tempo_move_body.h"
#include "screens/tempo_time_sheets_screen/move_worklog/tempo_move_worklog_bloc.h"
#include "screens/tempo_time_sheets_screen/pickers/picker_values.h"
#include "screens/tempo_time_sheets_screen/tempo_services.h"

#include <QLocale>

namespace {

// The texts are taken by value because the coroutine may still need them after the caller's
// temporaries are gone. `services` is a reference and has to outlive the dialog.
QCoro::Task<> moveAlert(TempoServices &services, QString key, QString english)
{
    co_await services.dialogs.alertDialog(services.translate(QStringLiteral("error"), QStringLiteral("Error")),
                                          services.translate(key, english), DialogButtons{QString(), QStringLiteral("ok")});
}

// True when Tempo moved it. Reaches only the services.
QCoro::Task<bool> sendMove(TempoServices &services, boost::json::object body, QString issueKey, QString issueId,
                           QString worklogId)
{
    // Entries from the picker's text search are built without an id, so the id is looked up by key
    // before the move.
    if (issueId.isEmpty()) {
        IssuesApiCalls issues(services.api);
        const auto found = co_await issues.getIssueId(issueKey);
        const auto *response = found ? std::get_if<ApiResponse>(&*found) : nullptr;
        // No answer, another status, missing JSON and a missing "id" all leave the id empty, and
        // the move is given up without being sent.
        issueId = response && response->statusCode == 200 && response->json ? picker_values::text(*response->json, "id")
                                                                            : QString();
        if (issueId.isEmpty())
            co_return false;
    }
    TempoApiCalls tempo(services.api, {services.currentUser, services.hosts});
    const TempoAnswer answer = co_await tempo.moveWorklog(std::move(body), issueId, worklogId);
    // Only status 200 counts as moved; the caller reports anything else as a failure.
    if (!answer || answer->statusCode != 200)
        co_return false;
    Toasts::Options options;
    options.length = Toasts::Length::Long;
    services.toasts.show(services.translate(QStringLiteral("worklogMovedSuccessfully"),
                                            QStringLiteral("Worklog moved successfully.")),
                         options);
    co_return true;
}

} // namespace

TempoMoveWorklogAdapter::TempoMoveWorklogAdapter(QObject *parent)
    : TempoFormAdapter(parent)
{
}

// Defined here, where the bloc's type is complete; the header only forward-declares it.
TempoMoveWorklogAdapter::~TempoMoveWorklogAdapter() = default;

void TempoMoveWorklogAdapter::start(TempoServices &services)
{
    // The services are borrowed, not owned. `move` and `back` use this pointer without a null
    // test, so neither may run before `start`.
    m_services = &services;
    m_bloc = makeBloc<TempoMoveWorklogBloc>(services);
    // Following comes before the first request, so that the states of that load reach the page.
    follow(*m_bloc, [this](const TempoMoveWorklogState &state) { return viewOf(state); });
    reload();
}

// The id is read at the time of the call, so the page must have set it by then. A repeated call is
// fine: the bloc drops the older load.
void TempoMoveWorklogAdapter::reload()
{
    m_bloc->add(RequestMoveWorkLog{m_worklogId});
}

// Besides building the view, this stores the loaded worklog for `move`. The other states carry
// only their name and leave the stored worklog as it was.
StateView TempoMoveWorklogAdapter::viewOf(const TempoMoveWorklogState &state)
{
    const auto *loaded = std::get_if<TempoMoveWorklogLoaded>(&state);
    if (!loaded)
        return {std::holds_alternative<TempoMoveWorklogError>(state) ? QStringLiteral("TempoMoveWorklogError")
                                                                      : QStringLiteral("TempoMoveWorklogInitial"),
                {}};
    m_worklog = loaded->worklog;
    const tempo_move_body::Sentence sentence = tempo_move_body::sentenceFor(m_languageCode);
    // The first ten characters are the day: "2024-03-05 10:15:00.000" is read as 2024-03-05. If
    // they are not a date, the page gets an empty text.
    const QDate started = QDate::fromString(loaded->worklog.started.value_or(QString()).left(10), QStringLiteral("yyyy-MM-dd"));
    const QLocale locale(CommonFunctions::localeCodeOf(m_languageCode));
    return {QStringLiteral("TempoMoveWorklogLoaded"),
            {{QStringLiteral("opening"), sentence.opening},
             {QStringLiteral("time"), tempo_move_body::timeText(loaded->worklog.timeSpentSeconds.value_or(0), m_languageCode)},
             {QStringLiteral("rest"), sentence.beforeKey + m_issueKey + sentence.afterKey},
             {QStringLiteral("date"), started.isValid() ? locale.toString(started, QStringLiteral("dd/MMM/yy")) : QString()},
             {QStringLiteral("description"), loaded->worklog.comment.value_or(QString())},
             {QStringLiteral("sections"), picker_values::sectionsView(loaded->filters, loaded->favoriteIssues)},
             {QStringLiteral("favoriteIssues"), loaded->favoriteIssues}}};
}

void TempoMoveWorklogAdapter::pickIssue(const QVariantMap &entry)
{
    // The whole entry is kept; `move` later reads its "key" and, if there is one, its "id".
    m_target = entry;
    Q_EMIT formChanged();
}

void TempoMoveWorklogAdapter::clearIssue()
{
    m_target.clear();
    Q_EMIT formChanged();
}

void TempoMoveWorklogAdapter::setRemainingEstimate(const QString &text)
{
    // The text is stored as typed. Trimming and checking wait until `move`, so half-typed input
    // raises no alert.
    m_remaining = text;
    Q_EMIT formChanged();
}

void TempoMoveWorklogAdapter::clearRemainingEstimate()
{
    m_remaining.reset();
    Q_EMIT formChanged();
}

void TempoMoveWorklogAdapter::move()
{
    // This stops a second move while one is under way, and any move before a worklog has been
    // loaded.
    if (m_saving || !m_worklog)
        return;
    const QString key = m_target.value(QStringLiteral("key")).toString();
    if (key.isEmpty()) {
        run(moveAlert(*m_services, QStringLiteral("pleaseChooseATicket"), QStringLiteral("Please choose an issue.")), [] {});
        return;
    }
    // Stays empty when nothing was typed, which makes the body fall back to the issue's own
    // estimate.
    std::optional<qint64> remaining;
    if (m_remaining && !m_remaining->isEmpty()) {
        const QString typed = tempo_worklog_body::trimmed(*m_remaining);
        if (!DurationText::isDurationText(typed)) {
            run(moveAlert(*m_services, QStringLiteral("invalidTimeSpentLogWorkWarning"), QStringLiteral("Invalid time spent")),
                [] {});
            return;
        }
        // The text is present, so this yields a value, and a typed zero is sent as 0 instead of
        // falling back.
        remaining = tempo_worklog_body::seconds(typed);
    }
    const std::optional<User> user = m_services->currentUser();
    const boost::json::object body = tempo_move_body::body(*m_worklog, remaining, user ? user->key.value_or(QString()) : QString());
    // Set before the request starts, so that a second tap already meets the guard above.
    m_saving = true;
    Q_EMIT formChanged();
    const QString worklogId = QString::number(m_worklog->tempoWorklogId.value_or(0));
    run(sendMove(*m_services, body, key, m_target.value(QStringLiteral("id")).toString(), worklogId), [this](bool moved) {
        // Cleared on success and failure alike. After a failure the target and the estimate are
        // still there, and the user can try again.
        m_saving = false;
        Q_EMIT formChanged();
        if (moved)
            m_services->navigator.pop();
        else
            run(moveAlert(*m_services, QStringLiteral("failedToMoveWorklog"), QStringLiteral("Failed to move worklog.")), [] {});
    });
}

void TempoMoveWorklogAdapter::back()
{
    m_services->navigator.pop();
}
