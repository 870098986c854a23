/*
 * Tests the fake Jira and its companions from the outside, as an HTTP client meets them. Typically
 * a test starts a fake, sends requests through a Qt network manager, waits for the reply in the
 * fixture's finish() and compares the copied answer with the seed, or with what the fake recorded.
 * A fake has to be started before its addresses are used, while routes, faults, replay and seed
 * changes can be applied to it as it runs. Connections and cookies live in the network manager, so
 * tests that need a clean TLS or login state make a manager of their own. The last tests cover the
 * PKCS#12 file and the foreign host, which stands for a server that should see no credentials.
 */
#include "support/await.h"
#include "support/fake_jira/fake_jira.h"
#include "support/fake_jira/foreign_host.h"
#include "support/fake_jira/seed_data.h"
#include "support/fake_jira/test_certificates.h"

#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QSslKey>
#include <QUrlQuery>

#include <gtest/gtest.h>

using namespace std::chrono_literals;
using fake_jira::FakeJira;
using fake_jira::FakeResponse;
using fake_jira::Fault;
using fake_jira::RecordedRequest;
using fake_jira::RouteParams;
using fake_jira::TestCertificates;

namespace {

// A plain copy of what a reply held, so tests can compare it after the reply itself has been given
// up for deletion.
struct Answer {
    // Qt sets an error for HTTP refusals too: a 404 arrives as ContentNotFoundError together with
    // status 404. An error with status 0 means that no HTTP answer came at all.
    QNetworkReply::NetworkError error = QNetworkReply::NoError;
    int status = 0;
    QByteArray body;
    QByteArray contentType;
    // Looks the name up in lower case, as finish() stores it, so the spelling does not matter. A
    // header that was not sent gives an empty value.
    QByteArray rawHeader(const QByteArray &name) const { return headers.value(name.toLower()); }
    // A body that is not a JSON object gives an empty object. Lookups in it yield empty strings
    // and zeros, so a wrong body shows as a failed comparison and not as a crash.
    QJsonObject json() const { return QJsonDocument::fromJson(body).object(); }
    // Keys are in lower case; read them through rawHeader(), since a direct lookup of
    // "Retry-After" would find nothing.
    QHash<QByteArray, QByteArray> headers;
};

class FakeJiraTest : public ::testing::Test
{
protected:
    // GoogleTest makes a new fixture for each test, so cookies and open connections are shared
    // within one test but not between tests.
    QNetworkAccessManager nam;

    // Builds a request with a time limit. Without an authorization the header is left out
    // altogether, which is how the tests ask anonymously.
    static QNetworkRequest request(const QUrl &url, const QByteArray &authorization = {})
    {
        QNetworkRequest request(url);
        // Five seconds is less than the eight that finish() waits, so a stalled transfer ends as a
        // reply with an error before the wait gives up.
        request.setTransferTimeout(5000);
        if (!authorization.isEmpty())
            request.setRawHeader("Authorization", authorization);
        return request;
    }

    // Returns a copy of the request that carries the test certificates' TLS settings, with the
    // client certificate on demand. The request passed in is not changed, so the same one can be
    // sent with and without them.
    static QNetworkRequest trusted(QNetworkRequest request, bool withClientCertificate = false)
    {
        request.setSslConfiguration(TestCertificates::clientConfiguration(withClientCertificate));
        return request;
    }

    // Takes over the reply: it waits for the end, copies the contents and schedules the deletion.
    // Callers must not touch the reply afterwards. If the wait fails, the failure is recorded and
    // the answer is filled from whatever the reply holds by then.
    Answer finish(QNetworkReply *reply)
    {
        // The spy is attached before the event loop runs again, so the signal cannot slip by
        // between sending and waiting.
        QSignalSpy finished(reply, &QNetworkReply::finished);
        EXPECT_TRUE(testing_support::waitForSignal(finished, 8s)) << "no answer";
        Answer answer;
        answer.error = reply->error();
        // The attribute is not set when no HTTP answer arrived, and toInt() then gives 0. The
        // timeout, drop and refused-certificate tests rely on that.
        answer.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        answer.body = reply->readAll();
        answer.contentType = reply->header(QNetworkRequest::ContentTypeHeader).toByteArray();
        // insert() replaces an earlier value under the same name, so names that differ in case
        // alone end up as one entry.
        for (const auto &[name, value] : reply->rawHeaderPairs())
            answer.headers.insert(name.toLower(), value);
        // Everything was copied before this point. The deletion happens later in the event loop,
        // not inside this call.
        reply->deleteLater();
        return answer;
    }

