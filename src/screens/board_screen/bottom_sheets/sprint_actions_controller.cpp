/*
 * Runs the actions sheet of one sprint: the board and sprint come in as properties, start() hands
 * in the services, and run() calls the method named by the chosen row. Starting, editing and
 * deleting go on in the coroutines at the top, which take the services and copies of the values
 * instead of the controller, and which can make the backlog load again. m_busy marks an open
 * delete and m_closed a sheet already popped; each action returns at once when either is set.
 */
#include "screens/board_screen/bottom_sheets/sprint_actions_controller.h"

#include "core/injections/engine_scope.h"
#include "core/injections/get_it.h"
#include "core/navigation/dialogs.h"
#include "core/navigation/navigator.h"
#include "core/navigation/toasts.h"
#include "network/app_service/api_service.h"
#include "network/extensions/json_body.h"
#include "network/extensions/sprints/sprints_api_calls.h"
#include "screens/board_screen/backlog_boards/backlog_screen_services.h"
#include "screens/board_screen/backlog_boards/bloc/backlog_board_bloc.h"
#include "screens/board_screen/backlog_boards/loading_indicator_scope.h"
#include "screens/board_screen/backlog_boards/sprint_form/sprint_form_rules.h"
#include "screens/board_screen/bottom_sheets/sprint_sheets.h"
#include "screens/issues_list_screen/issue_list_screens.h"

#include <QQmlEngine>

#include <boost/json.hpp>

namespace {

namespace json = boost::json;

// The toasts of a start and a delete: long, one second.
Toasts::Options sprintToast(Toasts::Kind kind)
{
    Toasts::Options options;
    options.kind = kind;
    options.length = Toasts::Length::Long;
    options.seconds = 1;
    return options;
}

// Jira's "errorMessages" of an answer, joined by ", "; empty when it has none.
QString errorMessagesOf(const ApiResponse &response)
{
    const json::value body = response.bodyValue();
    const json::value *messages = JsonBody::member(body, "errorMessages");
    if (!messages || !messages->is_array())
        return QString();
    QStringList texts;
    for (const auto &message : messages->get_array())
        texts << JsonBody::text(message);
    return texts.join(QStringLiteral(", "));
}

// The text shown for a refused start: Jira's own messages, taken from the answer itself or from
// the one a failure carries. A failure without an answer, or an answer without messages, gives
// "Error occurred".
QString refusalOf(const SprintsApiCalls::StartOutcome &outcome)
{
    QString messages;
    if (const auto *response = std::get_if<ApiResponse>(&outcome.response))
        messages = errorMessagesOf(*response);
    else if (const auto *failure = std::get_if<ApiFailure>(&outcome.response); failure && failure->response)
        messages = errorMessagesOf(*failure->response);
    return messages.isEmpty() ? QStringLiteral("Error occurred") : messages;
}

model::Board boardOf(int id, const QString &name)
{
    model::Board board;
    board.id = id;
    board.name = name;
    return board;
}

// The start after the form in start mode; reaches only the services: the sheet has closed.
QCoro::Task<> startAfterForm(BacklogScreenServices &services, model::Board board, QString sprintId, QVariantMap form)
{
    const QVariant result = co_await services.navigator.openScreen(sprint_sheets::editSprintForm, form);
    // A form that returns nothing ends the action here: no request, no reload and no toast.
    if (!result.isValid() || result.toMap().isEmpty())
        co_return;
    const QVariantMap saved = result.toMap();
    const auto text = [&saved](const char *key) { return saved.value(QLatin1String(key)).toString(); };
    QString message;
    bool started = false;
    {
        // The block ends the indicator's scope before the reload and the toast below, also when
        // the call throws.
        LoadingIndicatorScope indicator(services.navigator);
        try {
            SprintsApiCalls calls(services.api, services.zone());
            const auto outcome = co_await calls.startSprint(sprintId, text("endDate"), text("name"), text("startDate"),
                                                            text("goal"));
            started = outcome.success;
            message = started ? services.translate(QStringLiteral("sprintHasStarted"), QStringLiteral("Sprint has started !"))
                              : refusalOf(outcome);
        } catch (const std::exception &error) {
            message = QStringLiteral("Error, ") + QString::fromUtf8(error.what());
        }
    }
    // Only a start that succeeded loads the backlog again; a refusal or an exception gets just the
    // error toast.
    if (started)
        services.backlog.add(GetBacklogBoardData{board});
    services.toasts.show(message, sprintToast(started ? Toasts::Kind::Success : Toasts::Kind::Error));
}

// The form's result is not read, so the backlog loads again whether or not something was saved.
QCoro::Task<> editThenReload(BacklogScreenServices &services, model::Board board, QVariantMap form)
{
    co_await services.navigator.openScreen(sprint_sheets::editSprintForm, form);
    services.backlog.add(GetBacklogBoardData{board});
}

// True when the user confirmed, whatever the delete did.
QCoro::Task<bool> confirmAndDelete(BacklogScreenServices &services, model::Board board, QString sprintId)
{
    const auto answer = co_await services.dialogs.alertDialog(
        services.translate(QStringLiteral("deleteSprint"), QStringLiteral("Delete Sprint")),
        services.translate(QStringLiteral("deleteSprintConfirmation"),
                           QStringLiteral("Are you sure you want to delete this sprint?")),
        DialogButtons{QStringLiteral("no"), QStringLiteral("yes")});
    // Any answer but a confirmation returns false, which leaves the sheet open for another action.
    if (answer != Dialogs::Answer::Submitted)
        co_return false;
    std::optional<QString> failure;
    {
        LoadingIndicatorScope indicator(services.navigator);
        try {
            SprintsApiCalls calls(services.api, services.zone());
            const auto deleted = co_await calls.deleteSprint(sprintId);
            // The outcome is optional: an empty one and false both count as a failure, only true
            // as deleted.
            if (deleted != std::optional<bool>(true))
                failure = QStringLiteral("The sprint was not deleted");
        } catch (const std::exception &error) {
            failure = QString::fromUtf8(error.what());
        }
    }
    if (failure)
        services.toasts.show(QStringLiteral("Error, ") + *failure, sprintToast(Toasts::Kind::Error));
    else
        services.backlog.add(GetBacklogBoardData{board});
    co_return true;
}

} // namespace

