/*
 * Turns a menu entry into an action on the issue that the details bloc has loaded. choose() and
 * attachFiles() both lead to act(), which sends "ai" to the chat and the other entries through the
 * issue card's action code, then routes the resulting events back to the details. Both paths run
 * in m_tasks and look the bloc up again when they finish, because the details may have changed in
 * the meantime. Nothing happens while no issue is loaded.
 */
#include "screens/issue_details_screen/view/speed_dial/details_speed_dial_actions.h"

#include "app_util/common_functions.h"
#include "core/injections/engine_scope.h"
#include "core/injections/get_it.h"
#include "core/navigation/navigator.h"
#include "screens/issue_details_screen/details/issue_details_screen_bloc.h"
#include "screens/issue_details_screen/view/issue_details_adapter.h"
#include "screens/issue_details_screen/view/speed_dial/menu_placement.h"
#include "screens/issues_list_screen/issue_card_actions.h"

#include <QQmlEngine>

#include <boost/json.hpp>

DetailsSpeedDialActions::DetailsSpeedDialActions(QObject *parent)
    : QObject(parent)
{
}

DetailsSpeedDialActions::DetailsSpeedDialActions(IssueActionServices &services, IssueDetailsAdapter &details, QObject *parent)
    : QObject(parent)
    , m_services(&services)
    , m_details(&details)
{
}

// Only a raw pointer is kept, so the engine's scope must keep the services alive. Without an
// engine m_services stays as the constructor left it, and act() returns early when it is null.
void DetailsSpeedDialActions::componentComplete()
{
    if (QQmlEngine *engine = qmlEngine(this))
        m_services = scopeOf(engine).get<IssueActionServices>().get();
}

void DetailsSpeedDialActions::choose(const QString &entry)
{
    act(entry, {});
}

void DetailsSpeedDialActions::attachFiles(const QStringList &files)
{
    act(QStringLiteral("attach"), files);
}

// For a 400 by 800 overlay, a tap at (300, 750) and a 200 by 300 menu, the menu grows left to x =
// 100; its bottom would be at 1050, so y moves up to 800 - 8 - 300 = 492.
QPointF DetailsSpeedDialActions::menuAt(const QSizeF &overlay, const QPointF &tap, const QSizeF &menu, bool rightToLeft) const
{
    return menu_placement::at(overlay, tap, menu, rightToLeft);
}

// `files` is empty for anything but attachFiles().
void DetailsSpeedDialActions::act(const QString &entry, const QStringList &files)
{
    IssueDetailsScreenBloc *bloc = m_details ? m_details->bloc() : nullptr;
    // Points into the bloc's current state, which can be replaced while a task waits. What the
    // task needs is therefore copied out of it first.
    const auto *loaded = bloc ? std::get_if<issue_details::IssueDetailsLoaded>(&bloc->state()) : nullptr;
    if (!loaded || !loaded->issue || !m_services)
        return;
    const model::IssuePtr issue = loaded->issue;
    if (entry == u"ai") {
        openChat(*loaded);
        return;
    }
    // Logged before the action runs, so an attachment that is abandoned later counts too.
    if (entry == u"attach" && m_details)
        m_details->logAttachmentFab();
    // The menu's own entries are the sheet's entries of the same name.
    QString action = entry;
    // Only the spelling differs here; an entry such as "share" passes through unchanged.
    if (entry == u"logWork")
        action = QStringLiteral("logwork");
    // Captures nothing and takes its values as parameters: a coroutine's parameters are copied
    // into its frame, while a lambda's captures would be gone with the lambda when act() returns.
    const auto carryOut = [](IssueActionServices &services, QString action, QStringList files, model::IssuePtr issue,
                             std::shared_ptr<const model::IssuesDetailsResponse> details) -> QCoro::Task<IssueActionOutcome> {
        // Shaped like the action sheet's own answer, so both can go to the same handler:
        // attachFiles() with one file gives "result" = "attach" and "files" with that file.
        QVariantMap chosen{{QStringLiteral("result"), action}};
        if (!files.isEmpty())
            chosen.insert(QStringLiteral("files"), files);
        // The sheet's choice replaces the whole map, so the action carried out is the one picked
        // there, not "more".
        if (action == u"more")
            chosen = co_await issue_card_actions::singleIssueCardActionsBottomSheet(services, issue);
        co_return co_await issue_card_actions::hanldeIssueAction(services, chosen, issue, std::move(details));
    };
    m_tasks.run(carryOut(*m_services, action, files, issue, loaded->issueDetailResponse), [this, issue](const IssueActionOutcome &outcome) {
        // Looked up again after the wait; without a bloc there is nowhere to deliver the outcome
        // and it is dropped.
        IssueDetailsScreenBloc *details = m_details ? m_details->bloc() : nullptr;
        if (!details)
            return;
        IssueActionTarget target;
        target.toDetails = [details](issue_details::IssueDetailsScreenEvent event) { details->add(std::move(event)); };
        // The list the details belong to deletes the issue.
        target.toList = [this, issue](const IssuesEvent &event) {
            if (std::holds_alternative<DeleteIssue>(event) && m_details)
                m_details->leaveDeleted(issue);
        };
        issue_card_actions::applyIssueAction(outcome, issue, target);
    });
}

// `loaded` is a reference into the bloc's state, so it is read in full before the chat opens, and
// the callback holds its own copy of the issue.
void DetailsSpeedDialActions::openChat(const issue_details::IssueDetailsLoaded &loaded)
{
    std::optional<QString> description;
    if (loaded.issueDetailResponse && loaded.issueDetailResponse->fields) {
        const boost::json::value *value = loaded.issueDetailResponse->fields->if_contains("description");
        // A description that is missing, null or a structured document leaves the optional unset,
        // which differs from an empty text.
        if (value && value->is_string())
            description = QString::fromStdString(std::string(value->get_string()));
    }
    const QString issueData =
        loaded.issue->fields ? CommonFunctions::chatIssueData(boost::json::value(loaded.issue->fields->toJson())) : QString();
    const QVariantMap arguments = CommonFunctions::chatAIArguments(loaded.issue->key.value_or(QString()),
                                                                   loaded.isServiceDesk, description, issueData);
    // What the chat wrote into the issue shows once its sheet has closed.
    m_tasks.run(CommonFunctions::chatAIScreen(m_services->navigator, arguments), [this, issue = loaded.issue](const QVariant &) {
        if (IssueDetailsScreenBloc *details = m_details ? m_details->bloc() : nullptr)
            details->add(issue_details::LoadDetails{issue, true});
    });
}
