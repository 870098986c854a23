/*
 * Checks push registration, the notification count, the history and deletion on Cloud and on Data
 * Center, and the AI message on Data Center. The deployment is the test parameter: it picks the
 * peer that must be called, the registry that keeps the result and the other peer that must stay
 * silent. A test builds the calls object through calls(), awaits a call, then compares the
 * recorded request, the peer's registry and the stored registration flag. After every test the
 * tear-down searches the log and the console for the push token, so tests that never mention it
 * guard against leaking it too.
 */
#include "console_capture.h"
#include "support/rest/push_fixture.h"

#include "network/app_service/credential_rule.h"
#include "network/certificates_manager/client_transport.h"
#include "network/extensions/notifications/ai_issue_details_chat_api_calls.h"
#include "network/extensions/notifications/notifications_api_calls.h"

#include "local_data/preferences/shared_preference_wrapper.h"

#include "support/await.h"
#include "support/fake_jira/push_routes.h"

#include <boost/json.hpp>

using testing_support::await;

namespace {

// Characters that would end or split a query value if joined in unencoded.
const QString kToken = QStringLiteral("fcm:APA91b&token=x+y/z");

using fake_jira::FakeJira;

// Every call on both deployments: push registration, the count, the history and
// deletion each go to their deployment's peer (the add-on's servlet on the site for
// Data Center, the brand's cloud backend for Cloud), and the other hears nothing.
class NotificationsApiCallsTest : public PushFixture, public ::testing::WithParamInterface<FakeJira::Deployment>
{
protected:
    void SetUp() override
    {
        // The base set-up comes first; the deployment is then set from the parameter, so that the
        // account matches the peer the helpers below choose.
        PushFixture::SetUp();
        setCloud(onCloud());
    }

    void TearDown() override
    {
        // Read before the base tear-down. Both outputs are searched for the token as it is and in
        // its percent-encoded form, because a logged URL would hold only the second.
        for (const auto &text : {logText(), console.text()}) {
            EXPECT_FALSE(text.contains(kToken)) << "the push token was written out: " << text.toStdString();
            EXPECT_FALSE(text.contains(QString::fromLatin1(QUrl::toPercentEncoding(kToken))))
                << "the encoded push token was written out";
        }
        PushFixture::TearDown();
    }

    // The helpers below choose by this one answer, so the peer, the registry and the expected
    // owner cannot disagree within a test.
    bool onCloud() const { return GetParam() == FakeJira::Deployment::Cloud; }
    /// Where the deployment's push and history calls go, and the one that must hear none of them.
    FakeJira &peer() const { return onCloud() ? *backend : *site; }
    // Must remain the exact opposite of peer(): tests use it to prove that nothing went to the
    // wrong deployment.
    FakeJira &otherPeer() const { return onCloud() ? *site : *backend; }
    fake_jira::PushRegistry &registry() const { return onCloud() ? *cloud : *servlet; }
    /// The name the deployment's registry files the device under.
    QString deviceOwner() const
    {
        return onCloud() ? QStringLiteral("5b10a2844c20165700ede21g") : QStringLiteral("demo");
    }

    /// A form body's fields as a JSON object of texts, in the order sent.
    static boost::json::value formOf(const fake_jira::RecordedRequest &request)
    {
        boost::json::object fields;
        // A form body is encoded like a query, so the query decoder reads it. A name sent twice
        // would keep its last value, and the comparisons do not depend on the order, since JSON
        // objects compare by key.
        for (const auto &[name, value] : fake_jira::RecordedRequest::decodeQuery(request.body))
            fields[name.toStdString()] = value.toStdString();
        return fields;
    }

    // Makes a new object each time from the present state of the fixture, so a test that changes
    // the brand has to do so before calling this. The account is asked for through a callback, and
    // the token through another.
    NotificationsApiCalls calls()
    {
        return NotificationsApiCalls(api, preferences, [this] { return user; }, brand,
                                     {[] { return kToken; }, QStringLiteral("17.2"), QStringLiteral("4.8.0")});
    }

    // A flag that was never stored reads as false, just like one stored as false.
    bool registrationFlag() { return await(preferences.getRegistrationToPush()).value_or(false); }
    void setRegistrationFlag(bool value) { testing_support::awaitDone(preferences.setRegistrationToPush(value)); }

