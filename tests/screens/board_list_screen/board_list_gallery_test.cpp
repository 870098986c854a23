/*
 * Walks one signed-in app through the looks of the board list and takes a shot at each stop, once
 * for each row of the mode table. A mode reaches the app in three steps: the window size in the
 * fixture's constructor, the theme in prepare(), the language in the test body after the sign-in.
 * QML warnings gather in one list, which shoot() hands to the shared check. The stops build on
 * each other: a held answer keeps the placeholders up for the first shot, and the type sheet is
 * popped before the page under it is used again.
 */
#include "screens/board_list_screen/view/boards_screen_adapter.h"
#include "screens/board_screen/bottom_sheets/board_card_actions.h"
#include "screens/home_screen/home_page.h"
#include "screens/home_screen/home_screen_bloc.h"

#include "app/localization/app_texts.h"
#include "app_util/common_functions.h"
#include "core/injections/component_scope.h"
#include "qml/app_flow_test.h"
#include "qml/shot_checks.h"
#include "support/fake_jira/fault.h"
#include "support/view_probes.h"

#include <QFont>
#include <QQuickItem>
#include <QQuickWindow>

#include <boost/json.hpp>

#include <gtest/gtest.h>

// The board list loading, empty and loaded, its type sheet, and a board card's action sheet,
// signed in to the fake Data Center site at phone, tablet and desktop sizes in both modes and
// right to left in Arabic; each shot through the shared checks. With TRELLIQ_SCREENSHOTS=DIR
// each is saved as DIR/boards_<case>_<mode>.png.
namespace {

using testing_support::waitUntil;

struct BoardsMode
{
    // Ends both the test's name and the shot's file name, so it must be unique in the table and
    // hold only letters, digits and underscores, as googletest demands of parameter names.
    const char *name;
    bool dark;
    QSize size;
    // Last and defaulted, so the left-to-right rows can leave it out.
    bool arabic = false;
};

class BoardListGallery : public AppFlowTest, public testing::WithParamInterface<BoardsMode>
{
protected:
    // googletest sets the parameter before it builds the fixture, so GetParam() is valid here and
    // the size is in place before SetUp runs.
    BoardListGallery() { windowSize = GetParam().size; }

    void prepare() override
    {
        scope->theme().setDark(GetParam().dark);
        // The shots depend on the theme, so the test does not go on until the theme reports the
        // mode asked for.
        ASSERT_TRUE(waitUntil([&] { return scope->theme().dark() == GetParam().dark; }));
        QObject::connect(&engine, &QQmlEngine::warnings, [this](const QList<QQmlError> &list) {
            for (const QQmlError &warning : list)
                warnings << warning.toString();
        });
    }

    void TearDown() override
    {
        // Undoes the switch to Arabic made in the test body, while the scope is still there to be
        // used.
        if (GetParam().arabic)
            scope->app->texts().setLanguage(QStringLiteral("en"), false);
        AppFlowTest::TearDown();
    }

    // A failed ASSERT inside a helper leaves only the helper, so callers wrap this in
    // ASSERT_NO_FATAL_FAILURE. The sheet shots pass overPage as false.
    void shoot(const char *name, bool overPage = true)
    {
        SCOPED_TRACE(name);
        QQuickWindow &window = *view->window();
        EXPECT_EQ(testing_support::missingGlyphs(window.contentItem()), QStringList());
        // For example, "loading" in the mode phone_dark gives boards_loading_phone_dark.png.
        const QString file = QStringLiteral("boards_%1_%2.png").arg(QLatin1String(name), QLatin1String(GetParam().name));
        // The point lies 4 pixels in from the bottom right corner, (371, 808) in a 375 by 812
        // window. It is left out when a sheet is over the page.
        testing_support::checkShot(window, file, GetParam().dark, warnings,
                                   overPage ? std::optional(QPoint(window.width() - 4, window.height() - 4)) : std::nullopt);
    }

    // The left edge in the window, or -1 for an item that is not shown, which fails the "right
    // half" checks instead of crashing them.
    double sceneX(const char *name) const
    {
        QQuickItem *item = shownItem(QString::fromLatin1(name));
        return item ? item->mapToScene(QPointF(0, 0)).x() : -1;
    }

    static model::IssuePtr card()
    {
        // The flag matters: the card's sheet is later expected to offer issueAction_removeFlag.
        boost::json::object fields{{"summary", "Card"},
                                   {"flagged", true},
                                   {"project", {{"id", "10000"}, {"key", "TRL"}}},
                                   {"issuetype", {{"id", "10001"}, {"name", "Story"}, {"subtask", false}}}};
        return model::Issue::fromJson(boost::json::object{{"id", "10001"}, {"key", "TRL-1"}, {"fields", std::move(fields)}});
    }

