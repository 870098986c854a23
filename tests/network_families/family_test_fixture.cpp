/*
 * Signs in a test account with a matching user row, and turns recorded requests into values a test
 * can compare. SetUp runs the base first because the row takes its address from the site; setCloud
 * changes account and row together so they agree.
 */
#include "family_test_fixture.h"

#include <boost/json.hpp>

void FamilyTestFixture::SetUp()
{
    ApiTestFixture::SetUp();
    User row;
    row.baseUrl = base(*site);
    row.username = QStringLiteral("demo");
    row.accountId = QStringLiteral("5b10a2844c20165700ede21g");
    user = row;
}

void FamilyTestFixture::TearDown()
{
    ApiTestFixture::TearDown();
}

void FamilyTestFixture::setCloud(bool cloud)
{
    account->isCloud = cloud;
    user->isCloud = cloud;
}

void FamilyTestFixture::signOutUser()
{
    user.reset();
    signOut();
}

boost::json::value FamilyTestFixture::bodyOf(const fake_jira::RecordedRequest &request)
{
    boost::system::error_code error;
    auto value = boost::json::parse(std::string_view(request.body.constData(), size_t(request.body.size())), error);
    return error ? boost::json::value() : value;
}

boost::json::value FamilyTestFixture::parse(const char *text)
{
    // Unlike bodyOf, this throws on malformed text.
    return boost::json::parse(text);
}

QByteArray FamilyTestFixture::decodedTarget(const fake_jira::RecordedRequest &request)
{
    QStringList items;
    // Pairs keep the order request.query holds them in, so a reordered query gives different text.
    for (const auto &[name, value] : request.query)
        items.append(name + QLatin1Char('=') + value);
    return (request.path + (items.isEmpty() ? QString() : QLatin1Char('?') + items.join(QLatin1Char('&')))).toUtf8();
}