    // Uses the fixture's shared manager; a request that needs fresh connections goes through
    // finish() with another manager.
    Answer get(const QNetworkRequest &request) { return finish(nam.get(request)); }
};

// Three kinds of Authorization header and a session cookie must all lead to the same signed-in
// user.
TEST_F(FakeJiraTest, ServesTheSeedToEachOfTheDemoUsersCredentials)
{
    FakeJira jira;
    ASSERT_TRUE(jira.start());
    const QList<QPair<const char *, QByteArray>> logins{{"user name and password", jira.basicAuthorization()},
                                                        {"e-mail and API token", jira.apiTokenAuthorization()},
                                                        {"personal access token", jira.bearerAuthorization()}};
    for (const auto &[what, authorization] : logins) {
        const Answer answer = get(request(jira.url(QStringLiteral("/rest/api/3/myself")), authorization));
        EXPECT_EQ(answer.status, 200) << what;
        EXPECT_EQ(answer.json().value(u"displayName").toString(), u"Demo User") << what;
        // The address of the user has to be built from the running site's own base URL, so a
        // client that follows it comes back to this fake.
        EXPECT_EQ(answer.json().value(u"self").toString(),
                  jira.baseUrl().toString() + QStringLiteral("/rest/api/3/user?accountId=5b10ac8d82e05b22cc7d4ef5"))
            << what;
    }
    // No Authorization header is sent here, so the cookie alone signs the user in. An unrelated
    // cookie stands before it, which means the session has to be found within the list.
    QNetworkRequest withCookie = request(jira.url(QStringLiteral("/rest/api/3/myself")));
    withCookie.setRawHeader("Cookie", "atlassian.xsrf.token=x; " + jira.sessionCookie());
    EXPECT_EQ(get(withCookie).status, 200);
}

TEST_F(FakeJiraTest, RefusesMissingOrWrongCredentialsWith401)
{
    FakeJira jira;
    ASSERT_TRUE(jira.start());
    const QUrl myself = jira.url(QStringLiteral("/rest/api/3/myself"));

    // An anonymous request gets 401 with a message but without the login-reason header. The header
    // appears below for a wrong password, which lets a client tell the two refusals apart.
    const Answer none = get(request(myself));
    EXPECT_EQ(none.status, 401);
    EXPECT_FALSE(none.json().value(u"errorMessages").toArray().isEmpty());
    EXPECT_TRUE(none.rawHeader("X-Seraph-LoginReason").isEmpty());

    // The right user name with a wrong password, encoded as HTTP Basic asks for: base64 of
    // "name:password".
    const Answer wrong = get(request(myself, "Basic " + QByteArray("demo:wrong").toBase64()));
    EXPECT_EQ(wrong.status, 401);
    EXPECT_EQ(wrong.rawHeader("X-Seraph-LoginReason"), "AUTHENTICATED_FAILED");

    // serverInfo is public on a real site too: the login screen reads it before signing in.
    EXPECT_EQ(get(request(jira.url(QStringLiteral("/rest/api/3/serverInfo")))).status, 200);
}

TEST_F(FakeJiraTest, CloudAndDataCenterDifferInServerInfoAndRestVersions)
{
    struct Case {
        FakeJira::Deployment deployment;
        const char *deploymentType;
        int version3Status;
    };
    // Data Center reports itself as "Server" in deploymentType, so a client cannot look for the
    // words "Data Center" there.
    for (const Case &c : {Case{FakeJira::Deployment::Cloud, "Cloud", 200}, Case{FakeJira::Deployment::DataCenter, "Server", 404}}) {
        FakeJira jira(FakeJira::Options{.deployment = c.deployment});
        ASSERT_TRUE(jira.start());
        // Sent without credentials and through REST 2, the version that both deployments answer.
        const Answer info = get(request(jira.url(QStringLiteral("/rest/api/2/serverInfo"))));
        EXPECT_EQ(info.json().value(u"deploymentType").toString(), QLatin1String(c.deploymentType));
        EXPECT_EQ(info.json().value(u"baseUrl").toString(), jira.baseUrl().toString());

        const Answer v2 = get(request(jira.url(QStringLiteral("/rest/api/2/issue/TRL-1")), jira.basicAuthorization()));
        ASSERT_EQ(v2.status, 200) << c.deploymentType;
        // In REST 2 the description is plain text. The same field of the same issue is a document
        // object in REST 3, checked below by its type "doc".
        const QJsonObject fields = v2.json().value(u"fields").toObject();
        EXPECT_EQ(fields.value(u"description").toString(),
                  u"Steps: enter a password with & and + in it, press Log in.\nThe server answers 401.");
        EXPECT_TRUE(v2.json().value(u"self").toString().endsWith(u"/rest/api/2/issue/10001"));

        const Answer v3 = get(request(jira.url(QStringLiteral("/rest/api/3/issue/TRL-1")), jira.basicAuthorization()));
        EXPECT_EQ(v3.status, c.version3Status) << c.deploymentType;
        // Data Center has answered 404 by now, so there is no issue to look into; the expected
        // status was already checked above.
        if (v3.status == 200) {
            EXPECT_EQ(v3.json().value(u"fields").toObject().value(u"description").toObject().value(u"type").toString(),
                      u"doc");
        }
    }
}

// Asks the same of both deployments: one board read by its id, ids that lead to no board, and
// absolute picture addresses on the older board data.
TEST_F(FakeJiraTest, BothDeploymentsAnswerOneAgileBoardAndItsBoardDataPictures)
{
    for (const FakeJira::Deployment deployment : {FakeJira::Deployment::Cloud, FakeJira::Deployment::DataCenter}) {
        FakeJira jira(FakeJira::Options{.deployment = deployment});
        ASSERT_TRUE(jira.start());
        const Answer board = get(request(jira.url(QStringLiteral("/rest/agile/1.0/board/7")), jira.basicAuthorization()));
        ASSERT_EQ(board.status, 200);
        EXPECT_EQ(board.json().value(u"name").toString(), u"Ops flow");
        EXPECT_EQ(board.json().value(u"type").toString(), u"scrum");
        EXPECT_EQ(board.json().value(u"self").toString(), jira.baseUrl().toString() + QStringLiteral("/rest/agile/1.0/board/7"));
        // A number without a board and a word in place of a number are both answered with 404.
        for (const char *missing : {"/rest/agile/1.0/board/88", "/rest/agile/1.0/board/support"})
            EXPECT_EQ(get(request(jira.url(QString::fromLatin1(missing)), jira.basicAuthorization())).status, 404) << missing;

        // The older board REST's cards carry the issue's pictures as the issue holds them.
        const Answer data = get(request(jira.url(QStringLiteral("/rest/greenhopper/1.0/xboard/work/allData.json?rapidViewId=1")),
                                        jira.basicAuthorization()));
        ASSERT_EQ(data.status, 200);
        // at(0) of an empty array gives an undefined value and so an empty card. The address
        // checks below then fail, because an empty string does not start with the base URL.
        const QJsonObject card = data.json().value(u"issuesData").toObject().value(u"issues").toArray().at(0).toObject();
        // A relative address would fail here: the card has to name the site itself, as a client
        // loads the picture from the address as given.
        EXPECT_TRUE(card.value(u"typeUrl").toString().startsWith(jira.baseUrl().toString())) << card.value(u"typeUrl").toString().toStdString();
        EXPECT_TRUE(card.value(u"priorityUrl").toString().startsWith(jira.baseUrl().toString()));
    }
}

TEST_F(FakeJiraTest, SeedAnswersFollowTheSeedAndItsChanges)
{
    // The hand-written issues only: TRL-1 to TRL-3 and OPS-1.
    FakeJira jira(FakeJira::Options{.issues = 4});
    ASSERT_TRUE(jira.start());
    const QByteArray auth = jira.basicAuthorization();

    // The query reads "project=TRL" after decoding. Three issues match; starting at 1 skips TRL-1,
    // and a page of two then holds TRL-2 and TRL-3. The total still counts all three, not the two
    // on the page.
    const Answer page = get(request(jira.url(QStringLiteral("/rest/api/3/search?jql=project%3DTRL&startAt=1&maxResults=2")), auth));
    EXPECT_EQ(page.json().value(u"total").toInt(), 3);
    EXPECT_EQ(page.json().value(u"startAt").toInt(), 1);
    const QJsonArray issues = page.json().value(u"issues").toArray();
    ASSERT_EQ(issues.size(), 2);
    EXPECT_EQ(issues.at(0).toObject().value(u"key").toString(), u"TRL-2");

    const Answer comments = get(request(jira.url(QStringLiteral("/rest/api/3/issue/TRL-1/comment")), auth));
    EXPECT_EQ(comments.json().value(u"total").toInt(), 2);

    // A key without an issue gives the HTTP status and Qt's matching error, which clients may
    // check in place of each other.
    const Answer missing = get(request(jira.url(QStringLiteral("/rest/api/3/issue/NOPE-9")), auth));
    EXPECT_EQ(missing.status, 404);
    EXPECT_EQ(missing.error, QNetworkReply::ContentNotFoundError);

    (*jira.seed()->issue(QStringLiteral("TRL-2")))["fields"].as_object()["summary"] = "Changed by the test";
    // The seed was changed by key and is read back by the numeric id 10002, so both names lead to
    // the same issue, and answers are made from the seed as it stands at the time of the request.
    const Answer changed = get(request(jira.url(QStringLiteral("/rest/api/3/issue/10002")), auth));
    EXPECT_EQ(changed.json().value(u"fields").toObject().value(u"summary").toString(), u"Changed by the test");

    // Umlauts, an accent, a dash and guillemets have to survive the way through JSON and UTF-8.
    const Answer nonAscii = get(request(jira.url(QStringLiteral("/rest/api/2/issue/OPS-1")), auth));
    EXPECT_EQ(nonAscii.json().value(u"fields").toObject().value(u"summary").toString(),
              QString::fromUtf8("Überprüfung der Zugänge – café «Süd»"));
}

// Replay must repeat an answer for the same caller and address, and must not hand it to someone
// else. The seed is changed halfway, so the old summary marks a replayed answer and the new one a
// fresh answer.
TEST_F(FakeJiraTest, ReplayedGetsAnswerTheirFirstBytesToTheirOwnCallerOnly)
{
    FakeJira jira(FakeJira::Options{.issues = 4});
    ASSERT_TRUE(jira.start());
    const QByteArray auth = jira.basicAuthorization();
    const QUrl trl2 = jira.url(QStringLiteral("/rest/api/3/issue/TRL-2"));
    const auto summary = [](const Answer &answer) { return answer.json().value(u"fields").toObject().value(u"summary").toString(); };
    // Read before replay is switched on, as the value to compare with later.
    const QString before = summary(get(request(trl2, auth)));

    jira.replayGets();
    // The anonymous request comes first on purpose. If its 401 were kept for the address alone,
    // the signed-in request after it would get the refusal.
    EXPECT_EQ(get(request(trl2)).status, 401);
    // The first signed-in request since the switch, and so the answer that is repeated after the
    // seed has changed.
    EXPECT_EQ(summary(get(request(trl2, auth))), before);
    (*jira.seed()->issue(QStringLiteral("TRL-2")))["fields"].as_object()["summary"] = "Changed by the test";
    // The same request replays its first answer; another query, caller or a write is answered anew.
    EXPECT_EQ(summary(get(request(trl2, auth))), before);
    // The opposite risk: the signed-in user's stored answer must not reach a caller without
    // credentials.
    EXPECT_EQ(get(request(trl2)).status, 401);
    EXPECT_EQ(summary(get(request(jira.url(QStringLiteral("/rest/api/3/issue/TRL-2?fields=summary")), auth))),
              u"Changed by the test");
    // The same user with another kind of credential counts as another caller, so this answer shows
    // the changed summary.
    EXPECT_EQ(summary(get(request(trl2, jira.bearerAuthorization()))), u"Changed by the test");
}

// Does for searches sent as POST what the test before does for GETs. Such a search carries its
// question in the body, so the body has to be part of what is compared.
TEST_F(FakeJiraTest, ReplayedReadingPostsAnswerTheirFirstBytesForTheirOwnBodyOnly)
{
    FakeJira jira(FakeJira::Options{.issues = 4});
    ASSERT_TRUE(jira.start());
    const QString path = QStringLiteral("/rest/api/2/search");
    // Posts the body as a search and returns the first hit's summary. An empty result gives an
    // empty string, which equals none of the expected texts.
    const auto firstSummary = [&](const QByteArray &body) {
        QNetworkRequest post = request(jira.url(path), jira.basicAuthorization());
        post.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
        // Jira's usual header to pass its check against cross-site request forgery on requests
        // that write or post.
        post.setRawHeader("X-Atlassian-Token", "no-check");
        const QJsonArray issues = QJsonDocument::fromJson(finish(nam.post(post, body)).body).object().value(u"issues").toArray();
        return issues.at(0).toObject().value(u"fields").toObject().value(u"summary").toString();
    };
    const QByteArray byKey = R"({"jql":"key = TRL-2","fields":["summary"]})";
    const QString before = firstSummary(byKey);

    // Naming the path adds its POSTs to the replay; without a name, POSTs are answered anew, as
    // the end of the test shows.
    jira.replayGets({path});
    // Fills the replay before the seed changes. Without this call the next one would be the first
    // of its kind and would give the new summary.
    EXPECT_EQ(firstSummary(byKey), before);
    (*jira.seed()->issue(QStringLiteral("TRL-2")))["fields"].as_object()["summary"] = "Changed by the test";
    // The same body replays its first answer; another body is answered anew.
    EXPECT_EQ(firstSummary(byKey), before);
    // This query finds the same issue with other bytes in the body, so it must not share the
    // stored answer.
    EXPECT_EQ(firstSummary(R"({"jql":"key = TRL-2 ORDER BY key","fields":["summary"]})"), u"Changed by the test");
    // A POST to a path not named is never replayed.
    jira.replayGets();
    // Calling replayGets() without paths has ended the replay for the path named earlier, so the
    // same body now gets the current summary.
    EXPECT_EQ(firstSummary(byKey), u"Changed by the test");
}

TEST_F(FakeJiraTest, RecordsMethodPathDecodedQueryHeadersAndBody)
{
    FakeJira jira;
    ASSERT_TRUE(jira.start());
    // Each value percent-encoded in full, as a client must send it.
    const QList<QPair<QString, QString>> items{{QStringLiteral("jql"), QStringLiteral("summary ~ \"a&b\" AND labels = c++")},
                                               {QStringLiteral("blank"), QStringLiteral("two words")},
                                               {QStringLiteral("text"), QString::fromUtf8("Überprüfung café «Süd» 日本")},
                                               {QStringLiteral("eq"), QStringLiteral("a=b")},
                                               {QStringLiteral("fields"), QStringLiteral("summary")},
                                               {QStringLiteral("fields"), QStringLiteral("status")},
                                               {QStringLiteral("empty"), QString()}};
    // Encodes each name and value by itself before joining, so the separators stay apart from the
    // data: the "&" inside "a&b" becomes "%26" and the "+" signs of "c++" become "%2B".
    QByteArray query;
    for (const auto &[name, value] : items)
        query += (query.isEmpty() ? "" : "&") + QUrl::toPercentEncoding(name) + '=' + QUrl::toPercentEncoding(value);
    QUrl url = jira.url(QStringLiteral("/rest/api/3/search"));
    // The string is encoded already, and strict mode has QUrl take it as such instead of repairing
    // it.
    url.setQuery(QString::fromLatin1(query), QUrl::StrictMode);

    QNetworkRequest post = request(url, jira.basicAuthorization());
    post.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
    post.setRawHeader("X-Atlassian-Token", "no-check");
    const QByteArray body = QString::fromUtf8(R"({"jql":"text ~ \"é\"","maxResults":1})").toUtf8();
    // Set up before the request is sent, so the signal for it is counted; its argument is 0 for
    // the first request.
    QSignalSpy received(&jira, &FakeJira::requestReceived);
    EXPECT_EQ(finish(nam.post(post, body)).status, 200);
    ASSERT_EQ(received.size(), 1);
    EXPECT_EQ(received.first().first().toInt(), 0);

