/*
 * Takes the support mail from the contact call to the draft handed to the composer, with real
 * toasts, dialogs and network calls around it. A signed-in user's mail first asks the fake site
 * for its versions, and a failed answer ends the attempt with a toast. If no composer is available
 * or composing fails, a toast gives the reason and a dialog offers the address; the call finishes
 * only once that dialog is answered. The recording composer and the list of copied texts show what
 * left the class.
 */
#include "app_util/support_mail.h"

#include "support/rest/api_test_fixture.h"
#include "app_util/recording_mail_composer.h"

#include "core/navigation/dialogs.h"
#include "core/navigation/navigator.h"
#include "core/navigation/toasts.h"
#include "network/extensions/server_info/server_info_api_calls.h"
#include "support/await.h"
#include "support/manual_clock.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

using testing_support::awaitDone;

// Fixed time in milliseconds; the same digits end the mail's subject, which makes it predictable.
constexpr qint64 kNow = 1'700'000'000'123;

// The resolution comes from a window of 390.7 by 844.9: the fractions are cut off, as rounding
// would give 391 * 845.
const char *const kDeviceText = "    1- OS Name: linux\n"
                                "    2- Platform Name: linux\n"
                                "    3- Platform Version: 12\n"
                                "    4- Platform Model: ThinkPad X1\n"
                                "    5- Resolution (WxH): 390 * 844\n";

// The mail over the real HTTP stack: the server information comes from the
// fake site, and the request log is the file the logging writes.
class SupportMailTest : public ApiTestFixture
{
protected:
    void SetUp() override
    {
        ApiTestFixture::SetUp();
        // Fractional on purpose of the resolution line in the device text; the size must be set
        // before a mail is built, since the text reads it from the navigator.
        navigator.setWindowSize(QSizeF(390.7, 844.9));
    }

    void answerServerInfo(int status, const char *body)
    {
        on(*site, QStringLiteral("/rest/api/2/serverInfo"), {status, QByteArray(body)});
    }

    // Reads the site's own record of requests, so a test can prove that nothing was asked even
    // when an answer stood ready.
    QList<fake_jira::RecordedRequest> serverInfoRequests() const
    {
        QList<fake_jira::RecordedRequest> found;
        for (const auto &request : site->requests())
            if (request.path == QStringLiteral("/rest/api/2/serverInfo"))
                found.append(request);
        return found;
    }

    QString logPath() const { return logDir.filePath(QStringLiteral("Trelliq_logs.txt")); }

    // The mail that could not be handed over: the toast says why and the dialog offers
    // the address; `copy` answers it with its copy button, else with cancel.
    void expectAddressOffered(bool isLogin, const QString &reason, Toasts::Kind kind, bool copy)
    {
        // The helper runs several times in one test, and a text copied in an earlier round would
        // spoil the comparison at the end.
        copied.clear();
        // The task stays suspended while the dialog is open, so it is kept here and awaited only
        // after the answer. Awaiting it right away could not succeed, because nothing would close
        // the dialog.
        auto contact = mail.contactSupportFunctionality(isLogin);
        ASSERT_TRUE(testing_support::waitUntil([&] { return dialogs.isOpen(); }));
        EXPECT_EQ(toasts.text(), reason);
        EXPECT_EQ(toasts.kind(), kind);
        EXPECT_EQ(dialogs.title(), QStringLiteral("Contact support via email"));
        EXPECT_EQ(dialogs.message(), QStringLiteral("Write to support@trelliq.invalid from any mail program."));
        EXPECT_EQ(dialogs.submitLabel(), QStringLiteral("copy"));
        EXPECT_EQ(dialogs.cancelLabel(), QStringLiteral("cancel"));
        if (copy)
            dialogs.submit();
        else
            dialogs.cancel();
        ASSERT_TRUE(awaitDone(std::move(contact)));
        // Copying puts exactly the address on the clipboard and replaces the toast; cancelling
        // copies nothing and leaves the reason on show.
        EXPECT_EQ(copied, copy ? QStringList{QStringLiteral("support@trelliq.invalid")} : QStringList());
        if (copy)
            EXPECT_EQ(toasts.text(), QStringLiteral("Copied to clipboard"));
        else
            EXPECT_EQ(toasts.text(), reason);
    }

    QStringList copied;

