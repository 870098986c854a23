#include "app/app_bloc.h"
#include "app/localization/language_bloc.h"
#include "app/main_app.h"
#include "local_data/preferences/shared_preference_wrapper.h"
#include "network/app_service/api_service.h"

#include "qml/app_scope.h"
#include "qml/loaded_view.h"

#include "support/await.h"
#include "support/fake_jira/fake_jira.h"
#include "support/memory_secure_store.h"
#include "support/temp_dir_test.h"

#include <QFile>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using testing_support::await;
using testing_support::waitUntil;

// A person starts the app, types the site and the demo login into the real
// fields, is greeted, skips the choice and lands on the home screen.
class LoginFlowTest : public testing_support::TempDirTest
{
protected:
    void SetUp() override
    {
        // The database goes to the platform's folder, which is now a temporary one.
        TempDirTest::SetUp();
        scope.emplace(QStringLiteral("Trelliq"));
        ASSERT_TRUE(site.start());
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
        EXPECT_EQ(input->property("text").toString(), text);
    }

    void tap(const QString &name)
    {
        QQuickItem *item = shownItem(name);
        ASSERT_TRUE(item) << name.toStdString();
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(view->window(), Qt::LeftButton, {}, centre.toPoint());
    }

    fake_jira::FakeJira site{fake_jira::FakeJira::Options{fake_jira::FakeJira::Deployment::DataCenter}};
    std::optional<AppScope> scope;
    QQmlEngine engine;
    std::unique_ptr<MainApp> mainApp;
    std::optional<LoadedView> view;
};

TEST_F(LoginFlowTest, PasswordLoginIsGreetedAndReachesHomeWithTheSecretInTheSecureStore)
{
    ASSERT_TRUE(waitForItem(QStringLiteral("urlFieldInput")));
    type(QStringLiteral("urlFieldInput"), site.baseUrl().toString() + QStringLiteral("/browse/DEMO-1"));
    tap(QStringLiteral("urlLoginButton"));

    ASSERT_TRUE(waitForItem(QStringLiteral("usernameFieldInput")));
    EXPECT_EQ(scope->app->navigator().currentName(), QStringLiteral("credentials"));
    type(QStringLiteral("usernameFieldInput"), site.login().username);
    type(QStringLiteral("passwordFieldInput"), site.login().password);
    tap(QStringLiteral("credentialsLoginButton"));

    ASSERT_TRUE(waitForItem(QStringLiteral("greetingSkip"))) << scope->app->navigator().currentName().toStdString();
    EXPECT_EQ(scope->app->navigator().depth(), 1) << "the login screens are gone";
    QQuickItem *headline = shownItem(QStringLiteral("greetingHeadline"));
    ASSERT_TRUE(headline);
    EXPECT_EQ(headline->property("text").toString(), QStringLiteral("Greetings, Demo User"));
    tap(QStringLiteral("greetingSkip"));

    ASSERT_TRUE(waitUntil([&] { return scope->app->navigator().currentName() == QStringLiteral("home"); }));
    EXPECT_EQ(scope->app->navigator().depth(), 1);
    const std::optional<User> &account = scope->app->session.currentUser;
    ASSERT_TRUE(account.has_value());
    EXPECT_EQ(account->baseUrl, site.baseUrl().toString()) << "the pasted link was cut back to the site";
    EXPECT_EQ(account->username, site.login().username);

    const auto secrets = std::dynamic_pointer_cast<MemorySecureStore>(scope->app->secureStore());
    ASSERT_TRUE(secrets);
    EXPECT_TRUE(secrets->entries().values().contains(QString::fromLatin1(site.basicAuthorization())));

    // The next request carries the stored login.
    const auto answered = await(scope->app->api().get<bool>(site.baseUrl().toString() + QStringLiteral("/rest/api/2/myself"),
                                                      [](const ApiResponse &) { return true; }));
    ASSERT_TRUE(answered && *answered && **answered);
    EXPECT_EQ(site.requestsTo(QStringLiteral("/rest/api/2/myself")).last().header("Authorization"),
              site.basicAuthorization());
    // Home lists the user's issues; its first page is in before the services go.
    EXPECT_TRUE(waitUntil([&] { return shownItem(QStringLiteral("issueListView")) != nullptr; }));
}

} // namespace