    ASSERT_EQ(jira.requests().size(), 1);
    const RecordedRequest &seen = jira.requests().first();
    EXPECT_EQ(seen.method, "POST");
    EXPECT_EQ(seen.path, u"/rest/api/3/search");
    // The whole list is compared, so order counts, and the repeated "fields" has to stay two items
    // instead of being merged.
    EXPECT_EQ(seen.query, items);
    EXPECT_EQ(seen.queryValue(QStringLiteral("text")), items.at(2).second);
    EXPECT_EQ(seen.queryValues(QStringLiteral("fields")), (QStringList{QStringLiteral("summary"), QStringLiteral("status")}));
    EXPECT_TRUE(seen.hasQueryItem(QStringLiteral("empty")));
    // An item that is present without a value gives an empty string that is not null, while an
    // absent item gives a null one. Code that treats both alike loses this difference.
    EXPECT_FALSE(seen.queryValue(QStringLiteral("empty")).isNull());
    EXPECT_TRUE(seen.queryValue(QStringLiteral("absent")).isNull());
    // The header was sent as "X-Atlassian-Token" and is asked for in lower case, so the lookup
    // must ignore case.
    EXPECT_EQ(seen.header("x-atlassian-token"), "no-check");
    EXPECT_EQ(seen.header("Content-Type"), "application/json");
    EXPECT_EQ(seen.header("Authorization"), jira.basicAuthorization());
    // Compares bytes, so the "é" has to arrive as the UTF-8 that was sent, with no decoding on the
    // way.
    EXPECT_EQ(seen.body, body);
    EXPECT_FALSE(seen.encrypted);
}

