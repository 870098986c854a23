#include "screens/board_list_screen/bloc/board_list_bloc.h"
#include "screens/home_screen/home_screen_bloc.h"

#include "core/injections/component_scope.h"
#include "qml/app_flow_test.h"
#include "support/await.h"

#include <QQuickItem>

#include <boost/json.hpp>

#include <gtest/gtest.h>

namespace {

using testing_support::waitUntil;

// A person signs in to the fake Data Center site, opens the board list from the home sheet,
// narrows it by type and by name, and picks a board: the active board opens as the Home page.
class BoardListFlowTest : public AppFlowTest
{
protected:
    BoardListFlowTest() { windowSize = QSize(400, 800); }

    /// The Home page the shell shows.
    HomePage homePage()
    {
        const auto *loaded = std::get_if<HomeScreenLoadedState>(&scope->components->get<HomeScreenBloc>().state());
        return loaded ? loaded->page : HomePage{};
    }

    QString rowTitle(const QString &row) const
    {
        QQuickItem *item = shownItem(row);
        return item ? item->property("text").toString() : QString();
    }

    void openBoardsFromTheHomeSheet()
    {
        tap(QStringLiteral("barItem0"));
        ASSERT_TRUE(waitForItem(QStringLiteral("homeChoice0")));
        QQuickItem *boards = nullptr;
        for (int row = 0; QQuickItem *choice = shownItem(QStringLiteral("homeChoice%1").arg(row)); ++row)
            if (choice->property("text").toString() == QStringLiteral("Boards"))
                boards = choice;
        ASSERT_TRUE(boards) << "the sheet offers the board list";
        // The row's own click: the sheet may still be sliding up under a mouse.
        ASSERT_TRUE(QMetaObject::invokeMethod(boards, "clicked"));
        ASSERT_TRUE(waitForItem(QStringLiteral("boardRow_all_0")));
    }
};

TEST_F(BoardListFlowTest, FromTheHomeSheetThroughTheTypeSheetAndTheSearchToAPickedBoard)
{
    ASSERT_NO_FATAL_FAILURE(signIn());
    ASSERT_TRUE(waitForItem(QStringLiteral("issueList")));
    ASSERT_NO_FATAL_FAILURE(openBoardsFromTheHomeSheet());
    EXPECT_EQ(homePage().screen, QStringLiteral("boards"));
    EXPECT_EQ(rowTitle(QStringLiteral("boardRow_recent_0")), QStringLiteral("TRL board"));
    EXPECT_EQ(rowTitle(QStringLiteral("boardRow_all_6")), QStringLiteral("Ops flow"));
    EXPECT_TRUE(shownItem(QStringLiteral("boardsHeading_recent")));

    // The type sheet: scrum off hides the scrum boards at once, the sheet stays open.
    tap(QStringLiteral("boardsTypeChip"));
    ASSERT_TRUE(waitForItem(QStringLiteral("boardTypeCheck_1")));
    EXPECT_EQ(shownItem(QStringLiteral("boardTypeCheck_0"))->property("text").toString(), QStringLiteral("KANBAN"));
    tap(QStringLiteral("boardTypeCheck_1"));
    ASSERT_TRUE(waitUntil([&] { return rowTitle(QStringLiteral("boardRow_all_0")) == QStringLiteral("Support flow"); }));
    EXPECT_TRUE(shownItem(QStringLiteral("filterBoardsSheet")));
    tap(QStringLiteral("boardTypeCheck_1"));
    ASSERT_TRUE(waitUntil([&] { return rowTitle(QStringLiteral("boardRow_all_0")) == QStringLiteral("TRL board"); }));
    ASSERT_TRUE(scope->app->navigator().pop());
    ASSERT_TRUE(waitUntil([&] { return !shownItem(QStringLiteral("filterBoardsSheet")); }));

    // Typed into the search: only the matching boards; the cross empties it.
    type(QStringLiteral("boardsSearch"), QStringLiteral("desk"));
    ASSERT_TRUE(waitUntil([&] { return rowTitle(QStringLiteral("boardRow_all_0")) == QStringLiteral("Desk flow"); }));
    EXPECT_FALSE(shownItem(QStringLiteral("boardsHeading_recent")));
    EXPECT_FALSE(shownItem(QStringLiteral("boardRow_all_2")));
    tap(QStringLiteral("boardsSearchClear"));
    ASSERT_TRUE(waitForItem(QStringLiteral("boardRow_recent_0")));
    type(QStringLiteral("boardsSearch"), QStringLiteral("trl"));
    ASSERT_TRUE(waitUntil([&] { return !shownItem(QStringLiteral("boardRow_all_1")); }));

    // The pick: the field is emptied and the active board is the Home page.
    tap(QStringLiteral("boardRow_all_0"));
    ASSERT_TRUE(waitUntil([&] { return homePage().screen == QStringLiteral("boardView"); }));
    const QVariantMap arguments = homePage().arguments;
    EXPECT_EQ(arguments.value(QStringLiteral("boardId")).toLongLong(), 1);
    EXPECT_EQ(arguments.value(QStringLiteral("name")).toString(), QStringLiteral("TRL board"));
    EXPECT_EQ(arguments.value(QStringLiteral("type")).toString(), QStringLiteral("scrum"));
    ASSERT_TRUE(waitForItem(QStringLiteral("boardView")));
    ASSERT_TRUE(waitUntil([&] {
        const auto stored = testing_support::await(scope->app->preferences().getHomePageSelection());
        return stored && stored->contains("boardId") && stored->at("boardId") == 1;
    }));

    // The board list again: a fresh field, every board listed.
    ASSERT_NO_FATAL_FAILURE(openBoardsFromTheHomeSheet());
    EXPECT_EQ(shownItem(QStringLiteral("boardsSearch"))->property("text").toString(), QString());
    ASSERT_TRUE(waitForItem(QStringLiteral("boardRow_all_6")));
}

} // namespace
