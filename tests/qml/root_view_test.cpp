#include "app/app_bloc.h"
#include "app/app_screens.h"
#include "core/navigation/dialogs.h"
#include "core/navigation/navigator.h"
#include "core/navigation/toasts.h"
#include "qml/loaded_view.h"

#include "support/await.h"

#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <gtest/gtest.h>

// The root view renders what the navigator, toasts and dialogs hold.
namespace {

class RootView : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        ConfigModel brand;
        brand.appName = QStringLiteral("Zephra Jira");
        brandConfig() = brand;
        registerAppScreens(navigatorKey());
    }

    void SetUp() override
    {
        ASSERT_TRUE(view.error().isEmpty()) << view.error().toStdString();
        ASSERT_TRUE(view.show());
    }

    QQuickItem *item(const QString &name) const { return findItem(view.window()->contentItem(), name); }

    bool shown(const QString &name) const
    {
        QQuickItem *found = item(name);
        return found && found->isVisible();
    }

    QQmlEngine engine;
    LoadedView view{engine, QUrl(QStringLiteral("qrc:/Trelliq/App/qml/Main.qml"))};
};

// First in this file: the process-wide navigator starts empty.
TEST_F(RootView, ShowsTheSplashUntilAScreenIsOnTheStack)
{
    ASSERT_EQ(navigatorKey().depth(), 0);
    EXPECT_TRUE(shown(QStringLiteral("splash")));
    EXPECT_EQ(view.window()->title(), QStringLiteral("Zephra Jira"));

    navigatorKey().reset(QStringLiteral("home"));
    EXPECT_TRUE(testing_support::waitUntil([&] { return shown(QStringLiteral("home")); }));
    EXPECT_FALSE(shown(QStringLiteral("splash")));
}

TEST_F(RootView, ShowsOnlyTheTopOfTheStack)
{
    navigatorKey().reset(QStringLiteral("url"));
    navigatorKey().push(QStringLiteral("accountList"));
    ASSERT_TRUE(testing_support::waitUntil([&] { return shown(QStringLiteral("accountList")); }));
    QQuickItem *below = item(QStringLiteral("url"));
    ASSERT_TRUE(below) << "the page below stays loaded";
    EXPECT_FALSE(below->isVisible());

    navigatorKey().pop();
    EXPECT_TRUE(testing_support::waitUntil([&] { return shown(QStringLiteral("url")); }));
    EXPECT_EQ(item(QStringLiteral("url")), below) << "popping keeps the page below as it was";
    EXPECT_FALSE(item(QStringLiteral("accountList")));
}

TEST_F(RootView, EveryRegisteredScreenLoads)
{
    for (const char *name : {"welcome", "url", "home", "accountList", "splash"}) {
        navigatorKey().reset(QString::fromLatin1(name));
        QQuickItem *page = item(QStringLiteral("page:") + QString::fromLatin1(name));
        ASSERT_TRUE(page) << name;
        EXPECT_TRUE(page->property("item").value<QObject *>()) << name << " has no view";
    }
}

TEST_F(RootView, ShowsTheVisibleToast)
{
    EXPECT_FALSE(shown(QStringLiteral("toastBar")));
    Toasts::instance().show(QStringLiteral("Saved"), Toasts::Kind::Success, 0);
    EXPECT_TRUE(shown(QStringLiteral("toastBar")));
    Toasts::instance().hide();
    EXPECT_FALSE(shown(QStringLiteral("toastBar")));
}

QQuickItem *buttonWithText(QQuickItem *from, const QString &text)
{
    for (QQuickItem *child : from->childItems()) {
        if (child->inherits("QQuickAbstractButton") && child->property("text").toString() == text)
            return child;
        if (QQuickItem *found = buttonWithText(child, text))
            return found;
    }
    return nullptr;
}

TEST_F(RootView, DialogButtonAnswersTheDialog)
{
    navigatorKey().reset(QStringLiteral("home"));
    auto answer = Dialogs::instance().ask(QStringLiteral("Alert"), QStringLiteral("Delete?"),
                                          {QStringLiteral("Yes"), QStringLiteral("No")});
    QObject *dialog = view.root()->findChild<QObject *>(QStringLiteral("alertDialog"));
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(testing_support::waitUntil([&] { return dialog->property("visible").toBool(); }));

    QQuickItem *no = nullptr;
    ASSERT_TRUE(testing_support::waitUntil(
        [&] { return (no = buttonWithText(view.window()->contentItem(), QStringLiteral("No"))); }));
    QMetaObject::invokeMethod(no, "clicked");
    EXPECT_EQ(testing_support::await(std::move(answer)), 1);
    EXPECT_FALSE(Dialogs::instance().isOpen());
    EXPECT_TRUE(testing_support::waitUntil([&] { return !dialog->property("visible").toBool(); }));
}

} // namespace