TEST_F(FakeJiraTest, DecodesAnUnencodedPlusAsABlankAsJiraDoes)
{
    // A client that leaves "+" unencoded (QUrlQuery's default) sends a blank to Jira.
    FakeJira jira;
    // The counterpart to the fully encoded query above: here the plus signs travel as they are.
    ASSERT_TRUE(jira.start());
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("jql"), QStringLiteral("labels = c++"));
    QUrl url = jira.url(QStringLiteral("/rest/api/3/search"));
    url.setQuery(query);
    get(request(url, jira.basicAuthorization()));
    ASSERT_EQ(jira.requests().size(), 1);
    // "c++" arrives as "c" and two blanks. A fake that kept the plus signs would hide the mistake
    // from a client's tests.
    EXPECT_EQ(jira.requests().first().queryValue(QStringLiteral("jql")), u"labels = c  ");
}

TEST_F(FakeJiraTest, TestRoutesOverrideSeedRoutesAndCaptureDecodedSegments)
{
    FakeJira jira;
    ASSERT_TRUE(jira.start());
    // Registered on a running site for a pattern that the seed serves too; the test's handler has
    // to win. The raw string ends right after the quote that opens the value, so the body becomes
    // {"key":"A/B"}.
    jira.route("GET", QStringLiteral("/rest/api/3/issue/{key}"), [](const RecordedRequest &, const RouteParams &params) {
        return FakeResponse::json(R"({"key":")" + params.value(QStringLiteral("key")).toUtf8() + "\"}");
    });
    // The method "*" stands for whatever verb is sent, and the trailing "*" captures the rest of
    // the path under the name "*", slashes included. Anonymous access lets the PUT below pass
    // without credentials.
    jira.route("*", QStringLiteral("/files/*"), [](const RecordedRequest &request, const RouteParams &params) {
        return FakeResponse{201, {}, request.method + ' ' + params.value(QStringLiteral("*")).toUtf8()};
    }, FakeJira::Access::Anonymous);

    // "%2F" must not split the path. The segments are told apart first and decoded afterwards, so
    // the single segment "A%2FB" reaches the handler as "A/B".
    const Answer issue = get(request(jira.url(QStringLiteral("/rest/api/3/issue/A%2FB")), jira.basicAuthorization()));
    EXPECT_EQ(issue.json().value(u"key").toString(), u"A/B");

    const Answer file = finish(nam.put(request(jira.url(QStringLiteral("/files/a/b%20c.txt"))), QByteArray("x")));
    EXPECT_EQ(file.status, 201);
    EXPECT_EQ(file.body, "PUT a/b c.txt");

    // Sent with credentials, so the 404 speaks for the unknown path and not for a missing login.
    const Answer unknown = get(request(jira.url(QStringLiteral("/nothing/here")), jira.basicAuthorization()));
    EXPECT_EQ(unknown.status, 404);
}

