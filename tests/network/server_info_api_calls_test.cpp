#include "support/rest/family_test_fixture.h"

#include "network/extensions/server_info/server_info_api_calls.h"

namespace {

const QString kServlet = QStringLiteral("/plugins/servlet/trelliq/");

class AddonVersionTest : public FamilyTestFixture
{
protected:
    QString addonVersion(const QString &servletPath = kServlet)
    {
        return testing_support::await(serverInfo.getAddonVersion(servletPath)).value_or(QStringLiteral("unfinished"));
    }

    ServerInfoApiCalls serverInfo{api};
};

struct AnswerCase
{
    const char *name;
    Reply reply;
    const char *expected;
};

TEST_F(AddonVersionTest, ReadsTheServletsVersionTextOrNothing)
{
    const AnswerCase cases[] = {
        {"version", {200, R"({"version": "3.1.0_j8"})"}, "3.1.0_j8"},
        {"without a tag, as the add-on sent it", {200, R"({"version": "3.1.0"})"}, "3.1.0"},
        {"no version member", {200, R"({"name": "Trelliq"})"}, ""},
        {"a number", {200, R"({"version": 3})"}, ""},
        {"not JSON", {200, "<html>login</html>", "text/html"}, ""},
        {"no add-on installed", {404, R"({"errorMessages": ["not found"]})"}, ""},
        {"server error", {500, "{}"}, ""},
    };
    for (const AnswerCase &c : cases) {
        SCOPED_TRACE(c.name);
        site->clearRequests();
        on(*site, QStringLiteral("/plugins/servlet/trelliq/version"), c.reply);
        EXPECT_EQ(addonVersion(), QString::fromUtf8(c.expected));
        ASSERT_EQ(site->requests().size(), 1);
        expectOneRequest("GET", "/plugins/servlet/trelliq/version", nullptr);
    }
    EXPECT_TRUE(prompts.toasts.isEmpty()) << "a missing add-on is no failure to show";
}

TEST_F(AddonVersionTest, AsksTheBrandsServletWithTheAccountsCredentials)
{
    on(*site, QStringLiteral("/plugins/servlet/trelliqb/version"), {200, R"({"version": "2.0.4_j9"})"});
    site->clearRequests();
    EXPECT_EQ(addonVersion(QStringLiteral("/plugins/servlet/trelliqb/")), QStringLiteral("2.0.4_j9"));
    ASSERT_EQ(site->requests().size(), 1);
    EXPECT_FALSE(site->requests().first().header("Authorization").isEmpty());
}

TEST_F(AddonVersionTest, CloudOrNobodySignedInSendsNothing)
{
    answerAll({200, R"({"version": "3.1.0_j8"})"});
    setCloud(true);
    site->clearRequests();
    EXPECT_EQ(addonVersion(), QString());
    setCloud(false);
    signOutUser();
    EXPECT_EQ(addonVersion(), QString());
    EXPECT_TRUE(site->requests().isEmpty());
}

} // namespace