SprintActionsController::SprintActionsController(QObject *parent)
    : QObject(parent)
{
}

// QML calls this once the initial properties are set. The services come from the engine's scope;
// without an engine, start() has to be called with them before any action, since the actions work
// through m_services.
void SprintActionsController::componentComplete()
{
    if (QQmlEngine *engine = qmlEngine(this))
        start(*scopeOf(engine).get<BacklogScreenServices>());
}

void SprintActionsController::start(BacklogScreenServices &services)
{
    m_services = &services;
    Q_EMIT changed();
}

// Each "action" must be the exact name of an invokable method without parameters, because run()
// calls it by that name; renaming a method means changing its row too. Before start() the titles
// are the English fallbacks, and its signal makes them be read again translated.
QVariantList SprintActionsController::rows() const
{
    const auto row = [this](const char *action, const char *key, const char *fallback) {
        const QString english = QString::fromUtf8(fallback);
        return QVariantMap{{QStringLiteral("action"), QString::fromUtf8(action)},
                           {QStringLiteral("title"), m_services ? m_services->translate(QString::fromUtf8(key), english) : english}};
    };
    return {row("viewIssues", "viewSprintInIssuesList", "View Sprint in issues list"),
            row("startSprint", "startSprint", "Start Sprint"),
            row("editSprint", "editSprint", "Edit sprint"),
            row("deleteSprint", "deleteSprint", "Delete Sprint"),
            row("copyJql", "copySprintJQL", "Copy sprint JQL"),
            row("showQrCode", "generateQrCode", "")};
}

void SprintActionsController::run(const QString &action)
{
    // Qt looks the name up at run time; one that matches no invokable method calls nothing.
    QMetaObject::invokeMethod(this, action.toUtf8().constData());
}

void SprintActionsController::close()
{
    if (m_closed)
        return;
    // Set before the pop, so that a second call returns above and does not also take off the
    // screen under the sheet.
    m_closed = true;
    m_services->navigator.pop();
}

QVariantMap SprintActionsController::formArguments(bool isStartSprint) const
{
    return {{QStringLiteral("sprintId"), QString::number(m_sprintId)},
            {QStringLiteral("sprintName"), m_sprintName},
            {QStringLiteral("sprintGoal"), m_sprintGoal},
            {QStringLiteral("sprintStartDate"), m_sprintStartDate},
            {QStringLiteral("sprintEndDate"), m_sprintEndDate},
            {QStringLiteral("isStartSprint"), isStartSprint}};
}

void SprintActionsController::viewIssues()
{
    if (m_busy || m_closed)
        return;
    // The sheet goes first: a pop after the push would remove the new list instead.
    close();
    Navigator &navigator = m_services->navigator;
    navigator.push(issue_list_screens::listScreenFor(navigator),
                   {{QStringLiteral("title"), m_sprintName}, {QStringLiteral("jql"), sprint_form::sprintJql(m_sprintId)}});
}

void SprintActionsController::startSprint()
{
    if (m_busy || m_closed)
        return;
    close();
    // The board, id and form values are built here from the controller's fields, and the coroutine
    // keeps its own copies, so it can go on without the sheet. Its end needs no callback because
    // the sheet is already closed.
    m_tasks.run(startAfterForm(*m_services, boardOf(m_boardId, m_boardName), QString::number(m_sprintId),
                               formArguments(true)),
                [] {});
}

void SprintActionsController::editSprint()
{
    if (m_busy || m_closed)
        return;
    close();
    m_tasks.run(editThenReload(*m_services, boardOf(m_boardId, m_boardName), formArguments(false)), [] {});
}

void SprintActionsController::deleteSprint()
{
    // One delete at a time: the confirmation or the request of the first is still open.
    if (m_busy || m_closed)
        return;
    // Stays set through the confirmation and the request, so the other actions do nothing
    // meanwhile; the signal lets the sheet turn its rows off.
    m_busy = true;
    Q_EMIT changed();
    m_tasks.run(confirmAndDelete(*m_services, boardOf(m_boardId, m_boardName), QString::number(m_sprintId)),
                [this](bool confirmed) {
                    m_busy = false;
                    Q_EMIT changed();
                    // Declining keeps the sheet open with its rows working again; a confirmed
                    // delete closes it even when the request failed.
                    if (confirmed)
                        close();
                });
}

void SprintActionsController::copyJql()
{
    if (m_busy || m_closed)
        return;
    m_services->copyToClipboard(sprint_form::sprintJql(m_sprintId));
    close();
    m_services->toasts.show(m_services->translate(QStringLiteral("sprintJQLCopiedToClipboard"),
                                                  QStringLiteral("Sprint JQL is copied to clipboard.")),
                            Toasts::Kind::Success);
}

// Unlike viewIssues(), this leaves the sheet open: the new screen is pushed on top of it, and
// m_closed stays false so that the rows still work after returning.
void SprintActionsController::showQrCode()
{
    if (m_busy || m_closed)
        return;
    m_services->navigator.push(QStringLiteral("shakeFeedback"),
                               {{QStringLiteral("link"), sprint_form::sprintIssuesLink(m_services->baseUrl(), m_sprintId)},
                                {QStringLiteral("name"), m_sprintName}});
}