TEST_F(FakeJiraTest, ScriptedFaultAnswersReplaceTheRoutesAnswer)
{
    // Pairs a scripted fault with the status, content type and piece of the body that must reach
    // the client.
    struct Case {
        const char *name;
        Fault fault;
        int status;
        QByteArray contentType;
        QByteArray bodyPart;
    };
    // The sign-in page comes with status 200, so a client cannot detect it by the status. The last
    // case declares JSON and sends a body that does not parse.
    const QList<Case> cases{
        {"sign-in page", Fault::answer(FakeResponse::signInPage()), 200, "text/html;charset=UTF-8", "login-form"},
        {"status and headers", Fault::answer(FakeResponse::jiraError(503, QStringLiteral("down")).withHeader("Retry-After", "7")),
         503, "application/json;charset=UTF-8", "down"},
        {"raw body", Fault::answer(FakeResponse{200, {{"Content-Type", "application/json"}}, "{not json"}), 200,
         "application/json", "{not json"},
    };
    // A site of its own per case, so the fault of one case does not linger in the next.
    for (const Case &c : cases) {
        FakeJira jira;
        ASSERT_TRUE(jira.start());
        jira.addFault("GET", QStringLiteral("/rest/api/{version}/myself"), c.fault);
        const Answer answer = get(request(jira.url(QStringLiteral("/rest/api/3/myself")), jira.basicAuthorization()));
        EXPECT_EQ(answer.status, c.status) << c.name;
        EXPECT_EQ(answer.contentType, c.contentType) << c.name;
        EXPECT_TRUE(answer.body.contains(c.bodyPart)) << c.name;
        // Just the 503 case sets Retry-After; this shows that headers added to a fault's answer
        // are sent as well.
        if (c.status == 503) {
            EXPECT_EQ(answer.rawHeader("Retry-After"), "7");
        }
        // Other routes are untouched.
        EXPECT_EQ(get(request(jira.url(QStringLiteral("/rest/api/3/status")), jira.basicAuthorization())).status, 200) << c.name;
    }
}

