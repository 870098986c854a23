#include "app/app_policy_prompts.h"
#include "core/navigation/navigator.h"
#include "core/navigation/toasts.h"

#include <gtest/gtest.h>

namespace {

class AppPolicyPromptsTest : public ::testing::Test
{
protected:
    void SetUp() override { navigatorKey().reset(QStringLiteral("home")); }

    AppPolicyPrompts prompts;
    int closed = 0;
    std::function<void()> onClosed = [this] { ++closed; };
};

TEST_F(AppPolicyPromptsTest, ReloginBecomesTheOnlyPageAndReportsItsCloseOnce)
{
    ApiAccount account;
    account.baseUrl = QStringLiteral("https://jira.example.test");
    prompts.openSsoRelogin(account, QStringLiteral("Session expired"), onClosed);

    Navigator &navigator = navigatorKey();
    ASSERT_EQ(navigator.depth(), 1);
    EXPECT_EQ(navigator.currentName(), QStringLiteral("ssoRelogin"));
    EXPECT_EQ(navigator.entries().first().arguments.value(QStringLiteral("baseUrl")).toString(), account.baseUrl);

    // A page opened on top does not close the prompt; leaving it does.
    navigator.push(QStringLiteral("url"));
    EXPECT_EQ(closed, 0);
    navigator.reset(QStringLiteral("home"));
    EXPECT_EQ(closed, 1);
    navigator.reset(QStringLiteral("url"));
    EXPECT_EQ(closed, 1);
}

TEST_F(AppPolicyPromptsTest, TokenScreenAndTempoToken)
{
    prompts.openGenerateToken(ApiAccount{}, onClosed);
    EXPECT_EQ(navigatorKey().currentName(), QStringLiteral("generateToken"));
    prompts.openTempoToken();
    EXPECT_EQ(navigatorKey().depth(), 2);
    EXPECT_EQ(navigatorKey().currentName(), QStringLiteral("tempoToken"));
    EXPECT_EQ(closed, 0);
    navigatorKey().reset(QStringLiteral("home"));
    EXPECT_EQ(closed, 1);
}

TEST_F(AppPolicyPromptsTest, CertificateBarStaysUntilDismissedThenReportsOnce)
{
    prompts.showCertificateToastBar(onClosed);
    Toasts &toasts = Toasts::instance();
    ASSERT_TRUE(toasts.isVisible());
    EXPECT_TRUE(toasts.text().contains(QStringLiteral("SSL certificate")));
    EXPECT_EQ(closed, 0);
    prompts.removeToastBars();
    EXPECT_FALSE(toasts.isVisible());
    EXPECT_EQ(closed, 1);
    prompts.showToast(QStringLiteral("another"));
    EXPECT_EQ(closed, 1);
}

} // namespace
