/*
 * Checks the entries of a new sprint, sends them, and turns the answer into closing the form or an
 * alert. send() runs the shared rules first, marks the form as saving and starts createOnServer()
 * with copies of the entries. That coroutine catches standard exceptions and reports them as an
 * Outcome, which finish() receives on the form. Only the two outcomes in which the sprint exists
 * close the form.
 */
#include "screens/board_screen/backlog_boards/sprint_form/create_sprint_controller.h"

#include "core/navigation/navigator.h"
#include "network/app_service/api_service.h"
#include "network/extensions/sprints/sprints_api_calls.h"
#include "screens/board_screen/backlog_boards/backlog_screen_services.h"
#include "screens/board_screen/backlog_boards/loading_indicator_scope.h"
#include "screens/board_screen/backlog_boards/sprint_form/sprint_form_rules.h"

namespace {

using CreateOutcome = CreateSprintController::Outcome;

// Copies of the form's texts, owned by the coroutine, so that later edits in the form do not
// change a request under way.
struct CreateEntries
{
    QString boardId;
    QString name;
    QString goal;
    QString startDate;
    QString endDate;
};

// Reaches only the services, so that it may end after the form has gone.
QCoro::Task<CreateOutcome> createOnServer(BacklogScreenServices &services, CreateEntries entries)
{
    // As a local of the coroutine it is destroyed before the coroutine hands over its result, so
    // the indicator is gone by the time finish() pops the form.
    LoadingIndicatorScope indicator(services.navigator);
    const EnvironmentType environment = services.api.currentEnvironment();
    try {
        // The date conversion sits inside the try as well, so an exception from it ends as a
        // failed outcome with its text.
        const SprintDateFormat dates(services.zone());
        const QString start = dates.toPlainText(entries.startDate, environment);
        const QString end = dates.toPlainText(entries.endDate, environment);
        SprintsApiCalls calls(services.api, services.zone());
        // The end date goes second and the start date last. All five arguments are texts, so the
        // compiler would not notice a swap.
        const auto creation = co_await calls.setSprint(entries.boardId, end, entries.goal, entries.name, start);
        if (!creation.created)
            co_return CreateOutcome{CreateOutcome::Kind::refused, QStringLiteral("The server refused the sprint")};
        if (creation.datesFailure)
            co_return CreateOutcome{CreateOutcome::Kind::createdWithoutDates, *creation.datesFailure};
        co_return CreateOutcome{CreateOutcome::Kind::created, QString()};
    } catch (const std::exception &error) {
        co_return CreateOutcome{CreateOutcome::Kind::failed, QString::fromUtf8(error.what())};
    }
}

} // namespace

CreateSprintController::CreateSprintController(QObject *parent)
    : SprintFormController(parent)
{
}

CreateSprintController::CreateSprintController(QString boardId, QObject *parent)
    : SprintFormController(parent)
    , m_boardId(std::move(boardId))
{
}

QString CreateSprintController::title() const
{
    return translate(QStringLiteral("createSprint"), QStringLiteral("Create sprint"));
}

QString CreateSprintController::actionText() const
{
    return translate(QStringLiteral("create"), QStringLiteral("Create"));
}

void CreateSprintController::send()
{
    // Checked before m_saving is set, so a refused entry leaves the form ready for another try.
    const auto refusal = sprint_form::checkCreate(m_name, m_startDate, m_endDate, dates(), environment());
    if (refusal != sprint_form::Refusal::none) {
        alert(sprint_form::refusalMessage(refusal, m_services->translate));
        return;
    }
    // Set before the task starts: should the task end at once, finishSaving() must come after this
    // to clear it.
    m_saving = true;
    Q_EMIT changed();
    m_tasks.run(createOnServer(*m_services, {m_boardId, m_name, m_goal, m_startDate, m_endDate}),
                [this](const Outcome &outcome) { finish(outcome); });
}

void CreateSprintController::finish(const Outcome &outcome)
{
    finishSaving();
    switch (outcome.kind) {
    case Outcome::Kind::created:
        m_services->navigator.pop();
        return;
    case Outcome::Kind::createdWithoutDates:
        // The sprint stands: a second save would make another one.
        m_services->navigator.pop();
        alert(QStringLiteral("The sprint was created, but its dates were not saved: ") + outcome.text);
        return;
    case Outcome::Kind::refused:
    case Outcome::Kind::failed:
        alert(QStringLiteral("Error, Please try again, \n ") + outcome.text);
        return;
    }
}