TEST_F(FakeJiraTest, AFaultForTheNextRequestsOnlyThenStops)
{
    FakeJira jira;
    ASSERT_TRUE(jira.start());
    // The pattern covers the whole of REST 3 with any method, but the count limits the fault to
    // two matching requests. The third gets the route's own answer.
    jira.addFault("*", QStringLiteral("/rest/api/3/*"), Fault::answer(FakeResponse::jiraError(429, QStringLiteral("slow down"))).times(2));
    const QNetworkRequest myself = request(jira.url(QStringLiteral("/rest/api/3/myself")), jira.basicAuthorization());
    EXPECT_EQ(get(myself).status, 429);
    EXPECT_EQ(get(myself).status, 429);
    EXPECT_EQ(get(myself).status, 200);
    // Requests answered by a fault are recorded like the others, so all three are found.
    EXPECT_EQ(jira.requestsTo(QStringLiteral("/rest/api/3/myself")).size(), 3);
}

TEST_F(FakeJiraTest, ADelayedFaultAnswersLateWithTheRoutesAnswer)
{
    FakeJira jira;
    ASSERT_TRUE(jira.start());
    // normal() keeps the route's answer and after() just delays it, which is why the body is still
    // the demo user's.
    jira.addFault("GET", QStringLiteral("/rest/api/3/myself"), Fault::normal().after(300ms));
    QElapsedTimer clock;
    // Started before the request is sent, so the measured time cannot be shorter than the fake's
    // delay.
    clock.start();
    const Answer answer = get(request(jira.url(QStringLiteral("/rest/api/3/myself")), jira.basicAuthorization()));
    EXPECT_GE(clock.elapsed(), 300);
    EXPECT_EQ(answer.status, 200);
    EXPECT_EQ(answer.json().value(u"accountId").toString(), u"5b10ac8d82e05b22cc7d4ef5");
}

