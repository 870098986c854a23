#pragma once

#include "app/app_bloc.h"
#include "app/localization/language_bloc.h"
#include "app/main_app.h"
#include "local_data/preferences/shared_preference_wrapper.h"

#include "qml/app_scope.h"
#include "qml/approved_scenes.h"
#include "qml/loaded_view.h"
#include "qml/still_item.h"

#include "support/await.h"
#include "support/fake_jira/fake_jira.h"
#include "support/temp_dir_test.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QSize>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>

/// The real app offscreen against the fake Data Center site: the root view
/// from its start, and the screens a person reaches by typing and tapping.
class AppFlowTest : public testing_support::TempDirTest
{
protected:
    void SetUp() override
    {
        // The database goes to the platform's folder, which is now a temporary one.
        TempDirTest::SetUp();
        scope.emplace(QStringLiteral("Trelliq"));
        ASSERT_TRUE(site.start());
        ASSERT_TRUE(testing_support::await(scope->app->preferences().setIsFirstTime()).value_or(false));
        QObject::connect(&engine, &QQmlEngine::warnings, [this](const QList<QQmlError> &list) {
            for (const QQmlError &warning : list)
                qmlWarnings << warning.toString();
        });
        prepare();
        scope->attach(engine);
        mainApp = std::make_unique<MainApp>(FlavorConfig{QStringLiteral("trelliq")}, QStringLiteral("en"), *scope->app,
                                            scope->components->get<AppBloc>(),
                                            scope->components->get<LanguageBloc>(), scope->app->navigator(), [] {});
        view.emplace(engine, QUrl(QStringLiteral("qrc:/Trelliq/App/qml/Main.qml")));
        ASSERT_TRUE(view->error().isEmpty()) << view->error().toStdString();
        if (windowSize.isValid())
            view->window()->resize(windowSize);
        ASSERT_TRUE(view->show());
        mainApp->initState();
    }

    /// Runs before the views see the scope: a test puts its own services in here.
    virtual void prepare() {}

    void TearDown() override
    {
        // A QML error is a fault of the screen even where the road goes on: a required property
        // left unset or a binding on undefined shows the person less than the screen says.
        EXPECT_TRUE(qmlWarnings.isEmpty()) << qmlWarnings.join(QLatin1Char('\n')).toStdString();
        view.reset();
        mainApp.reset();
        scope.reset();
        TempDirTest::TearDown();
    }

    QQuickItem *shownItem(const QString &name) const
    {
        QQuickItem *found = findItem(view->window()->contentItem(), name);
        return found && found->isVisible() ? found : nullptr;
    }

    bool waitForItem(const QString &name) const
    {
        return testing_support::waitUntil([&] { return shownItem(name) != nullptr; });
    }

    /// The shown item of this name nearest the window's top among those wholly inside it: a
    /// list also makes items beyond its edges, where a click would land outside the window.
    QQuickItem *topShownItem(const QString &name) const
    {
        const QRectF window(QPointF(), view->window()->size());
        QQuickItem *top = nullptr;
        qreal topY = 0;
        for (QQuickItem *item : findItems(view->window()->contentItem(), name)) {
            const QRectF box = item->mapRectToScene(item->boundingRect());
            if (item->isVisible() && !box.isEmpty() && window.contains(box) && (!top || box.top() < topY)) {
                top = item;
                topY = box.top();
            }
        }
        return top;
    }

    /// Clicks the list's top card once it stands still (the list lays its first page out again
    /// as its other answers come, and a click on a moving card misses); the card clicked.
    /// The top shown item of this name once it stands still in the window (a list scrolling
    /// or a page sliding in moves it); null, with a failure, when none does in time.
    QQuickItem *topStillItem(const QString &name)
    {
        QQuickItem *item = nullptr;
        testing_support::StillItem still;
        if (!testing_support::waitUntil([&] { return (item = topShownItem(name)) && still.still(item); })) {
            ADD_FAILURE() << "no " << name.toStdString() << " stands still in the window";
            return nullptr;
        }
        return item;
    }

    QQuickItem *clickTopCard()
    {
        QQuickItem *card = topStillItem(QStringLiteral("roomyCard"));
        if (!card)
            return nullptr;
        QTest::mouseClick(view->window(), Qt::LeftButton, {}, card->mapToScene(QPointF(card->width() / 3, 20)).toPoint());
        return card;
    }

