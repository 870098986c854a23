/*
 * Edits a sprint's entries and either saves them or, in start mode, only hands them back to
 * whoever opened the form. fill() turns the given values into the form's entries, and send()
 * checks them by the rules of the mode. An ordinary edit then goes through updateOnServer(), while
 * start mode goes straight to finish() without a request. Both ways close the form with the same
 * map of entries, so the opener reads one kind of result.
 */
#include "screens/board_screen/backlog_boards/sprint_form/edit_sprint_controller.h"

#include "core/navigation/navigator.h"
#include "network/app_service/api_service.h"
#include "network/extensions/sprints/sprints_api_calls.h"
#include "screens/board_screen/backlog_boards/backlog_screen_services.h"
#include "screens/board_screen/backlog_boards/loading_indicator_scope.h"
#include "screens/board_screen/backlog_boards/sprint_form/sprint_form_rules.h"

#include <QDebug>
#include <QVariantMap>

namespace {

// Reaches only the services, so that it may end after the form has gone.
QCoro::Task<EditSprintController::Outcome> updateOnServer(BacklogScreenServices &services, EditSprintController::Sprint entries)
{
    // Destroyed before the coroutine hands over its outcome, so the pop in finish() meets the form
    // and not the indicator.
    LoadingIndicatorScope indicator(services.navigator);
    try {
        SprintsApiCalls calls(services.api, services.zone());
        // The end date goes second and the start date last, unlike the order of the Sprint struct.
        const auto changed = co_await calls.updateSprint(entries.id, entries.endDate, entries.goal, entries.name,
                                                         entries.startDate);
        // Only a true answer counts as saved; both false and an empty optional become refused.
        co_return changed == std::optional<bool>(true) ? EditSprintController::Outcome::saved : EditSprintController::Outcome::refused;
    } catch (const std::exception &error) {
        // The error's text goes to the log alone, since the outcome carries no text and the alert
        // in finish() is the same for refused and failed.
        qDebug() << "The sprint was not changed:" << error.what();
        co_return EditSprintController::Outcome::failed;
    }
}

} // namespace

EditSprintController::EditSprintController(QObject *parent)
    : SprintFormController(parent)
{
}

EditSprintController::EditSprintController(const Sprint &sprint, bool isStartSprint, QObject *parent)
    : SprintFormController(parent)
    , m_sprintId(sprint.id)
    , m_givenName(sprint.name)
    , m_givenGoal(sprint.goal)
    , m_givenStart(sprint.startDate)
    , m_givenEnd(sprint.endDate)
    , m_isStartSprint(isStartSprint)
{
}

QString EditSprintController::title() const
{
    return m_isStartSprint ? translate(QStringLiteral("startSprint"), QStringLiteral("Start Sprint"))
                           : translate(QStringLiteral("editSprint"), QStringLiteral("Edit Sprint"));
}

QString EditSprintController::actionText() const
{
    return m_isStartSprint ? translate(QStringLiteral("start"), QStringLiteral("Start"))
                           : translate(QStringLiteral("update"), QStringLiteral("Update"));
}

// Runs from start(), when the services are set, which the date conversion needs. The given values
// stay apart from the entries, so typing in the form does not alter the properties the view has
// set.
void EditSprintController::fill()
{
    m_name = m_givenName;
    m_goal = m_givenGoal;
    // The sprint holds the server's ISO dates; the form, its pickers and the start read the
    // site's form.
    const SprintDateFormat format = dates();
    m_startDate = format.toSiteForm(m_givenStart, environment());
    m_endDate = format.toSiteForm(m_givenEnd, environment());
}

void EditSprintController::send()
{
    // The mode is passed along because start mode needs both dates.
    const auto refusal = sprint_form::checkEdit(m_isStartSprint, m_startDate, m_endDate, dates(), environment());
    if (refusal != sprint_form::Refusal::none) {
        alert(sprint_form::refusalMessage(refusal, m_services->translate));
        return;
    }
    if (m_isStartSprint) {
        // The start sends the name, goal and dates itself: a refused start keeps none of them.
        finish(Outcome::saved);
        return;
    }
    // Set before the task starts, so that finishSaving() clears it even if the task ends at once.
    m_saving = true;
    Q_EMIT changed();
    m_tasks.run(updateOnServer(*m_services, {m_sprintId, m_name, m_goal, m_startDate, m_endDate}),
                [this](Outcome outcome) { finish(outcome); });
}

void EditSprintController::finish(Outcome outcome)
{
    finishSaving();
    if (outcome == Outcome::saved) {
        // The dates go back in the site's form, as the entries hold them, not as the ISO texts the
        // form was given.
        m_services->navigator.pop(QVariantMap{{QStringLiteral("endDate"), m_endDate},
                                              {QStringLiteral("name"), m_name},
                                              {QStringLiteral("startDate"), m_startDate},
                                              {QStringLiteral("goal"), m_goal}});
        return;
    }
    alert(QStringLiteral("Error, Please try again"));
}