TEST_F(FakeJiraTest, ANeverAnsweringRouteLetsTheClientsTimeoutFire)
{
    FakeJira jira;
    ASSERT_TRUE(jira.start());
    jira.addFault("GET", QStringLiteral("/rest/api/3/myself"), Fault::neverAnswer());
    QNetworkRequest slow = request(jira.url(QStringLiteral("/rest/api/3/myself")), jira.basicAuthorization());
    // Replaces the five seconds set by request(), so the test ends quickly and well within the
    // wait in finish().
    slow.setTransferTimeout(300);
    QElapsedTimer clock;
    clock.start();
    const Answer answer = get(slow);
    // Qt reports an expired transfer timeout as a cancelled operation.
    EXPECT_EQ(answer.error, QNetworkReply::OperationCanceledError);
    EXPECT_GE(clock.elapsed(), 250); // coarse timers may fire a little early
    EXPECT_EQ(answer.status, 0);
    // The request did arrive and was recorded; just the answer is held back.
    EXPECT_EQ(jira.requests().size(), 1);
}

TEST_F(FakeJiraTest, ADroppedConnectionIsANetworkError)
{
    FakeJira jira;
    ASSERT_TRUE(jira.start());
    jira.addFault("GET", QStringLiteral("/rest/api/3/myself"), Fault::drop());
    const Answer answer = get(request(jira.url(QStringLiteral("/rest/api/3/myself")), jira.basicAuthorization()));
    // A connection closed without an answer has its own error, different from the timeout's, so a
    // client can tell them apart.
    EXPECT_EQ(answer.error, QNetworkReply::RemoteHostClosedError);
    EXPECT_EQ(answer.status, 0);
    // Qt may resend once on its own before giving up.
    EXPECT_GE(jira.requests().size(), 1);
    // The upper bound leaves room for Qt's own resending and still catches a client that keeps
    // repeating the request without end.
    EXPECT_LE(jira.requests().size(), 3);
}

TEST_F(FakeJiraTest, DataCenterCookieLoginGivesASessionTheNextRequestsUse)
{
    FakeJira jira(FakeJira::Options{.deployment = FakeJira::Deployment::DataCenter});
    ASSERT_TRUE(jira.start());
    // The full and the restricted user both sign in, so the session has to belong to the one who
    // asked for it.
    for (const FakeJira::Login &user : {jira.login(), jira.restrictedLogin()}) {
        SCOPED_TRACE(user.username.toStdString());
        // A manager per user keeps the cookies apart; with a shared one, the second user's first
        // request would carry the first user's session.
        QNetworkAccessManager manager;
        QNetworkRequest login = request(jira.url(QStringLiteral("/rest/auth/1/session")));
        login.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
        const auto body = [&](const QString &password) {
            return QJsonDocument(QJsonObject{{"username", user.username}, {"password", password}}).toJson();
        };

        // The wrong password comes first and must not keep the right one from working afterwards.
        const Answer refused = finish(manager.post(login, body(QStringLiteral("nope"))));
        EXPECT_EQ(refused.status, 401);

        const Answer accepted = finish(manager.post(login, body(user.password)));
        ASSERT_EQ(accepted.status, 200);
        EXPECT_EQ(accepted.json().value(u"session").toObject().value(u"name").toString(), u"JSESSIONID");
        EXPECT_EQ(accepted.json().value(u"session").toObject().value(u"value").toString(), user.sessionId);

        // The manager's cookie jar sends the session cookie on its own.
        const Answer myself = finish(manager.get(request(jira.url(QStringLiteral("/rest/api/2/myself")))));
        EXPECT_EQ(myself.status, 200);
        EXPECT_EQ(myself.json().value(u"name").toString(), user.username);
        // The whole header is compared: the session cookie and nothing else, with the id that the
        // login answer named.
        EXPECT_EQ(jira.requests().last().header("Cookie"), "JSESSIONID=" + user.sessionId.toUtf8());
    }
}

TEST_F(FakeJiraTest, HttpsWorksWhenTheRequestTrustsTheTestCa)
{
    FakeJira jira(FakeJira::Options{.https = true});
    ASSERT_TRUE(jira.start());
    EXPECT_EQ(jira.baseUrl().scheme(), u"https");
    const QUrl myself = jira.url(QStringLiteral("/rest/api/3/myself"));

    // This request does not trust the test CA, so it fails in the TLS handshake, before any HTTP
    // is exchanged.
    const Answer untrusted = get(request(myself, jira.basicAuthorization()));
    EXPECT_EQ(untrusted.error, QNetworkReply::SslHandshakeFailedError);

    // A manager without earlier connections, so the trusting request makes a handshake with its
    // own settings.
    QNetworkAccessManager fresh;
    const Answer trustedAnswer = finish(fresh.get(trusted(request(myself, jira.basicAuthorization()))));
    EXPECT_EQ(trustedAnswer.status, 200);
    // Guards the last() calls below, which must not be made on an empty list.
    ASSERT_FALSE(jira.requests().isEmpty());
    EXPECT_TRUE(jira.requests().last().encrypted);
    // No client certificate was offered, and the record shows that as a null certificate.
    EXPECT_TRUE(jira.requests().last().clientCertificate.isNull());
}

