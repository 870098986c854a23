// The external options of a work attribute: the address asked, which stays on the
// account's site, and the answer read with or without its JSONP wrapper.
#include "screens/tempo_time_sheets_screen/log_time/tempo_external_list.h"

#include "network/app_service/api_response.h"
#include "screens/tempo_time_sheets_screen/log_time/tempo_form_alerts.h"

#include <gtest/gtest.h>

namespace {

// One request address to build: the attribute's path, the issue key, the account's site and the
// address expected. No address means that the request must be refused. The name becomes part of
// the test's name, so it must be unique and made of letters and digits.
struct AddressCase
{
    const char *name;
    const char *path;
    const char *key;
    const char *site;
    std::optional<const char *> url;
};

class ExternalListAddresses : public ::testing::TestWithParam<AddressCase>
{
};

TEST_P(ExternalListAddresses, TheAddressStaysOnTheSite)
{
    const AddressCase &c = GetParam();
    const std::optional<QUrl> url = tempo_external_list::requestUrl(QString::fromLatin1(c.path), QString::fromLatin1(c.key),
                                                                    QString::fromLatin1(c.site));
    // Stops the test when one side has an address and the other hasn't, so that the expected one
    // can be dereferenced below.
    ASSERT_EQ(url.has_value(), c.url.has_value()) << (url ? url->toString().toStdString() : "none");
    // Compared fully encoded, since QUrl's default text form may show some escapes decoded and so
    // hide a difference.
    if (url)
        EXPECT_EQ(url->toString(QUrl::FullyEncoded), QString::fromLatin1(*c.url));
}

// The path is text that follows the site directly, so its first characters can change where the
// request goes. An @ would turn the site's host into a user name, a colon would add a port, a dot
// would lengthen the host name, and "/../" would climb out of the site's own path. Each must give
// no address. A slash at the end of the site must not be doubled, and the key is encoded so that
// its &, = and # stay inside one parameter.
INSTANTIATE_TEST_SUITE_P(
    TempoExternalList, ExternalListAddresses,
    ::testing::Values(
        AddressCase{"TheKeyTakesThePlaceholder", "/rest/lists?issue={IssueKey}", "TRL-1", "https://jira.example.com",
                    "https://jira.example.com/rest/lists?issue=TRL-1"},
        AddressCase{"UnderTheSitesOwnPath", "/rest/lists/{IssueKey}", "TRL-1", "https://example.com/jira/",
                    "https://example.com/jira/rest/lists/TRL-1"},
        AddressCase{"TheKeyIsEncoded", "/rest/lists?issue={IssueKey}", "A&b=c#d", "https://jira.example.com",
                    "https://jira.example.com/rest/lists?issue=A%26b%3Dc%23d"},
        // Only the exact placeholder is replaced; the test for one ignores case.
        AddressCase{"AnotherSpellingIsSentAsItIs", "/rest/lists?issue={ISSUEKEY}", "TRL-1", "https://jira.example.com",
                    "https://jira.example.com/rest/lists?issue=%7BISSUEKEY%7D"},
        AddressCase{"NoIssueKeyNoRequest", "/rest/lists", "TRL-1", "https://jira.example.com", std::nullopt},
        AddressCase{"AnotherHostIsRefused", "@evil.example.net/steal?k={IssueKey}", "TRL-1", "https://jira.example.com",
                    std::nullopt},
        AddressCase{"APortIsRefused", ":8443/rest?k={IssueKey}", "TRL-1", "https://jira.example.com", std::nullopt},
        AddressCase{"AboveTheSitesPathIsRefused", "/../other/rest?k={IssueKey}", "TRL-1", "https://example.com/jira",
                    std::nullopt},
        AddressCase{"AHostJoinedToTheSitesIsRefused", ".evil.example.net/rest?k={IssueKey}", "TRL-1",
                    "https://jira.example.com", std::nullopt}),
    [](const ::testing::TestParamInfo<AddressCase> &info) { return std::string(info.param.name); });

TEST(TempoExternalList, TheAnswerIsReadWithOrWithoutItsWrapper)
{
    const QStringList expected{QStringLiteral("A"), QStringLiteral("B")};
    // The wrapper is accepted with its closing semicolon and, on the next line, without it.
    EXPECT_EQ(tempo_external_list::optionsOf(R"(fn({"values":[{"value":"A"},{"value":"B"}]});)"), expected);
    EXPECT_EQ(tempo_external_list::optionsOf(R"(fn({"values":[{"value":"A"},{"value":"B"}]}))"), expected);
    EXPECT_EQ(tempo_external_list::optionsOf(R"({"values":[{"value":"A"},{"value":"B"}]})"), expected);
    EXPECT_EQ(tempo_external_list::optionsOf("\n  fn({\"values\":[{\"value\":\"A\"},{\"value\":\"B\"}]});\n"), expected)
        << "blank lines around the wrapper";
    EXPECT_EQ(tempo_external_list::optionsOf(R"({"values":[]})"), QStringList()) << "an empty list opens an empty sheet";
    // An option whose value is missing or isn't text keeps its place as an empty string, so three
    // entries give three options.
    EXPECT_EQ(tempo_external_list::optionsOf(R"({"values":[{"value":"A"},{"id":3},{"value":7}]})"),
              (QStringList{QStringLiteral("A"), QString(), QString()}))
        << "an option without a text value shows nothing";
    // No result at all, unlike the empty list above: the caller can tell an unreadable answer from
    // one without options. This holds for an object without "values", for a bare array and for a
    // page that isn't JSON.
    EXPECT_FALSE(tempo_external_list::optionsOf(R"({"items":[]})"));
    EXPECT_FALSE(tempo_external_list::optionsOf("[1,2]"));
    EXPECT_FALSE(tempo_external_list::optionsOf("<html>sign in</html>"));
}

TEST(TempoFormAlerts, TempoErrorsBecomeOnePlainText)
{
    // Texts in an array or object are joined with a comma, and an array's objects give their
    // "message". What isn't text, such as {"code":7} or 42, is shown as JSON. Without "errors" the
    // whole body is the text. Markup passes through unchanged, so the result is to be shown as
    // plain text.
    const std::initializer_list<std::pair<const char *, const char *>> cases{
        {R"({"errors":"Period closed"})", "Period closed"},
        {R"({"errors":[{"message":"<b>Closed</b>"},"Locked"]})", "<b>Closed</b>, Locked"},
        {R"({"errors":{"issue":"Gone","time":{"code":7}}})", R"(Gone, {"code":7})"},
        {R"({"errors":42})", "42"},
        {R"({"message":"no errors here"})", R"({"message":"no errors here"})"}};
    for (const auto &[body, text] : cases) {
        ApiResponse answer;
        answer.statusCode = 400;
        answer.body = body;
        // Parsed from the body just set, so the order matters: the alert reads the parsed errors,
        // and the raw body when there are none.
        answer.json = ApiResponse::parseJson(answer.body);
        EXPECT_EQ(tempo_form_alerts::errorsText(answer), QString::fromUtf8(text)) << body;
    }
}

} // namespace
