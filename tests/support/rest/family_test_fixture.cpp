/*
 * Adds a stored user row to the signed-in account and compares the requests recorded by the site
 * with expected ones. The account, the user row and the site's deployment are switched together by
 * setCloud(). The checks compare decoded queries and parsed JSON, so percent-encoding and
 * whitespace in a body make no difference.
 */
#include "support/rest/family_test_fixture.h"

#include <boost/json.hpp>

void FamilyTestFixture::SetUp()
{
    // The base set-up comes first: it starts the site and signs in, and the lines below
    // dereference both `site` and `account`.
    ApiTestFixture::SetUp();
    User row;
    row.baseUrl = base(*site);
    row.username = QStringLiteral("demo");
    row.accountId = QStringLiteral("5b10a2844c20165700ede21g");
    // Must be set before setCloud(), which writes to the row as well as to the account.
    user = row;
    // The site is as strict as the account's deployment from the start.
    setCloud(account->isCloud);
}

void FamilyTestFixture::setCloud(bool cloud)
{
    account->isCloud = cloud;
    user->isCloud = cloud;
    site->setDeployment(cloud ? fake_jira::FakeJira::Deployment::Cloud : fake_jira::FakeJira::Deployment::DataCenter);
}

void FamilySitesTest::SetUp()
{
    // The base leaves the deployment at the account's default; the second setCloud() call moves it
    // to the test's parameter.
    FamilyTestFixture::SetUp();
    setCloud(onCloud());
}

std::string FamilySitesTest::siteName(const ::testing::TestParamInfo<fake_jira::FakeJira::Deployment> &info)
{
    // GoogleTest appends this to the test's name, so it may hold only letters, digits and
    // underscores and must differ for each parameter.
    return info.param == fake_jira::FakeJira::Deployment::Cloud ? "Cloud" : "DataCenter";
}

void FamilyTestFixture::signOutUser()
{
    // Afterwards neither setCloud() nor expectEachCallSends() may be called, as both dereference
    // the account.
    user.reset();
    signOut();
}

void FamilyTestFixture::expectSent(const Sent &expected)
{
    // Stops here on an empty log, since lastSiteRequest() takes the last element of the list.
    ASSERT_FALSE(site->requests().isEmpty()) << "nothing was sent";
    const auto request = lastSiteRequest();
    EXPECT_EQ(request.method, expected.method);
    EXPECT_EQ(request.path, expected.path);
    EXPECT_EQ(request.query, expected.query) << "raw query: " << request.rawQuery.toStdString();
    if (expected.body) {
        boost::system::error_code error;
        // The overload with an error code reports a malformed body as a test failure instead of
        // throwing.
        const auto body = boost::json::parse(std::string_view(request.body.constData(), size_t(request.body.size())),
                                             error);
        EXPECT_FALSE(error) << "the body is not JSON: " << request.body.toStdString();
        EXPECT_EQ(body, *expected.body) << "sent: " << request.body.toStdString();
    } else {
        EXPECT_TRUE(request.body.isEmpty()) << "sent: " << request.body.toStdString();
    }
}

void FamilyTestFixture::expectCallSent(const ExpectedRequest &expected, const SendChecks &checks)
{
    if (checks.firstOfSeveral) {
        ASSERT_GE(site->requests().size(), 1);
    } else {
        ASSERT_EQ(site->requests().size(), 1);
    }
    // Takes the first request, not the last: with `firstOfSeveral` later pages may follow it, and
    // otherwise it is the only one.
    const fake_jira::RecordedRequest request = site->requests().first();
    expectRequest(request, expected.method, expected.target, expected.body);
    if (checks.keyOrder && expected.body) {
        // Boost.JSON compares objects without regard to key order, but serializes keys in the
        // order they were inserted. {"a":1,"b":2} equals {"b":2,"a":1}, yet their texts differ, so
        // comparing texts checks the order.
        EXPECT_EQ(boost::json::serialize(bodyOf(request)), boost::json::serialize(parse(expected.body)));
    }
    if (checks.headers) {
        EXPECT_FALSE(request.header("Authorization").isEmpty());
        if (expected.body) {
            EXPECT_TRUE(request.header("Content-Type").startsWith("application/json"));
        }
    }
}

void FamilyTestFixture::expectOneRequest(const QByteArray &method, const QByteArray &target, const char *body)
{
    ASSERT_EQ(site->requests().size(), 1);
    expectRequest(lastSiteRequest(), method, target, body);
}

void FamilyTestFixture::expectRequest(const fake_jira::RecordedRequest &request, const QByteArray &method,
                                      const QByteArray &target, const char *body)
{
    EXPECT_EQ(request.method, method);
    EXPECT_EQ(decodedTarget(request), target);
    // A null `body` demands an empty request body. A sent body that isn't JSON becomes a JSON null
    // here and so fails against any expected object.
    if (body)
        EXPECT_EQ(bodyOf(request), parse(body)) << "sent: " << request.body.toStdString();
    else
        EXPECT_TRUE(request.body.isEmpty()) << "sent: " << request.body.toStdString();
}

boost::json::value FamilyTestFixture::bodyOf(const fake_jira::RecordedRequest &request)
{
    boost::system::error_code error;
    auto value = boost::json::parse(std::string_view(request.body.constData(), size_t(request.body.size())), error);
    return error ? boost::json::value() : value;
}

boost::json::value FamilyTestFixture::parse(const char *text)
{
    // Throws on malformed text, so a mistake in a test's expected JSON doesn't pass as null the
    // way bodyOf() would let it.
    return boost::json::parse(text);
}

QByteArray FamilyTestFixture::decodedTarget(const fake_jira::RecordedRequest &request)
{
    QStringList items;
    // Nothing is encoded again, so expected targets are written decoded and with their items in
    // the order sent. An item with an empty value keeps its "=", as in "/a?x=".
    for (const auto &[name, value] : request.query)
        items.append(name + QLatin1Char('=') + value);
    return (request.path + (items.isEmpty() ? QString() : QLatin1Char('?') + items.join(QLatin1Char('&')))).toUtf8();
}