    // Belongs to the fixture, not to a test body, so that the tear-down can still read what was
    // written during the test.
    ConsoleCapture console;
};

// Follows one device through its whole life: registered, on Data Center switched off and on, then
// removed. The registry and the local flag are checked along the way, so each step starts from the
// state the one before it left.
TEST_P(NotificationsApiCallsTest, RegisterAndUnregisterRoundTripWithTheDeploymentsPeer)
{
    auto notifications = calls();
    EXPECT_EQ(await(notifications.addOnRegisterForPushNotifications(QStringLiteral("LoginBloc"))), true);
    // The registry files the token under the account id on Cloud and the user name on Data Center.
    // An exact match also proves that the special characters in the token survived the encoding.
    EXPECT_EQ(registry().devices.value(deviceOwner()), kToken);
    EXPECT_TRUE(registrationFlag());
    ASSERT_EQ(peer().requests().size(), 1);
    const auto registration = peer().requests().last();
    EXPECT_EQ(registration.method, "POST");
    if (onCloud()) {
        EXPECT_EQ(registration.path, QStringLiteral("/Customer"));
        // Compared as a list of pairs, so the order of the parameters counts here, unlike in the
        // form comparison of the other branch.
        EXPECT_EQ(registration.query, (QList<QPair<QString, QString>>{{"cloudBaseUrl", base(*site)},
                                                                      {"userKey", "5b10a2844c20165700ede21g"},
                                                                      {"token", kToken},
                                                                      {"deviceType", "ios"}}));
        // On Cloud everything travels in the query; on Data Center the fields travel in a form
        // body.
        EXPECT_TRUE(registration.body.isEmpty());
        // The backend is a named https peer, which the registration needs the credential for.
        EXPECT_EQ(registration.header("Authorization"), "Basic c2l0ZTpzZWNyZXQ=");
        EXPECT_TRUE(console.text().contains(QStringLiteral("Success for login : ")));
    } else {
        EXPECT_EQ(registration.path, QStringLiteral("/plugins/servlet/trelliq/devices"));
        EXPECT_EQ(registration.header("Content-Type"), "application/x-www-form-urlencoded");
        EXPECT_FALSE(registration.header("Authorization").isEmpty());
        // The system version and the app version are the two texts given in calls(); the Cloud
        // request does not carry them.
        EXPECT_EQ(formOf(registration), boost::json::value(boost::json::object{{"deviceId", kToken.toStdString()},
                                                                               {"operatingSystem", "ios"},
                                                                               {"operatingSystemVersion", "17.2"},
                                                                               {"jiraUsername", "demo"},
                                                                               {"appVersion", "4.8.0"}}));
        EXPECT_EQ(lastRecord(), QStringLiteral("info 200"));

        // Switching push off and on is the add-on's own setting.
        ASSERT_TRUE(testing_support::awaitDone(notifications.changeNotificationState(false)));
        // The state is sent as the text "false", not as a JSON or form boolean.
        EXPECT_EQ(formOf(lastSiteRequest()), parse(R"({"username":"demo","isNotifiEnabled":"false"})"));
        // The fallback is true, so a missing entry fails the check: the servlet must really have
        // stored the switch.
        EXPECT_EQ(servlet->notificationsEnabled.value(QStringLiteral("demo"), true), false);
        // The local flag follows the switch in both directions, without a new registration.
        EXPECT_FALSE(registrationFlag());
        ASSERT_TRUE(testing_support::awaitDone(notifications.changeNotificationState(true)));
        EXPECT_TRUE(registrationFlag());
    }

    EXPECT_EQ(await(notifications.unregisterFromNotification(QStringLiteral("SettingsBloc"))), true);
    // The last request is taken because on Data Center the registration and two switches came
    // before it.
    const auto removal = peer().requests().last();
    if (onCloud()) {
        EXPECT_EQ(removal.path, QStringLiteral("/CustomerLogout"));
        EXPECT_EQ(removal.queryValue(QStringLiteral("cloudBaseUrl")), base(*site));
    } else {
        EXPECT_EQ(removal.path, QStringLiteral("/plugins/servlet/trelliq/devicesLogout"));
        // The removal names only the user, not the device token.
        EXPECT_EQ(formOf(removal), parse(R"({"jiraUsername":"demo"})"));
    }
    EXPECT_TRUE(registry().devices.isEmpty());
    EXPECT_FALSE(registrationFlag());
    EXPECT_TRUE(otherPeer().requests().isEmpty());
}

// The flag remembers whether this device is registered, and the two deployments treat a failure
// differently, which this table pins down.
TEST_P(NotificationsApiCallsTest, RegistrationFlagFollowsTheAnswer)
{
    struct Case
    {
        const char *name;
        bool cloudAccount;
        Reply reply;
        bool flagBefore;
        bool flagAfter;
    };
    // On Data Center a 200 with status "Error" clears the flag, a 200 of any other shape tried
    // here sets it, and a 404 leaves it as it was. On Cloud a 500 clears it. Where the flag should
    // change, it starts at the opposite value, so a call that did nothing would fail.
    const Case cases[] = {
        {"Data Center refusal with status 200", false, {200, R"({"status":"Error"})"}, true, false},
        {"Data Center success of another shape", false, {200, R"({"ok":1})"}, false, true},
        {"Data Center failure keeps the flag", false, {404, R"({"errorMessages":["gone"]})"}, true, true},
        {"Cloud failure clears the flag", true, {500, R"({"message":"down"})"}, true, false},
        {"Cloud success sets the flag", true, {200, R"({"status":"Success"})"}, false, true},
    };
    for (const auto &c : cases) {
        // The table holds cases for both deployments; a run takes only its own, three on Data
        // Center and two on Cloud.
        if (c.cloudAccount != onCloud())
            continue;
        SCOPED_TRACE(c.name);
        // The reply is set on both peers for simplicity of the loop; only the one for the current
        // deployment is asked.
        on(*site, QStringLiteral("/plugins/servlet/trelliq/devices"), c.reply);
        on(*backend, QStringLiteral("/Customer"), c.reply);
        setRegistrationFlag(c.flagBefore);
        await(calls().addOnRegisterForPushNotifications(QStringLiteral("LoginBloc")));
        EXPECT_EQ(registrationFlag(), c.flagAfter);
    }
}

TEST_P(NotificationsApiCallsTest, UnregisterWithoutAccountSendsNothing)
{
    signOutUser();
    // Without an account there is nobody to remove, so the call answers false before any request,
    // on either deployment.
    EXPECT_EQ(await(calls().unregisterFromNotification(QStringLiteral("MainApp"))), false);
    EXPECT_TRUE(site->requests().isEmpty());
    EXPECT_TRUE(backend->requests().isEmpty());
}

// The bell's count is the servlet's; a Cloud account has none and asks nothing.
TEST_P(NotificationsApiCallsTest, CountAsksTheServletForOneEntry)
{
    if (onCloud()) {
        EXPECT_EQ(await(calls().getNotificationCount(QStringLiteral("demo"))), 0);
        EXPECT_TRUE(site->requests().isEmpty());
        EXPECT_TRUE(backend->requests().isEmpty());
        return;
    }
    // The servlet is asked for one entry, yet the count is 3: the number comes from the total in
    // the answer, not from the entries received.
    EXPECT_EQ(await(calls().getNotificationCount(QStringLiteral("demo"))), 3);
    EXPECT_EQ(lastSiteRequest().path, QStringLiteral("/plugins/servlet/trelliq/notificationlist"));
    EXPECT_EQ(formOf(lastSiteRequest()), parse(R"({"startAt":"0","size":"1","jiraUsername":"demo"})"));

    // A failed request counts as zero, so the caller gets a number and no error.
    on(*site, QStringLiteral("/plugins/servlet/trelliq/notificationlist"), Reply{500, "{}"});
    EXPECT_EQ(await(calls().getNotificationCount(QStringLiteral("demo"))), 0);
    EXPECT_TRUE(backend->requests().isEmpty());

    // The add-on writes its numbers as numbers or texts; an answer that cannot be read counts none.
    const struct
    {
        const char *body;
        qint64 count;
    } answers[] = {
        {R"({"status":"Success","data":{"total":"7","startAt":0,"maxResult":"1",)"
         R"("values":[{"NotificationDateAsTimestamp":"1772442000000","Message":"m","Status":{"name":"Done"}}]}})", 7},
        {R"({"status":"Success","data":{"values":[]}})", 0},
        {R"({"status":"Success","data":{"total":7,"values":[{"Message":5}]}})", 0},
        {R"({"status":"Success","data":{"total":7,"values":"none"}})", 0},
        {R"({"status":"Success","data":{"total":{}}})", 0},
    };
    // The total is used only if the whole answer can be read: "7" as text gives 7, but a total of
    // 7 next to an entry whose Message is the number 5 gives 0. A missing total gives 0 as well.
    for (const auto &answer : answers) {
        SCOPED_TRACE(answer.body);
        on(*site, QStringLiteral("/plugins/servlet/trelliq/notificationlist"), Reply{200, answer.body});
        EXPECT_EQ(await(calls().getNotificationCount(QStringLiteral("demo"))), answer.count);
    }
}

TEST_P(NotificationsApiCallsTest, DeleteCarriesTheCredentialInItsOwnHeaders)
{
    // One way of signing in, with the two headers it must lead to. An empty value means that the
    // header carries nothing.
    struct Case
    {
        const char *name;
        QString type;
        QString authentication;
        QByteArray authX;
        QByteArray cookieX;
    };
    // The Basic credential loses its leading word in JIRA_AUTH_X, while the Bearer one is sent
    // whole. A cookie goes into JIRA_COOKIE_X, and the other header stays empty, so exactly one of
    // the two is filled in each case.
    const Case cases[] = {
        {"Basic", "Basic", "Basic c2l0ZTpzZWNyZXQ=", "c2l0ZTpzZWNyZXQ=", {}},
        {"Bearer", "PAT", "Bearer pat-c2l0ZTpzZWNyZXQ=", "Bearer pat-c2l0ZTpzZWNyZXQ=", {}},
        {"Cookie", "Cookie", "JSESSIONID=c2l0ZTpzZWNyZXQ=", {}, "JSESSIONID=c2l0ZTpzZWNyZXQ="},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        signIn(c.type, c.authentication);
        // Set again after each sign-in, so that the new account is on the deployment under test.
        setCloud(onCloud());
        EXPECT_EQ(await(calls().deleteNotification(QStringLiteral("n-1"))), true);
        const auto request = peer().requests().last();
        if (onCloud()) {
            EXPECT_EQ(request.path, QStringLiteral("/notifications/deleteNotification"));
            EXPECT_EQ(request.queryValue(QStringLiteral("accountId")), QStringLiteral("5b10a2844c20165700ede21g"));
            EXPECT_EQ(request.queryValue(QStringLiteral("baseUrl")), base(*site));
        } else {
            EXPECT_EQ(request.path, QStringLiteral("/plugins/servlet/trelliq/sse/notification-history"));
        }
        // The two peers name the same value differently: notificationId on Cloud, id on Data
        // Center.
        EXPECT_EQ(request.queryValue(onCloud() ? QStringLiteral("notificationId") : QStringLiteral("id")),
                  QStringLiteral("n-1"));
        EXPECT_EQ(request.header("JIRA_URL"), base(*site).toUtf8());
        EXPECT_EQ(request.header("JIRA_AUTH_X"), c.authX);
        EXPECT_EQ(request.header("JIRA_COOKIE_X"), c.cookieX);
        // The deletion took n-1 out of the registry; it is put back so that the next case has
        // something to delete.
        registry().notificationIds.prepend(QStringLiteral("n-1"));
    }
    // An id the registry does not hold is reported as false, so a refused deletion can be told
    // from a done one.
    EXPECT_EQ(await(calls().deleteNotification(QStringLiteral("unknown"))), false);
    EXPECT_TRUE(otherPeer().requests().isEmpty());
}

// A cloud backend outside the named peers never gets the credential; Data Center
// calls never go to the cloud backend at all.
TEST_P(NotificationsApiCallsTest, BackendOutsideTheNamedPeersGetsNoCredential)
{
    // Has to come before calls(), which builds the object from the brand.
    brand.cloudBackendUrl = foreignUrl(QStringLiteral("/"));
    await(calls().addOnRegisterForPushNotifications(QStringLiteral("LoginBloc")));
    await(calls().deleteNotification(QStringLiteral("n-1")));
    // Registration and deletion make two requests on Cloud. On Data Center the count is 0 and the
    // loop below has nothing to look at, so this line is the whole check there.
    ASSERT_EQ(foreign->requests().size(), onCloud() ? 2 : 0);
    for (const auto &request : foreign->requests()) {
        // Covers the usual credentials; the two headers checked next hold copies of the credential
        // under their own names and must be absent too, not just empty.
        EXPECT_FALSE(request.carriesCredentials());
        EXPECT_FALSE(request.hasHeader("JIRA_AUTH_X"));
        EXPECT_FALSE(request.hasHeader("JIRA_COOKIE_X"));
    }
}

// Adds the history helpers to the notification fixture. It is a suite of its own, so it needs its
// own instantiation below, and it keeps the tear-down's search for the token.
class NotificationListsTest : public NotificationsApiCallsTest
{
protected:
    // Counts from 1: ids(3) is n-1, n-2, n-3. The same list fills the registry and serves as the
    // expected result.
    static QStringList ids(int count)
    {
        QStringList list;
        for (int n = 1; n <= count; ++n)
            list.append(QStringLiteral("n-%1").arg(n));
        return list;
    }

