/*
 * Drives the whole app through its screens against a fake site, from the address field to the home
 * list. The test is one chain: each screen must have appeared before its fields are typed into or
 * tapped, so the waits between screens are ASSERTs and end it early. Once home is reached it looks
 * behind the screens, at the session's account, the stored secret and the header of a further
 * request.
 */
#include "network/app_service/api_service.h"

#include "qml/app_flow_test.h"
#include "support/await.h"
#include "support/memory_secure_store.h"

#include <QFile>
#include <QQuickItem>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using testing_support::await;
using testing_support::waitUntil;

// A person starts the app, types the site and the demo login into the real
// fields, is greeted, skips the choice and lands on the home screen.
class LoginFlowTest : public AppFlowTest
{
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
    // The eye shows what was typed, and a second tap hides it again.
    QQuickItem *password = shownItem(QStringLiteral("passwordFieldInput"));
    QQuickItem *eye = shownItem(QStringLiteral("passwordFieldIconGlyph"));
    ASSERT_TRUE(password && eye);
    const QString typed = site.login().password;
    // displayText is what the field draws and text is what it holds: the eye may change the first
    // but must leave the second as typed.
    EXPECT_NE(password->property("displayText").toString(), typed);
    EXPECT_EQ(eye->property("name").toString(), QStringLiteral("eyeOff"));
    for (const bool shown : {true, false}) {
        tap(QStringLiteral("passwordFieldIcon"));
        EXPECT_EQ(password->property("displayText").toString() == typed, shown);
        EXPECT_EQ(eye->property("name").toString(), shown ? QStringLiteral("eye") : QStringLiteral("eyeOff"));
        EXPECT_EQ(password->property("text").toString(), typed);
    }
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
    // The store must hold the same text that the site expects in its Authorization header, not the
    // bare password.
    EXPECT_TRUE(secrets->entries().values().contains(QString::fromLatin1(site.basicAuthorization())));

    // The next request carries the stored login.
    const auto answered = await(scope->app->api().get<bool>(site.baseUrl().toString() + QStringLiteral("/rest/api/2/myself"),
                                                      [](const ApiResponse &) { return true; }));
    // Three levels are checked: await gave an answer, the request gave a value, and that value is
    // true. The parser returns true for whatever response it is given, so this says nothing about
    // the content.
    ASSERT_TRUE(answered && *answered && **answered);
    // Looks at the last request, since earlier ones to this path would not show what the stored
    // login sends.
    EXPECT_EQ(site.requestsTo(QStringLiteral("/rest/api/2/myself")).last().header("Authorization"),
              site.basicAuthorization());
    // Home lists the user's issues; its first page is in before the services go.
    EXPECT_TRUE(waitUntil([&] { return shownItem(QStringLiteral("issueListView")) != nullptr; }));
}

} // namespace
