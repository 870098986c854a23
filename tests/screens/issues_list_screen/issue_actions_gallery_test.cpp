#include "qml/app_flow_test.h"
#include "support/await.h"
#include "qml/shot_checks.h"
#include "qml/still_item.h"
#include "support/screenshots.h"

#include "core/navigation/navigator.h"
#include "screens/issue_picker/issue_picker_bloc.h"
#include "support/fake_jira/fault.h"
#include "support/fake_jira/issue_writes.h"
#include "support/fake_jira/seed_data.h"
#include "support/qml_warnings.h"

#include <boost/json.hpp>

#include <QQuickItem>
#include <QQuickWindow>

#include <optional>

#include <gtest/gtest.h>

// The issue's actions in the signed-in app against the fake Data Center site at phone and
// tablet sizes, light and dark: the card's action sheet, the assignee picker, the link screen
// with its link-type sheet and the issue picker, the history, the watchers, the status chip's
// transition picker, the details' action button with its menu and the remote link form, each
// with its own item shown, on the theme's colours and without QML warnings. With TRELLIQ_SCREENSHOTS=DIR each is also saved as
// DIR/issue_actions_<case>_<mode>.png.
namespace {


using testing_support::waitUntil;

struct ActionsMode
{
    const char *name;
    bool dark;
    QSize size;
};

class IssueActionsGallery : public testing_support::WithoutQmlWarnings<AppFlowTest>, public testing::WithParamInterface<ActionsMode>
{
protected:
    IssueActionsGallery() { windowSize = GetParam().size; }

    void prepare() override
    {
        QObject::connect(&engine, &QQmlEngine::warnings, [this](const QList<QQmlError> &list) {
            for (const QQmlError &warning : list)
                warnings << warning.toString();
        });
    }

    /// Signs in and waits for the list's cards on the theme of the mode.
    void start()
    {
        ASSERT_NO_FATAL_FAILURE(signIn());
        scope->theme().setDark(GetParam().dark);
        ASSERT_TRUE(waitUntil([&] { return scope->theme().dark() == GetParam().dark; }));
        ASSERT_TRUE(waitForItem(QStringLiteral("cardMenu")));
    }

    QString currentName() const { return scope->app->navigator().currentName(); }

    /// Opens the first card's action sheet, narrowed by `search` when given.
    void openSheet(const QString &search = {})
    {
        // A menu in the window, once its card stands still: the list may still be settling after
        // the sign-in, and it also makes cards below its edge.
        QQuickItem *menu = nullptr;
        testing_support::StillItem still;
        ASSERT_TRUE(waitUntil([&] { return (menu = topShownItem(QStringLiteral("cardMenu"))) && still.still(menu); }));
        tap(menu);
        ASSERT_TRUE(waitForItem(QStringLiteral("issueActionsSheet")));
        if (!search.isEmpty())
            type(QStringLiteral("issueActionsSearch"), search);
    }

    /// The sheet's entry, from a fresh sheet; waits until `screen` is on top.
    void openAction(const QString &search, const QString &entry, const QString &screen)
    {
        ASSERT_NO_FATAL_FAILURE(openSheet(search));
        tap(QStringLiteral("issueAction_") + entry);
        ASSERT_TRUE(waitUntil([&] { return currentName() == screen; })) << currentName().toStdString();
    }

    /// Closes what is on top and waits until `screen` is.
    void back(const QString &screen)
    {
        scope->app->navigator().pop();
        ASSERT_TRUE(waitUntil([&] { return currentName() == screen; })) << currentName().toStdString();
    }

    /// A change of the issue's priority by a colleague, kept in its changelog as Jira keeps it.
    void recordChange(const QString &key)
    {
        fake_jira::SeedData &seed = *site.seed();
        boost::json::object *issue = seed.issue(key);
        ASSERT_TRUE(issue) << key.toStdString();
        ASSERT_FALSE(seed.users.empty());
        fake_jira::IssueWrites writes(seed, seed.users.back().as_object(), site.now());
        const fake_jira::WriteOutcome outcome = writes.edit(*issue, boost::json::parse(R"({"fields":{"priority":{"name":"Low"}}})"));
        ASSERT_TRUE(outcome.ok()) << outcome.errorMessages.join(QLatin1Char(' ')).toStdString();
        ASSERT_TRUE(issue->contains("changelog"));
    }