    /// The history as the deployment gives it: a Data Center page from the offset, or a Cloud account's whole.
    Result<model::NotificationsResponse> history(NotificationsApiCalls &notifications, qint64 startAt)
    {
        // The offset is used only on Data Center; the Cloud call takes none.
        auto page = onCloud() ? await(notifications.getNotificationListCloud())
                              : await(notifications.getNotificationList(QStringLiteral("demo"), startAt));
        // A call that did not end is turned into an error with status 0, so the tests have one
        // kind of result to check.
        if (!page)
            return ErrorDataModel{0, QStringLiteral("the call did not end")};
        return std::move(*page);
    }
};

// Data Center pages by twenty through the servlet; a Cloud history comes whole from the backend.
TEST_P(NotificationListsTest, TheHistoryComesInTheDeploymentsPages)
{
    // Not a multiple of twenty, so the last Data Center page is a short one: 20, 20 and 5.
    registry().notificationIds = ids(45);
    auto notifications = calls();
    QList<QString> seen;
    // Cloud needs a single pass; Data Center goes on from 0 to 20 and 40.
    for (const qint64 startAt : onCloud() ? QList<qint64>{0} : QList<qint64>{0, 20, 40}) {
        const auto page = history(notifications, startAt);
        ASSERT_TRUE(page.hasValue());
        // At offset 40 the smaller of 20 and 45 - 40 is 5.
        EXPECT_EQ(page.value().entries().size(), onCloud() ? 45 : qMin<qint64>(20, 45 - startAt));
        // A notification without an id adds an empty text, which makes the comparison with the
        // full list fail instead of being passed over.
        for (const auto &notification : page.value().entries())
            seen.append(notification.id.value_or(QString()));
        ASSERT_FALSE(peer().requests().isEmpty());
        const auto request = peer().requests().last();
        if (onCloud()) {
            ASSERT_EQ(backend->requests().size(), 1);
            EXPECT_EQ(request.method, "GET");
            EXPECT_EQ(request.path, QStringLiteral("/NotificationsHistory"));
            EXPECT_EQ(request.queryValue(QStringLiteral("cloudBaseUrl")), base(*site));
            EXPECT_EQ(request.queryValue(QStringLiteral("accountId")), QStringLiteral("5b10a2844c20165700ede21g"));
        } else {
            EXPECT_EQ(request.method, "POST");
            // Unlike the count, which sends these values as a form, the list sends them in the URL
            // of a POST and leaves the body empty, though the content type is JSON.
            EXPECT_EQ(decodedTarget(request),
                      "/plugins/servlet/trelliq/notificationlist?startAt=" + QByteArray::number(startAt)
                          + "&size=20&jiraUsername=demo");
            EXPECT_TRUE(request.body.isEmpty());
            EXPECT_TRUE(request.header("Content-Type").startsWith("application/json"));
        }
    }
    // The pages joined together must equal the whole list, so a gap, an overlap or a changed order
    // would show.
    EXPECT_EQ(seen, ids(45));
    EXPECT_TRUE(otherPeer().requests().isEmpty());

    // Both peers' member names are read; each notification is one of its own:
    // another issue, text and time.
    const auto first = history(notifications, 0);
    ASSERT_TRUE(first.hasValue());
    const QList<model::SingleNotification> entries = first.value().entries();
    const auto &entry = entries.at(0);
    EXPECT_EQ(entry.title, QStringLiteral("TRL-1 was updated"));
    EXPECT_EQ(entry.message, QStringLiteral("Demo changed the status to Done"));
    EXPECT_EQ(entry.issueKey, QStringLiteral("TRL-1"));
    // In milliseconds; the second entry below is 600000 lower, that is ten minutes earlier.
    EXPECT_EQ(entry.notificationDateAsTimestamp, 1772442000000);
    const auto &second = entries.at(1);
    EXPECT_EQ(second.issueKey, QStringLiteral("TRL-2"));
    EXPECT_EQ(second.title, QStringLiteral("TRL-2 has a new comment"));
    EXPECT_EQ(second.message, QStringLiteral("Alex Rivera commented: Looks good to me"));
    EXPECT_EQ(second.notificationDateAsTimestamp, 1772441400000);
}

// A refusal, or an answer that is not a history, is the error model.
TEST_P(NotificationListsTest, AFailedOrUnreadableHistoryIsAnError)
{
    auto notifications = calls();
    // The two peers fail in different ways: the backend with status 200 and a body that is no
    // history, the servlet with a plain 403. Both must end as an error.
    if (onCloud())
        on(*backend, QStringLiteral("/NotificationsHistory"), Reply{200, R"({"status":"Error"})"});
    else
        on(*site, QStringLiteral("/plugins/servlet/trelliq/notificationlist"), Reply{403, R"({"message":"No add-on licence"})"});
    const auto refused = history(notifications, 0);
    ASSERT_TRUE(refused.isError());
    if (!onCloud())
        EXPECT_FALSE(refused.error().message.isEmpty()) << "the servlet's refusal is said";
}

// The Cloud and Data Center values become the parameter of each test, and siteName makes the
// readable part of its name.
INSTANTIATE_TEST_SUITE_P(BothSites, NotificationsApiCallsTest,
                         ::testing::Values(FakeJira::Deployment::Cloud, FakeJira::Deployment::DataCenter),
                         FamilySitesTest::siteName);
INSTANTIATE_TEST_SUITE_P(BothSites, NotificationListsTest,
                         ::testing::Values(FakeJira::Deployment::Cloud, FakeJira::Deployment::DataCenter),
                         FamilySitesTest::siteName);

// The issue details' AI answer on Data Center comes from the AI add-on's servlet (Cloud
// accounts talk to the AI backend over its socket instead).
class AiServletTest : public NotificationsApiCallsTest
{
};

TEST_P(AiServletTest, AiMessageReachesTheAddOnServlet)
{
    // Built on the api alone: this call needs neither the preferences nor the brand that the
    // notification calls take.
    AiIssueDetailsChatApiCalls ai(api);
    const auto answer = await(ai.sendAiMessage(QStringLiteral("hello")));
    // First that the call ended, then that it holds a value and not an error; only then may
    // value() be read.
    ASSERT_TRUE(answer && answer->hasValue());
    EXPECT_EQ(answer->value().statusCode, 200);
    ASSERT_TRUE(answer->value().data);
    EXPECT_EQ(std::string(answer->value().data->at("model").as_string()), "gpt-4o");
    const auto request = lastSiteRequest();
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.path, QStringLiteral("/plugins/servlet/lumeq/ai-response"));
    EXPECT_EQ(bodyOf(request), parse(R"({"userInput":"hello"})"));

    // Replaces the servlet's own answer, so the same message now meets a site that refuses it, and
    // the error must carry some text to show.
    on(*site, QStringLiteral("/plugins/servlet/lumeq/ai-response"), Reply{404, R"({"errorMessages":["No AI add-on"]})"});
    const auto missing = await(ai.sendAiMessage(QStringLiteral("hello")));
    ASSERT_TRUE(missing && missing->isError());
    EXPECT_FALSE(missing->error().message.isEmpty());
}

// Having its own fixture class lets this suite run with Data Center alone, while the suites above
// run with both deployments.
INSTANTIATE_TEST_SUITE_P(DataCenterSite, AiServletTest, ::testing::Values(FakeJira::Deployment::DataCenter),
                         FamilySitesTest::siteName);

} // namespace
