#include "app/analytics/analytics_manager.h"
#include "app_util/support_mail.h"
#include "core/navigation/dialogs.h"
#include "core/navigation/navigator.h"
#include "core/navigation/toasts.h"
#include "screens/login/common/login_support.h"

#include "app_util/recording_mail_composer.h"
#include "support/await.h"
#include "support/manual_clock.h"
#include "support/recording_analytics.h"

#include <gtest/gtest.h>

namespace {

// "Not able to login?" on the server URL screen, over the real support mail.
class LoginSupportTest : public ::testing::Test
{
protected:
    void SetUp() override { analytics.configure({&recorded}); }

    ManualClock clock{1'700'000'000'000};
    RecordingMailComposer composer;
    Navigator navigator{nullptr};
    Toasts toasts{clock, nullptr};
    Dialogs dialogs{[](const QString &, const QString &fallback) { return fallback; }, nullptr};
    int siteAsked = 0;
    SupportMail mail{clock,
                     composer,
                     navigator,
                     toasts,
                     dialogs,
                     [](const QString &, const QString &fallback) { return fallback; },
                     {QStringLiteral("linux"), QStringLiteral("12"), QStringLiteral("desktop")},
                     {QStringLiteral("Trelliq"), QStringLiteral("2.4.0"), QStringLiteral("support@trelliq.invalid"),
                      [] { return QStringLiteral("/data/Trelliq_logs.txt"); }, {}},
                     {[] { return true; },
                      [this]() -> QCoro::Task<QList<qint64>> {
                          ++siteAsked;
                          co_return QList<qint64>{9, 12};
                      },
                      []() -> QCoro::Task<QString> { co_return QStringLiteral("3.1.0"); }}};
    RecordingAnalytics recorded;
    AnalyticsManager analytics;
    LoginSupport support{mail, analytics};
};

TEST_F(LoginSupportTest, OpensTheLoginMailWithTheLogAndWithoutAskingTheSite)
{
    support.notAbleToLogin();
    ASSERT_TRUE(testing_support::waitUntil([&] { return !composer.drafts.isEmpty(); }));
    const MailDraft &draft = composer.drafts.first();
    EXPECT_EQ(draft.recipients, QStringList{QStringLiteral("support@trelliq.invalid")});
    EXPECT_EQ(draft.subject, QStringLiteral("Trelliq: LOG-1700000000000"));
    EXPECT_EQ(draft.attachments, QStringList{QStringLiteral("/data/Trelliq_logs.txt")});
    EXPECT_EQ(siteAsked, 0);
    EXPECT_EQ(recorded.names(), QStringList{QStringLiteral("trelliq_not_able_to_login_button")});
}

TEST_F(LoginSupportTest, WithoutAMailAppTheUserIsToldSo)
{
    composer.available = false;
    support.notAbleToLogin();
    EXPECT_TRUE(testing_support::waitUntil([&] { return !toasts.text().isEmpty(); }));
    EXPECT_EQ(toasts.text(), QStringLiteral("Email app is not installed on the device."));
    EXPECT_TRUE(dialogs.isOpen()) << "the support address is offered to copy";
    EXPECT_TRUE(composer.drafts.isEmpty());
}

} // namespace