    QStringList warnings;
};

TEST_P(BoardListGallery, LoadingEmptyLoadedTheTypeSheetAndACardsActions)
{
    // Every board list load held until released: the first shows the placeholders.
    auto hold = std::make_shared<fake_jira::AnswerHold>();
    // Set before anything can ask for the boards. times(1) limits the hold to the first matching
    // request.
    site.addFault("GET", QStringLiteral("/rest/greenhopper/1.0/rapidviews/viewsData"), fake_jira::Fault::normal().heldBy(hold).times(1));
    ASSERT_NO_FATAL_FAILURE(signIn());
    ASSERT_TRUE(waitForItem(QStringLiteral("issueList")));
    if (GetParam().arabic)
        scope->app->texts().setLanguage(QStringLiteral("ar"), true);
    // Opens the list through the bloc, without the home sheet. In an Arabic mode the language is
    // already switched, so the first shot is in Arabic too.
    scope->components->get<HomeScreenBloc>().add(SetHomeScreen{HomePages::fresh(QStringLiteral("boards"))});
    ASSERT_TRUE(waitForItem(QStringLiteral("boardsLoading")));
    ASSERT_NO_FATAL_FAILURE(shoot("loading"));
    // Released only after the shot, as the answer replaces the placeholders.
    hold->release();
    ASSERT_TRUE(waitForItem(QStringLiteral("boardRow_all_0")));
    if (GetParam().arabic)
    {
        EXPECT_GT(sceneX("boardsTypeChip"), view->window()->width() / 2.0) << "the chip leads on the right";
        EXPECT_GT(sceneX("boardsTitle"), view->window()->width() / 2.0) << "so does the title";
    }
    // The list of all boards is headed larger than the recent ones.
    QQuickItem *allHeading = shownItem(QStringLiteral("boardsHeading_all"));
    QQuickItem *recentHeading = shownItem(QStringLiteral("boardsHeading_recent"));
    ASSERT_TRUE(allHeading && recentHeading);
    EXPECT_GT(allHeading->property("font").value<QFont>().pixelSize(),
              recentHeading->property("font").value<QFont>().pixelSize());
    ASSERT_NO_FATAL_FAILURE(shoot("loaded"));

    tap(QStringLiteral("boardsTypeChip"));
    ASSERT_TRUE(waitForItem(QStringLiteral("boardTypeCheck_1")));
    ASSERT_NO_FATAL_FAILURE(shoot("type_sheet", false));
    ASSERT_TRUE(scope->app->navigator().pop());
    // The next step types into the page below, so the sheet has to be gone and not merely closing.
    ASSERT_TRUE(waitUntil([&] { return !shownItem(QStringLiteral("filterBoardsSheet")); }));

    type(QStringLiteral("boardsSearch"), QStringLiteral("no such board"));
    ASSERT_TRUE(waitForItem(QStringLiteral("boardsEmpty")));
    // The typed text keeps clear of the cross at its trailing end, either way round.
    QQuickItem *search = shownItem(QStringLiteral("boardsSearch"));
    QQuickItem *clear = shownItem(QStringLiteral("boardsSearchClear"));
    ASSERT_TRUE(search && clear);
    // The paddings are those of the physical left and right sides, so this needs no case for
    // Arabic. A box from 16 to 316 with paddings 12 and 40 would leave 28 to 276 for the text.
    const QRectF textArea = QRectF(testing_support::sceneBox(*search)).adjusted(search->property("leftPadding").toReal(), 0,
                                                                         -search->property("rightPadding").toReal(), 0);
    EXPECT_FALSE(textArea.intersects(QRectF(testing_support::sceneBox(*clear))));
    // The room for the cross is kept at the trailing end alone.
    const qreal leading = search->property(GetParam().arabic ? "rightPadding" : "leftPadding").toReal();
    // In Arabic the text starts at the right, so the trailing side is the left one.
    const qreal trailing = search->property(GetParam().arabic ? "leftPadding" : "rightPadding").toReal();
    EXPECT_LT(leading, trailing);
    EXPECT_EQ(testing_support::sceneBox(*clear).center().x() > testing_support::sceneBox(*search).center().x(),
              !GetParam().arabic)
        << "the cross sits at the trailing end";
    ASSERT_NO_FATAL_FAILURE(shoot("empty"));

    // A board card's menu, as its three dots open it.
    BoardCardActionServices &actions = *scope->services.get<BoardCardActionServices>();
    model::Board board;
    board.id = 1;
    board.name = QStringLiteral("TRL board");
    // The task is kept and not awaited, so the test can go on while the menu is open.
    [[maybe_unused]] QCoro::Task<> menu = board_card_actions::showActions(actions, board, false, card());
    ASSERT_TRUE(waitUntil([&] { return scope->app->navigator().currentName() == CommonFunctions::issueActionsSheet; }));
    // The sheet can be the current route before its rows are shown, so the row is awaited as well.
    ASSERT_TRUE(waitForItem(QStringLiteral("issueAction_removeFlag")));
    ASSERT_NO_FATAL_FAILURE(shoot("card_actions", false));
    ASSERT_TRUE(scope->app->navigator().pop());
}

// Arabic runs once light on a phone and once dark on a tablet; the other sizes and modes run left
// to right.
INSTANTIATE_TEST_SUITE_P(Modes, BoardListGallery,
                         testing::Values(BoardsMode{"phone_light", false, {375, 812}}, BoardsMode{"phone_dark", true, {375, 812}},
                                         BoardsMode{"tablet_light", false, {820, 1180}},
                                         BoardsMode{"tablet_dark", true, {820, 1180}},
                                         BoardsMode{"desktop_light", false, {1280, 800}},
                                         BoardsMode{"desktop_dark", true, {1280, 800}},
                                         BoardsMode{"phone_arabic", false, {375, 812}, true},
                                         BoardsMode{"tablet_arabic_dark", true, {820, 1180}, true}),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