    /// Grabs a shot once a frame shows `stateItem`, checks it and saves it. The colour inside
    /// the bottom left corner of `page` (the screen or sheet shown) is the theme's; without a
    /// page a dim covers the whole window.
    void shoot(const char *name, const QString &stateItem, const QString &page)
    {
        SCOPED_TRACE(name);
        ASSERT_TRUE(waitForItem(stateItem)) << stateItem.toStdString();
        std::optional<QPoint> corner;
        if (!page.isEmpty()) {
            ASSERT_TRUE(waitForItem(page)) << page.toStdString();
            QQuickItem *shown = shownItem(page);
            corner = shown->mapToScene(QPointF(4, shown->height() - 4)).toPoint();
        }
        const QString file = QStringLiteral("issue_actions_%1_%2.png").arg(QLatin1String(name), QLatin1String(GetParam().name));
        testing_support::checkShot(*view->window(), file, GetParam().dark, warnings, corner);
        warnings.clear();
    }

    QStringList warnings;
};

TEST_P(IssueActionsGallery, TheSheetAndTheScreensItOpens)
{
    ASSERT_NO_FATAL_FAILURE(start());
    ASSERT_NO_FATAL_FAILURE(openSheet());
    ASSERT_NO_FATAL_FAILURE(shoot("action_sheet", QStringLiteral("issueAction_assign"), QStringLiteral("issueActionsSheet")));
    ASSERT_NO_FATAL_FAILURE(back(QStringLiteral("home")));

    ASSERT_NO_FATAL_FAILURE(openAction(QStringLiteral("ASS"), QStringLiteral("assign"), QStringLiteral("assigneePicker")));
    ASSERT_NO_FATAL_FAILURE(shoot("assignee_picker", QStringLiteral("assignee_1"), QStringLiteral("assigneePicker")));
    ASSERT_NO_FATAL_FAILURE(back(QStringLiteral("home")));

    ASSERT_NO_FATAL_FAILURE(openAction(QStringLiteral("link"), QStringLiteral("linkIssue"), QStringLiteral("issueLinkScreen")));
    ASSERT_NO_FATAL_FAILURE(shoot("link_screen", QStringLiteral("issueLinkTypeCard"), QStringLiteral("issueLinkScreen")));
    // The card opens its sheet once the types are in.
    ASSERT_TRUE(waitUntil([&] {
        if (QQuickItem *card = shownItem(QStringLiteral("issueLinkTypeCard")))
            tap(card);
        return currentName() == QStringLiteral("issueLinkTypesSheet");
    }));
    ASSERT_NO_FATAL_FAILURE(shoot("link_types_sheet", QStringLiteral("issueLinkType_1"), QStringLiteral("issueLinkTypesSheet")));
    ASSERT_NO_FATAL_FAILURE(back(QStringLiteral("issueLinkScreen")));
    tap(QStringLiteral("issueLinkIssuesCard"));
    ASSERT_TRUE(waitUntil([&] { return currentName() == QStringLiteral("issuePickerBottomSheet"); }));
    ASSERT_NO_FATAL_FAILURE(shoot("issue_picker", QStringLiteral("issuePickerList"), QStringLiteral("issuePickerSheet")));
    // A search nothing matches: each section says so, the last filling the rest.
    type(QStringLiteral("issuePickerSearch"), QStringLiteral("zzzz"));
    scope->clock.advanceMs(IssuePickerBloc::searchPauseMs);
    ASSERT_NO_FATAL_FAILURE(shoot("issue_picker_no_issues", QStringLiteral("issuePickerNoIssues_1"), QStringLiteral("issuePickerSheet")));
    // While a search is on its way, the bars stand in for the answer.
    auto hold = std::make_shared<fake_jira::AnswerHold>();
    site.addFault("GET", QStringLiteral("/rest/api/2/issue/picker"), fake_jira::Fault::normal().heldBy(hold).times(1));
    shownItem(QStringLiteral("issuePickerSearch"))->setProperty("text", QString());
    type(QStringLiteral("issuePickerSearch"), QStringLiteral("zzz"));
    scope->clock.advanceMs(IssuePickerBloc::searchPauseMs);
    ASSERT_TRUE(waitUntil([&] { return hold->heldCount() == 1; }));
    ASSERT_NO_FATAL_FAILURE(shoot("issue_picker_loading", QStringLiteral("issuePickerLoading"), QStringLiteral("issuePickerSheet")));
    hold->release();
    ASSERT_TRUE(waitForItem(QStringLiteral("issuePickerNoIssues_1")));
    // A failed search says why, with Retry.
    site.addFault("GET", QStringLiteral("/rest/api/2/issue/picker"),
                  fake_jira::Fault::answer(fake_jira::FakeResponse::jiraError(500, QStringLiteral("Picker down"))).times(1));
    shownItem(QStringLiteral("issuePickerSearch"))->setProperty("text", QString());
    type(QStringLiteral("issuePickerSearch"), QStringLiteral("zzzzz"));
    scope->clock.advanceMs(IssuePickerBloc::searchPauseMs);
    ASSERT_NO_FATAL_FAILURE(shoot("issue_picker_failed", QStringLiteral("issuePickerRetry"), QStringLiteral("issuePickerSheet")));
    ASSERT_NO_FATAL_FAILURE(back(QStringLiteral("issueLinkScreen")));
    ASSERT_NO_FATAL_FAILURE(back(QStringLiteral("home")));

    // The card's issue gets a change in its history, then the history shows it.
    ASSERT_NO_FATAL_FAILURE(openAction(QStringLiteral("hist"), QStringLiteral("history"), QStringLiteral("historyScreen")));
    const QString key = scope->app->navigator().entries().last().arguments.value(QStringLiteral("issueKey")).toString();
    ASSERT_NO_FATAL_FAILURE(back(QStringLiteral("home")));
    ASSERT_NO_FATAL_FAILURE(recordChange(key));
    ASSERT_NO_FATAL_FAILURE(openAction(QStringLiteral("hist"), QStringLiteral("history"), QStringLiteral("historyScreen")));
    ASSERT_NO_FATAL_FAILURE(shoot("history", QStringLiteral("historyList"), QStringLiteral("historyScreen")));
    ASSERT_NO_FATAL_FAILURE(back(QStringLiteral("home")));

    ASSERT_NO_FATAL_FAILURE(openAction(QStringLiteral("watchers"), QStringLiteral("addWatchers"), QStringLiteral("watchersScreen")));
    ASSERT_NO_FATAL_FAILURE(shoot("watchers", QStringLiteral("watcherRow_0"), QStringLiteral("watchersScreen")));
    ASSERT_NO_FATAL_FAILURE(back(QStringLiteral("home")));

    // The card's status chip offers the issue's transitions.
    tap(topStillItem(QStringLiteral("cardStatus")));
    ASSERT_NO_FATAL_FAILURE(shoot("transition_picker", QStringLiteral("transition_0"), QStringLiteral("transitionPicker")));
    ASSERT_NO_FATAL_FAILURE(back(QStringLiteral("home")));
}

TEST_P(IssueActionsGallery, TheDetailsActionButtonAndTheRemoteLinkForm)
{
    ASSERT_NO_FATAL_FAILURE(start());
    // A phone opens the details from the card; a tablet shows them beside the list.
    const bool wide = Navigator::isTablet(GetParam().size);
    if (!wide) {
        ASSERT_TRUE(clickTopCard());
        ASSERT_TRUE(waitUntil([&] { return currentName() == QStringLiteral("issueDetails"); }));
    }
    const QString button = wide ? QStringLiteral("speedDialMenuButton") : QStringLiteral("speedDialButton");
    const QString more = wide ? QStringLiteral("speedDialMenu_more") : QStringLiteral("speedDial_more");
    ASSERT_TRUE(waitForItem(button)) << "the button shows once the issue is in";
    tap(button);
    // The phone's entries fan out over a dim that covers the whole window; the tablet's menu
    // leaves the title bar's corner in the theme's colour.
    ASSERT_NO_FATAL_FAILURE(shoot("action_button_menu", more, wide ? QStringLiteral("detailsToolBar") : QString()));
    // The tablet's menu scales in; a tap beside its entries would only close it.
    testing_support::StillItem still;
    ASSERT_TRUE(waitUntil([&] { return still.settled(shownItem(more)); }));
    tap(topStillItem(more));
    ASSERT_TRUE(waitForItem(QStringLiteral("issueActionsSheet")));
    type(QStringLiteral("issueActionsSearch"), QStringLiteral("remote"));
    tap(QStringLiteral("issueAction_addRemoteLink"));
    ASSERT_NO_FATAL_FAILURE(shoot("remote_link", QStringLiteral("remoteLinkUrl"), QStringLiteral("remoteLinkScreen")));
}

INSTANTIATE_TEST_SUITE_P(Modes, IssueActionsGallery,
                         testing::Values(ActionsMode{"phone_light", false, {375, 812}},
                                         ActionsMode{"phone_dark", true, {375, 812}},
                                         ActionsMode{"tablet_light", false, {820, 1180}},
                                         ActionsMode{"tablet_dark", true, {820, 1180}},
                                         ActionsMode{"desktop_light", false, {1280, 800}},
                                         ActionsMode{"desktop_dark", true, {1280, 800}}),
                         [](const testing::TestParamInfo<ActionsMode> &info) { return std::string(info.param.name); });

} // namespace