    // Members are built in the order of their declaration. The clock precedes the toasts that use
    // it, and the mail comes last because it is given the objects above it.
    ManualClock clock{kNow};
    ServerInfoApiCalls serverInfo{api};
    RecordingMailComposer composer;
    Navigator navigator{nullptr};
    Toasts toasts{clock, nullptr};
    Dialogs dialogs{[](const QString &, const QString &fallback) { return fallback; }, nullptr};
    // The callbacks capture the fixture and read it when they run, not when the mail is built. A
    // test can therefore sign out or change an answer after setup and still affect the next mail.
    SupportMail mail{clock,
                     composer,
                     navigator,
                     toasts,
                     dialogs,
                     [](const QString &, const QString &fallback) { return fallback; },
                     {QStringLiteral("linux"), QStringLiteral("12"), QStringLiteral("ThinkPad X1")},
                     {QStringLiteral("Trelliq"), QStringLiteral("2.4.0"), QStringLiteral("support@trelliq.invalid"),
                      [this] { return logPath(); }, [this](const QString &text) { copied << text; }},
                     {[this] { return account.has_value(); },
                      [this] { return serverInfo.getJiraVersion(QStringLiteral("SupportMail")); },
                      [this] { return serverInfo.getAddonVersion(QStringLiteral("/plugins/servlet/trelliq/")); }}};
};

TEST_F(SupportMailTest, DeviceTextCutsTheWindowSizeToWholeNumbers)
{
    EXPECT_EQ(mail.getDeviceSpecs(), QString::fromLatin1(kDeviceText));
    EXPECT_EQ(mail.getAppInfoForComment(), QStringLiteral("A: Device Specs\n") + QString::fromLatin1(kDeviceText));
}

TEST_F(SupportMailTest, SignedInMailCarriesTheSiteVersionsTheLogAndTheScreenshot)
{
    answerServerInfo(200, R"({"version":"8.20.1","versionNumbers":[8,20,1],"deploymentType":"Server"})");
    on(*site, QStringLiteral("/plugins/servlet/trelliq/version"), {200, R"({"version":"3.1.0_j8"})"});

    ASSERT_TRUE(awaitDone(mail.contactSupportFunctionality(false, QStringLiteral("/tmp/shot.png"))));

    ASSERT_EQ(composer.drafts.size(), 1);
    const MailDraft &draft = composer.drafts.first();
    EXPECT_EQ(draft.recipients, QStringList{QStringLiteral("support@trelliq.invalid")});
    EXPECT_EQ(draft.subject, QStringLiteral("Trelliq: Feedback-1700000000123"));
    // The body is compared as a whole, so blanks, numbering and line order all count. The add-on
    // line ends without a line break.
    EXPECT_EQ(draft.body, QStringLiteral("\n\n\n\n A: Device Specs\n") + QString::fromLatin1(kDeviceText)
                              + QStringLiteral("\n B: App Specs\n"
                                               "    1-App Version: 2.4.0\n"
                                               "    2-JIRA-Version: 8.20.1\n"
                                               "    3-Add-on Version : 3.1.0_j8"));
    // The log comes first and the screenshot after it; the check below opens the first attachment
    // as the log.
    EXPECT_EQ(draft.attachments, (QStringList{logPath(), QStringLiteral("/tmp/shot.png")}));
    EXPECT_FALSE(toasts.isVisible());

    // The attached log holds the server request, with its credential hidden.
    QFile log(draft.attachments.first());
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(log.readAll());
    EXPECT_TRUE(text.contains(QStringLiteral("/rest/api/2/serverInfo")));
    // The second check looks for just the beginning of the credential after its scheme, so a log
    // that hides only the rest fails too.
    EXPECT_FALSE(text.contains(QStringLiteral("c2l0ZTpzZWNyZXQ=")));
    EXPECT_FALSE(text.contains(QStringLiteral("Basic c2l0")));
}

TEST_F(SupportMailTest, FromALoginScreenAsksTheSiteNothing)
{
    // The answer is ready but must stay unused: if the site were asked, 9.4.0 would appear in the
    // body and the request in the record.
    answerServerInfo(200, R"({"versionNumbers":[9,4,0]})");

    ASSERT_TRUE(awaitDone(mail.contactSupportFunctionality(true)));

    ASSERT_EQ(composer.drafts.size(), 1);
    const MailDraft &draft = composer.drafts.first();
    // A mail from the login screen is marked LOG where the other one says Feedback; the number is
    // the clock's time in both.
    EXPECT_EQ(draft.subject, QStringLiteral("Trelliq: LOG-1700000000123"));
    EXPECT_TRUE(draft.body.endsWith(QStringLiteral("    1-App Version: 2.4.0\n"
                                                   "    2-JIRA-Version: \n"
                                                   "    3-Add-on Version : ")));
    EXPECT_EQ(draft.attachments, QStringList{logPath()});
    EXPECT_TRUE(serverInfoRequests().isEmpty());
}

TEST_F(SupportMailTest, WithoutAnAccountTheVersionsStayEmpty)
{
    // Has to come before the contact call, which finds out through its callback whether there is
    // an account.
    signOut();
    ASSERT_TRUE(awaitDone(mail.contactSupportFunctionality(false)));
    ASSERT_EQ(composer.drafts.size(), 1);
    EXPECT_TRUE(composer.drafts.first().subject.startsWith(QStringLiteral("Trelliq: Feedback-")));
    EXPECT_TRUE(composer.drafts.first().body.contains(QStringLiteral("    2-JIRA-Version: \n")));
    EXPECT_TRUE(serverInfoRequests().isEmpty());
}

