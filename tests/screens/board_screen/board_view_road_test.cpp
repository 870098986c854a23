// The road as a person walks it, offscreen on the fake Data Center site: sign in, open a board
// pushed as a page (as a link to it opens it), drag a card onto a transition (the site holds the
// new status), drag one onto a step with a screen and submit its form (the card moves), and go
// back.
#include "board_app_flow.h"

#include "screens/board_screen/board_screens.h"
#include "screens/transition_screen/transition_screens.h"

#include "support/fake_jira/seed_data.h"

#include <QQuickItem>

using testing_support::waitUntil;

namespace {

class BoardRoad : public BoardAppFlow
{
protected:
    BoardRoad() { windowSize = QSize(1280, 800); }

    QQuickItem *target(const QString &column) const
    {
        for (QQuickItem *item : findItems(view->window()->contentItem(), QStringLiteral("boardTargets_") + column))
            if (item->isVisible() && !item->childItems().isEmpty())
                return item->childItems().constFirst();
        return nullptr;
    }

    /// Holds the card, drags it onto the column's first transition target and lets go.
    void dragOnto(const QString &key, const QString &column)
    {
        ASSERT_TRUE(waitUntil([&] { return card(key) && still(card(key)); })) << key.toStdString();
        holdOn(card(key));
        ASSERT_TRUE(waitUntil([&] { return loaded().isDragging && settled() && target(column); }));
        glide(centre(target(column)));
        release();
    }
};

TEST_F(BoardRoad, SignInOpenABoardDragToATransitionAndToAStepWithAForm)
{
    ASSERT_NO_FATAL_FAILURE(signIn());
    ASSERT_NO_FATAL_FAILURE(waitForHome());
    scope->app->navigator().push(board_screens::boardScreen, {{QStringLiteral("boardId"), 2},
                                                              {QStringLiteral("name"), QStringLiteral("Support flow")},
                                                              {QStringLiteral("type"), QStringLiteral("kanban")},
                                                              {QStringLiteral("isPushed"), true}});
    ASSERT_TRUE(waitForItem(QStringLiteral("boardFrame")));
    ASSERT_TRUE(settled());
    EXPECT_EQ(shownItem(QStringLiteral("boardTitle"))->property("text").toString(), QStringLiteral("Support\u00A0flow"));

    const QString first = keyAt(0, 0);
    ASSERT_NO_FATAL_FAILURE(dragOnto(first, QStringLiteral("Doing")));
    ASSERT_TRUE(waitUntil([&] { return !loaded().isDragging && settled(); }));
    EXPECT_EQ(site.seed()->issue(first)->at("fields").at("status").at("id"), "3") << "the site holds the status";
    EXPECT_EQ(keyAt(1, 0), first);

    const QString second = keyAt(0, 0);
    ASSERT_NO_FATAL_FAILURE(dragOnto(second, QStringLiteral("Done")));
    ASSERT_TRUE(waitUntil([&] { return scope->app->navigator().currentName() == transition_screens::screenName; }));
    ASSERT_TRUE(waitForItem(QStringLiteral("transitionApply")));
    tap(QStringLiteral("transitionApply"));
    ASSERT_TRUE(waitUntil([&] {
        return settled() && !loaded().columns.at(2).issues->isEmpty() && keyAt(2, 0) == second;
    })) << "the card moved";
    EXPECT_EQ(site.seed()->issue(second)->at("fields").at("status").at("id"), "10001");

    tap(QStringLiteral("boardBack"));
    ASSERT_TRUE(waitUntil([&] { return scope->app->navigator().currentName() == QStringLiteral("home"); }));
}

} // namespace