TEST_F(FakeJiraTest, HttpsDemandingAClientCertificateAcceptsOnlyRequestsThatPresentIt)
{
    FakeJira jira(FakeJira::Options{.https = true, .clientCertificate = FakeJira::ClientCertificate::Require});
    ASSERT_TRUE(jira.start());
    const QUrl myself = jira.url(QStringLiteral("/rest/api/3/myself"));

    // Trusts the server but presents no certificate of its own, so the refusal comes from the
    // server's side. The test asks for some error and does not name one.
    const Answer without = get(trusted(request(myself, jira.basicAuthorization())));
    EXPECT_NE(without.error, QNetworkReply::NoError);
    EXPECT_EQ(without.status, 0);
    // The refusal takes place before HTTP, so the fake has no request to record.
    EXPECT_TRUE(jira.requests().isEmpty());

    // Qt keeps a connection's TLS settings from its first request; a client that adds a
    // certificate after a refusal must drop its cached connections first.
    nam.clearConnectionCache();
    const Answer with = get(trusted(request(myself, jira.basicAuthorization()), true));
    EXPECT_EQ(with.status, 200);
    // Exactly one: the refused attempt before it left no entry.
    ASSERT_EQ(jira.requests().size(), 1);
    EXPECT_EQ(jira.requests().first().clientCertificate, TestCertificates::client());
    EXPECT_EQ(jira.requests().first().clientCertificate.subjectInfo(QSslCertificate::CommonName),
              QStringList{QStringLiteral("Fake Jira Demo Client")});
}

TEST_F(FakeJiraTest, TheClientCertificateIsAlsoAPasswordProtectedPkcs12File)
{
    QFile file(TestCertificates::clientPkcs12Path());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Filled by importPkcs12() on success: the private key, its certificate and the further
    // certificates of the file.
    QSslKey key;
    QSslCertificate certificate;
    QList<QSslCertificate> chain;
    EXPECT_FALSE(QSslCertificate::importPkcs12(&file, &key, &certificate, &chain, "wrong password"));
    // The failed attempt has read from the file already; without going back to the start, the
    // second import would not see the whole of it.
    file.seek(0);
    ASSERT_TRUE(QSslCertificate::importPkcs12(&file, &key, &certificate, &chain,
                                              TestCertificates::clientPkcs12Password().toUtf8()));
    EXPECT_EQ(certificate, TestCertificates::client());
    EXPECT_EQ(key, TestCertificates::clientKey());
    // The chain holds the issuing CA alone; the client's own certificate is returned apart from
    // it.
    EXPECT_EQ(chain, QList<QSslCertificate>{TestCertificates::ca()});
}

// Sends one request without and one with an Authorization header, and checks that just the second
// is reported as carrying credentials.
TEST_F(FakeJiraTest, TheForeignHostRecordsEveryCredentialItReceives)
{
    fake_jira::ForeignHost foreign;
    ASSERT_TRUE(foreign.start());
    // The foreign host answers without asking for a login, so a client gets no sign from the
    // status that it sent too much.
    EXPECT_EQ(get(request(foreign.url(QStringLiteral("/avatar.png")))).status, 200);
    EXPECT_TRUE(foreign.credentialedRequests().isEmpty());

    QNetworkRequest leaking = request(foreign.url(QStringLiteral("/image?id=1")), "Basic c2VjcmV0");
    EXPECT_EQ(get(leaking).status, 200);
    ASSERT_EQ(foreign.credentialedRequests().size(), 1);
    EXPECT_EQ(foreign.credentialedRequests().first().header("Authorization"), "Basic c2VjcmV0");
    // Both requests are recorded; credentialedRequests() picks out those that carried something
    // secret.
    EXPECT_EQ(foreign.requests().size(), 2);
}

TEST_F(FakeJiraTest, TheForeignHostOverHttpsRecordsAnOfferedClientCertificate)
{
    // The argument makes the host serve HTTPS, which a client certificate needs, as it travels in
    // the TLS handshake.
    fake_jira::ForeignHost foreign(true);
    ASSERT_TRUE(foreign.start());
    // Trusting the test CA alone does not count as a credential; the certificate that is offered
    // below does.
    EXPECT_EQ(get(trusted(request(foreign.url(QStringLiteral("/a"))))).status, 200);
    EXPECT_TRUE(foreign.credentialedRequests().isEmpty());

    // A fresh manager, so the TLS session with the certificate is a new connection.
    QNetworkAccessManager other;
    EXPECT_EQ(finish(other.get(trusted(request(foreign.url(QStringLiteral("/b"))), true))).status, 200);
    ASSERT_EQ(foreign.credentialedRequests().size(), 1);
    // The request had no Authorization header, so the certificate alone is what put it on the
    // list.
    EXPECT_EQ(foreign.credentialedRequests().first().clientCertificate, TestCertificates::client());
}

} // namespace