    void type(const QString &field, const QString &text)
    {
        QQuickItem *input = shownItem(field);
        ASSERT_TRUE(input) << field.toStdString();
        input->forceActiveFocus();
        for (const QChar c : text)
            QTest::keyClick(view->window(), c.toLatin1());
        EXPECT_EQ(input->property("text").toString(), text);
    }

    void tap(QQuickItem *item)
    {
        ASSERT_TRUE(item);
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(view->window(), Qt::LeftButton, {}, centre.toPoint());
    }

    /// Taps the item once it is laid out: shown, enabled, sized and still through two frames
    /// (a sheet or a page sliding in moves it).
    void tap(const QString &name)
    {
        QQuickItem *item = nullptr;
        testing_support::StillItem still;
        const bool settled = testing_support::waitUntil([&] {
            item = shownItem(name);
            return item && item->isEnabled() && item->width() > 0 && still.still(item);
        });
        ASSERT_TRUE(settled) << name.toStdString();
        tap(item);
    }

    /// Drags the shown item's centre by `dy` in steps, as a finger would. With `pauseMs` the
    /// finger rests that long before it lifts (in the events' own time stamps: nothing waits),
    /// so that a list stops where it was dragged to instead of flinging on.
    void dragBy(const QString &name, int dy, int pauseMs = 0)
    {
        QQuickItem *item = shownItem(name);
        ASSERT_TRUE(item) << name.toStdString();
        // The finger starts at the item's centre, or nearer its far end where the drag from the
        // centre would leave the window: events outside it are dropped, the release too.
        const QRectF box = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
        const qreal windowHeight = view->window()->height();
        qreal y = std::max(std::min(box.center().y(), windowHeight - 2 - dy), qreal(1 - dy));
        y = std::clamp(y, box.top() + 1, std::max(box.top() + 1, box.bottom() - 1));
        const QPoint from = QPointF(box.center().x(), y).toPoint();
        // The finger lands well after the last one lifted: two drags are never a double click.
        QTest::mousePress(view->window(), Qt::LeftButton, {}, from, 1000);
        for (int step = 1; step <= 10; ++step)
            QTest::mouseMove(view->window(), from + QPoint(0, dy * step / 10));
        QTest::mouseRelease(view->window(), Qt::LeftButton, {}, from + QPoint(0, dy), pauseMs);
    }

    /// Waits until the app's alert dialog is gone from the screen too: while it fades out its
    /// backdrop still takes the taps.
    bool waitForDialogGone() const
    {
        QObject *dialog = view->root()->findChild<QObject *>(QStringLiteral("alertDialog"));
        return dialog && testing_support::waitUntil([&] { return !dialog->property("visible").toBool(); });
    }

    /// Signs in with the site's demo login and taps the greeting's item of this name
    /// (its skip button unless told).
    void signIn(const QString &greetingChoice = QStringLiteral("greetingSkip"))
    {
        ASSERT_TRUE(waitForItem(QStringLiteral("urlFieldInput")));
        type(QStringLiteral("urlFieldInput"), site.baseUrl().toString());
        tap(QStringLiteral("urlLoginButton"));
        ASSERT_TRUE(waitForItem(QStringLiteral("usernameFieldInput")));
        type(QStringLiteral("usernameFieldInput"), site.login().username);
        type(QStringLiteral("passwordFieldInput"), site.login().password);
        tap(QStringLiteral("credentialsLoginButton"));
        ASSERT_TRUE(waitForItem(greetingChoice));
        tap(greetingChoice);
    }

    /// Checks what the window shows now against the approved scene of this step of the test.
    void expectScene(const QString &step)
    {
        const testing::TestInfo *test = testing::UnitTest::GetInstance()->current_test_info();
        testing_support::expectScene(*view->window(), QString::fromUtf8(test->name()) + QStringLiteral(": ") + step);
    }

    /// Every warning the QML engine gave since the app started: a test fails on any left
    /// here at its end (one that expects a warning takes it out).
    QStringList qmlWarnings;
    /// The window's size before it shows; the view's own when invalid.
    QSize windowSize;
    fake_jira::FakeJira site{fake_jira::FakeJira::Options{fake_jira::FakeJira::Deployment::DataCenter}};
    std::optional<AppScope> scope;
    QQmlEngine engine;
    std::unique_ptr<MainApp> mainApp;
    std::optional<LoadedView> view;
};