TEST_F(SupportMailTest, FailedServerInformationOpensNoComposerAndSaysSo)
{
    answerServerInfo(500, R"({"errorMessages":["down"]})");

    ASSERT_TRUE(awaitDone(mail.contactSupportFunctionality(false)));

    // Exactly one request: the failure is reported at once, without a second try.
    EXPECT_EQ(serverInfoRequests().size(), 1);
    EXPECT_TRUE(composer.drafts.isEmpty());
    EXPECT_TRUE(toasts.isVisible());
    EXPECT_EQ(toasts.text(), QStringLiteral("The server information could not be read. Please try again."));
    EXPECT_EQ(toasts.kind(), Toasts::Kind::Error);
}

TEST_F(SupportMailTest, NoMailProgramSaysSoOffersTheAddressAndComposesNothing)
{
    composer.available = false;
    // The first round ends with the toast about copying, so the second also shows that the reason
    // takes its place again.
    for (const bool copy : {true, false}) {
        SCOPED_TRACE(copy);
        ASSERT_NO_FATAL_FAILURE(expectAddressOffered(false, QStringLiteral("Email app is not installed on the device."),
                                                     Toasts::Kind::Info, copy));
    }
    EXPECT_TRUE(composer.drafts.isEmpty());
    // The user is signed in and this is not the login variant, so the versions would normally be
    // fetched. No request means the missing mail program is noticed first.
    EXPECT_TRUE(serverInfoRequests().isEmpty());
}

TEST_F(SupportMailTest, ComposerFailureShowsItsReasonOrTheFallbackAndOffersTheAddress)
{
    struct Case
    {
        QString error;
        QString shown;
        bool copy;
    };
    // An error text from the composer is shown as it is; an empty one is replaced by the general
    // message.
    for (const Case &c : {Case{QStringLiteral("no mailer configured"), QStringLiteral("no mailer configured"), true},
                          Case{QString(), QStringLiteral("No email app found!"), false}}) {
        SCOPED_TRACE(c.shown.toStdString());
        composer.outcome = {false, c.error};
        ASSERT_NO_FATAL_FAILURE(expectAddressOffered(true, c.shown, Toasts::Kind::Error, c.copy));
    }
    // Here the composer was available and received one draft per round before it reported the
    // failure, unlike the case without a mail program.
    EXPECT_EQ(composer.drafts.size(), 2);
}

// The failure, the dialog and its answer speak the user's language: each text comes
// from its own key.
TEST_F(SupportMailTest, TheAddressOfferIsTranslated)
{
    // The fixture's mail returns only fallbacks, which would hide a wrong key. This one shows the
    // key and the fallback together, so each expected text names both. The version readers stay
    // empty because a login mail without an account does not need them.
    SupportMail translated{clock,
                           composer,
                           navigator,
                           toasts,
                           dialogs,
                           [](const QString &key, const QString &fallback) { return key + QLatin1Char(':') + fallback; },
                           {QStringLiteral("linux"), QStringLiteral("12"), QStringLiteral("ThinkPad X1")},
                           {QStringLiteral("Trelliq"), QStringLiteral("2.4.0"), QStringLiteral("support@trelliq.invalid"),
                            [this] { return logPath(); }, [this](const QString &text) { copied << text; }},
                           {[] { return false; }, {}, {}}};
    composer.outcome = {false, QString()};
    auto contact = translated.contactSupportFunctionality(true);
    ASSERT_TRUE(testing_support::waitUntil([&] { return dialogs.isOpen(); }));
    EXPECT_EQ(toasts.text(), QStringLiteral("noEmailAppFound:No email app found!"));
    EXPECT_EQ(dialogs.title(), QStringLiteral("contactSupportViaEmail:Contact support via email"));
    // The address is part of the translated sentence, so the user can read it even without
    // copying.
    EXPECT_EQ(dialogs.message(), QStringLiteral("writeToSupportAt:Write to support@trelliq.invalid from any mail program."));
    dialogs.submit();
    ASSERT_TRUE(awaitDone(std::move(contact)));
    EXPECT_EQ(toasts.text(), QStringLiteral("copiedToClipboard:Copied to clipboard"));

    // The same object is used again with the mail program gone, which takes the other failure path
    // and its own key.
    composer.available = false;
    auto missing = translated.contactSupportFunctionality(true);
    ASSERT_TRUE(testing_support::waitUntil([&] { return dialogs.isOpen(); }));
    EXPECT_EQ(toasts.text(), QStringLiteral("emailAppIsNotInstalled:Email app is not installed on the device."));
    // Answers the dialog so the pending call can finish; it has to be closed before the await
    // below.
    dialogs.cancel();
    ASSERT_TRUE(awaitDone(std::move(missing)));
}

} // namespace
