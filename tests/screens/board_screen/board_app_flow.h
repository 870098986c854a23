#pragma once

#include "screens/board_screen/active_boards/bloc/board_screen_bloc.h"
#include "screens/home_screen/home_page.h"
#include "screens/home_screen/home_screen_bloc.h"

#include "qml/app_flow_test.h"

#include <QPointingDevice>

/// The real app offscreen, signed in to the fake Data Center site, on an active board, with
/// the pointer of a mouse or of a finger.
class BoardAppFlow : public AppFlowTest
{
protected:
    BoardScreenBloc &board() { return scope->components->get<BoardScreenBloc>(); }

    /// Signs in and shows the board as the home shell's content, as picking it in the list does.
    void openBoard(qint64 id, const char *name, const char *type)
    {
        ASSERT_NO_FATAL_FAILURE(signIn());
        ASSERT_NO_FATAL_FAILURE(waitForHome());
        scope->components->get<HomeScreenBloc>().add(SetHomeScreen{HomePages::fresh(
            QStringLiteral("boardView"),
            {{QStringLiteral("boardId"), id}, {QStringLiteral("name"), QString::fromLatin1(name)},
             {QStringLiteral("type"), QString::fromLatin1(type)}})});
        const bool framed = waitForItem(QStringLiteral("boardFrame"));
        ASSERT_TRUE(framed);
        ASSERT_TRUE(settled());
    }

    /// The home shell on its first page (the issues assigned to the user), which it shows on
    /// its own after the sign-in.
    void waitForHome() { ASSERT_TRUE(waitForItem(QStringLiteral("issueListView"))); }

    bool settled()
    {
        return testing_support::waitUntil([&] {
            const auto *loaded = std::get_if<BoardScreenLoaded>(&board().state());
            return loaded && !loaded->isLoading && board().runningCount() == 0;
        });
    }

    const BoardScreenLoaded &loaded() { return std::get<BoardScreenLoaded>(board().state()); }
    QString keyAt(int column, int row) { return *loaded().columns.at(column).issues->at(row)->key; }

    /// The card of this key as shown (a sub-task's card included).
    QQuickItem *card(const QString &key) const
    {
        QQuickItem *found = shownItem(QStringLiteral("boardCard_") + key);
        return found ? found : shownItem(QStringLiteral("subTaskCard_") + key);
    }

    static QPoint centre(QQuickItem *item)
    {
        return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
    }

    // One pointer: the mouse's primary button, or one finger.
    void press(QPoint at)
    {
        last = at;
        if (touch)
            QTest::touchEvent(view->window(), finger()).press(0, at, view->window());
        else
            QTest::mousePress(view->window(), Qt::LeftButton, {}, at);
    }
    void moveTo(QPoint at)
    {
        last = at;
        if (touch)
            QTest::touchEvent(view->window(), finger()).move(0, at, view->window());
        else
            QTest::mouseMove(view->window(), at);
    }
    /// Moves in steps, as a hand does.
    void glide(QPoint to, int steps = 10)
    {
        const QPoint from = last;
        for (int step = 1; step <= steps; ++step)
            moveTo(from + (to - from) * step / steps);
    }
    void release()
    {
        if (touch)
            QTest::touchEvent(view->window(), finger()).release(0, last, view->window());
        else
            QTest::mouseRelease(view->window(), Qt::LeftButton, {}, last);
    }
    /// A press held for the hold's time on the app's clock.
    void holdOn(QQuickItem *item)
    {
        press(centre(item));
        scope->clock.advanceMs(500);
    }

    /// The touch screen, registered once for the process as the platform registers its own.
    static QPointingDevice *finger()
    {
        static QPointingDevice *const device = QTest::createTouchDevice();
        return device;
    }

    /// Whether the item kept its place for two frames (taps aimed at a moving item miss).
    bool still(QQuickItem *item) { return m_still.still(item); }

    bool touch = false;
    QPoint last;

private:
    testing_support::StillItem m_still;
};
