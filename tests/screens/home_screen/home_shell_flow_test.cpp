#include "app/app_bloc.h"
#include "app/localization/language_bloc.h"
#include "app/main_app.h"
#include "local_data/preferences/shared_preference_wrapper.h"
#include "network/extensions/notifications/notifications_api_calls.h"
#include "screens/home_screen/home_screen_bloc.h"

#include "qml/app_scope.h"
#include "qml/loaded_view.h"

#include "support/await.h"
#include "support/fake_jira/fake_jira.h"
#include "support/temp_dir_test.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using testing_support::await;
using testing_support::waitUntil;

// A person signs in to the fake Jira through the real screens and lands in
// the home shell, whose bell carries the servlet's count.
class HomeShellFlowTest : public testing_support::TempDirTest
{
protected:
    void SetUp() override
    {
        TempDirTest::SetUp();
        scope.emplace(QStringLiteral("Trelliq"));
        ASSERT_TRUE(site.start());
        // The add-on's servlet path of the main brand.
        ConfigModel brand = *scope->app->session.brandConfig;
        brand.addonServletPath = QStringLiteral("/plugins/servlet/trelliq/");
        scope->services.unregister<NotificationsApiCalls>();
        scope->services.registerSingleton<NotificationsApiCalls>(std::make_shared<NotificationsApiCalls>(
            scope->app->api(), scope->app->preferences(), [this] { return scope->app->session.currentUser; }, brand,
            NotificationsApiCalls::Device{}));
        ASSERT_TRUE(await(scope->app->preferences().setIsFirstTime()).value_or(false));
        scope->attach(engine);
        mainApp = std::make_unique<MainApp>(FlavorConfig{QStringLiteral("trelliq")}, QStringLiteral("en"), *scope->app,
                                            scope->components->get<AppBloc>(),
                                            scope->components->get<LanguageBloc>(), scope->app->navigator(), [] {});
        view.emplace(engine, QUrl(QStringLiteral("qrc:/Trelliq/App/qml/Main.qml")));
        ASSERT_TRUE(view->error().isEmpty()) << view->error().toStdString();
        ASSERT_TRUE(view->show());
        mainApp->initState();
    }

    void TearDown() override
    {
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
        return waitUntil([&] { return shownItem(name) != nullptr; });
    }

    void type(const QString &field, const QString &text)
    {
        QQuickItem *input = shownItem(field);
        ASSERT_TRUE(input) << field.toStdString();
        input->forceActiveFocus();
        for (const QChar c : text)
            QTest::keyClick(view->window(), c.toLatin1());
    }

    void tap(const QString &name)
    {
        QQuickItem *item = shownItem(name);
        ASSERT_TRUE(item) << name.toStdString();
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(view->window(), Qt::LeftButton, {}, centre.toPoint());
    }

    void signIn()
    {
        ASSERT_TRUE(waitForItem(QStringLiteral("urlFieldInput")));
        type(QStringLiteral("urlFieldInput"), site.baseUrl().toString());
        tap(QStringLiteral("urlLoginButton"));
        ASSERT_TRUE(waitForItem(QStringLiteral("usernameFieldInput")));
        type(QStringLiteral("usernameFieldInput"), site.login().username);
        type(QStringLiteral("passwordFieldInput"), site.login().password);
        tap(QStringLiteral("credentialsLoginButton"));
        ASSERT_TRUE(waitForItem(QStringLiteral("greetingSkip")));
        tap(QStringLiteral("greetingSkip"));
    }

    fake_jira::FakeJira site{fake_jira::FakeJira::Options{fake_jira::FakeJira::Deployment::DataCenter}};
    std::optional<AppScope> scope;
    QQmlEngine engine;
    std::unique_ptr<MainApp> mainApp;
    std::optional<LoadedView> view;
};

TEST_F(HomeShellFlowTest, SignedInTheShellShowsTheHomePageAndTheServletsCount)
{
    signIn();
    ASSERT_TRUE(waitForItem(QStringLiteral("homeBar"))) << scope->app->navigator().currentName().toStdString();
    EXPECT_EQ(scope->app->navigator().currentName(), QStringLiteral("home"));
    EXPECT_FALSE(shownItem(QStringLiteral("homeRail"))->width() > 0) << "a phone-sized window has no rail";

    // Empty while the count is read, then the servlet's three.
    ASSERT_TRUE(waitUntil([&] {
        QQuickItem *badge = shownItem(QStringLiteral("barItem3Badge"));
        return badge && badge->property("text").toString() == QLatin1String("3");
    }));
    // The assigned-to-me list is the Home page, opened by its name.
    ASSERT_TRUE(waitForItem(QStringLiteral("issueList")));
    const QVariantMap home = shownItem(QStringLiteral("homeContent"))->property("view").toMap();
    EXPECT_EQ(home.value(QStringLiteral("screen")).toString(), QStringLiteral("issueList"));
    EXPECT_EQ(home.value(QStringLiteral("properties")).toMap().value(QStringLiteral("jql")).toString(),
              QStringLiteral("assignee = currentUser() order by created DESC"));

    // Home again opens the sheet; a predefined filter there becomes the Home page.
    tap(QStringLiteral("barItem0"));
    ASSERT_TRUE(waitForItem(QStringLiteral("predefinedFilter3")));
    // The row's own click: the sheet may still be sliding up under a mouse.
    ASSERT_TRUE(QMetaObject::invokeMethod(shownItem(QStringLiteral("predefinedFilter3")), "clicked"));
    ASSERT_TRUE(waitUntil([&] {
        return shownItem(QStringLiteral("homeContent"))->property("view").toMap().value(QStringLiteral("properties"))
                   .toMap().value(QStringLiteral("jql"))
               == QStringLiteral("watcher = currentUser()  order by created DESC");
    })) << "the component's page: "
        << scope->components->get<HomeScreenBloc>().currentPage().arguments.value(QStringLiteral("jql")).toString().toStdString();
    EXPECT_EQ(scope->app->navigator().depth(), 1) << "the sheet has closed";

    tap(QStringLiteral("barItem3"));
    ASSERT_TRUE(waitForItem(QStringLiteral("notificationsPage")));
    ASSERT_TRUE(waitUntil([&] { return shownItem(QStringLiteral("barItem3Badge")) == nullptr; }));
    EXPECT_TRUE(waitUntil([&] {
        return await(scope->app->preferences().getNotificationCount()).value_or(QString()) == QLatin1String("0");
    }));

    // The servlet's entries are listed; a row opens its issue by name.
    ASSERT_TRUE(waitForItem(QStringLiteral("notificationRow_today_0")));
    tap(QStringLiteral("notificationRow_today_0"));
    ASSERT_TRUE(waitUntil([&] { return scope->app->navigator().currentName() == QStringLiteral("issueDetails"); }));
    const QVariantMap opened = scope->app->navigator().entries().constLast().arguments;
    EXPECT_EQ(opened.value(QStringLiteral("issueKey")).toString(), QStringLiteral("TRL-1"));
    EXPECT_EQ(opened.value(QStringLiteral("tab")).toInt(), 0);
}

} // namespace
