/*
 * Checks how the app asks the user to act when a server refuses access: by a page put into the
 * navigator, or by a certificate card shown in the toast bars. The fixture joins the real
 * navigator, bars, toasts and certificate prompt to one AppPolicyPrompts and counts two callbacks,
 * one for a closed prompt and one for opening the certificate list. Each test opens a prompt,
 * makes it go away in some manner and checks that its close was reported exactly once.
 */
#include "app/app_policy_prompts.h"
#include "app/certificate_prompt.h"
#include "app/localization/app_texts.h"
#include "core/navigation/navigator.h"
#include "core/navigation/toast_bars.h"
#include "core/navigation/toasts.h"
#include "support/manual_clock.h"

#include <gtest/gtest.h>

namespace {

class AppPolicyPromptsTest : public ::testing::Test
{
protected:
    // Starts on a known page, so a test can tell whether a prompt replaced it or was pushed above
    // it.
    void SetUp() override { navigator.reset(QStringLiteral("home")); }

    ManualClock clock;
    AppTexts texts{nullptr};
    ToastBars bars{nullptr};
    CertificatePrompt certificate{bars};
    Navigator navigator{nullptr};
    Toasts toasts{clock, nullptr};
    int certificateLists = 0;
    // Built from references to the members above, so it must stay declared after them.
    AppPolicyPrompts prompts{texts, certificate, bars, navigator, toasts, [this] { ++certificateLists; },
                             [](const QString &baseUrl) {
                                 // Stands in for the lookup of a known user name: one server has
                                 // "ann", any other address gives an empty string.
                                 return baseUrl == QLatin1String("https://jira.example.test") ? QStringLiteral("ann")
                                                                                              : QString();
                             }};
    // Counts reported closes. A test may pass the same callback to several prompts, and the count
    // then adds up.
    int closed = 0;
    std::function<void()> onClosed = [this] { ++closed; };
};

TEST_F(AppPolicyPromptsTest, ReloginBecomesTheOnlyPageAndReportsItsCloseOnce)
{
    ApiAccount account;
    account.baseUrl = QStringLiteral("https://jira.example.test");
    prompts.openSsoRelogin(account, QStringLiteral("Session expired"), onClosed);

    // Depth 1 means that the home page was replaced, so there is no page to go back to behind the
    // prompt.
    ASSERT_EQ(navigator.depth(), 1);
    EXPECT_EQ(navigator.currentName(), QStringLiteral("ssoRelogin"));
    EXPECT_EQ(navigator.entries().first().arguments.value(QStringLiteral("baseUrl")).toString(), account.baseUrl);

    // A page opened on top does not close the prompt; leaving it does.
    navigator.push(QStringLiteral("url"));
    EXPECT_EQ(closed, 0);
    navigator.reset(QStringLiteral("home"));
    EXPECT_EQ(closed, 1);
    // The prompt has already left the stack, so a further reset must not report it again.
    navigator.reset(QStringLiteral("url"));
    EXPECT_EQ(closed, 1);
}

TEST_F(AppPolicyPromptsTest, TokenScreenAndTempoToken)
{
    ApiAccount refused;
    refused.baseUrl = QStringLiteral("https://jira.example.test");
    prompts.openGenerateToken(refused, onClosed);
    EXPECT_EQ(navigator.currentName(), QStringLiteral("generateToken"));
    const QVariantMap arguments = navigator.entries().first().arguments;
    EXPECT_EQ(arguments.value(QStringLiteral("baseUrl")).toString(), refused.baseUrl);
    // The account carries no user name here; "ann" comes from the lookup by base URL.
    EXPECT_EQ(arguments.value(QStringLiteral("name")).toString(), QStringLiteral("ann")) << "the user name is filled in";
    // Unlike the two prompts above, this page is pushed on top of the current one and takes no
    // close callback.
    prompts.openTempoToken();
    EXPECT_EQ(navigator.depth(), 2);
    EXPECT_EQ(navigator.currentName(), QStringLiteral("tempoToken"));
    // Further refusals while the user is being asked open nothing more, on either token page.
    prompts.openTempoToken();
    EXPECT_EQ(navigator.depth(), 2);
    navigator.push(QStringLiteral("tempoGenerateToken"));
    prompts.openTempoToken();
    // Depth 3 is the token screen, tempoToken and tempoGenerateToken. The last request added
    // nothing, although tempoToken itself was no longer on top.
    EXPECT_EQ(navigator.depth(), 3);
    EXPECT_EQ(closed, 0);
    navigator.reset(QStringLiteral("home"));
    // One reset drops three pages but reports one close, since just the token screen was opened
    // with a callback.
    EXPECT_EQ(closed, 1);
}

TEST_F(AppPolicyPromptsTest, CertificateCardStaysUntilClosedThenReportsOnce)
{
    // An earlier toast and an earlier bar are put up first, so that the checks below can tell the
    // new card from leftovers.
    toasts.show(QStringLiteral("an earlier toast"), Toasts::Kind::Info, 0);
    bars.show({QStringLiteral("an earlier bar"), {}, true, {}, {}});
    prompts.removeToastBars();
    prompts.showCertificateToastBar(onClosed);
    EXPECT_FALSE(toasts.isVisible()) << "the card is no toast";
    ASSERT_TRUE(certificate.isVisible());
    ASSERT_EQ(bars.count(), 1) << "the earlier bar is gone";
    EXPECT_TRUE(bars.data(bars.index(0), ToastBars::MessageRole).toString().contains(QStringLiteral("SSL certificate")));
    EXPECT_EQ(bars.data(bars.index(0), ToastBars::ActionLabelRole).toString(), QStringLiteral("Configure"));
    EXPECT_TRUE(certificate.text().contains(QStringLiteral("SSL certificate")));
    EXPECT_EQ(closed, 0);

    // Other toasts come and go; the card stays.
    prompts.showToast(QStringLiteral("another"));
    toasts.hide();
    EXPECT_TRUE(certificate.isVisible());

    certificate.dismiss();
    EXPECT_FALSE(certificate.isVisible());
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(navigator.currentName(), QStringLiteral("home"));
    // Dismissing a card that is already gone does nothing and does not report a second time.
    certificate.dismiss();
    EXPECT_EQ(closed, 1);
}

TEST_F(AppPolicyPromptsTest, ConfigureClosesTheCardAndOpensTheCertificatePicker)
{
    prompts.showCertificateToastBar(onClosed);
    // Configure counts as closing too: the callback runs once and the certificate list opens once.
    certificate.configure();
    EXPECT_FALSE(certificate.isVisible());
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(certificateLists, 1);

    // The bar's own action button does the same.
    prompts.showCertificateToastBar(onClosed);
    // The card is the sole bar at this point, so its index is 0.
    bars.runAction(0);
    EXPECT_FALSE(certificate.isVisible());
    EXPECT_EQ(bars.count(), 0);
    EXPECT_EQ(closed, 2);
    EXPECT_EQ(certificateLists, 2);

    // Removing the toast bars takes the card too.
    prompts.showCertificateToastBar(onClosed);
    prompts.removeToastBars();
    EXPECT_FALSE(certificate.isVisible());
    // The third close comes from the removal alone, without a press on Configure.
    EXPECT_EQ(closed, 3);
}

} // namespace
