/*
 * Checks how the text of a link becomes a target, without any network: JiraLinkRules::resolve gets
 * the text and the list of own site addresses and returns a kind with its details. Two tables of
 * cases run through expectTargets, one for paths and queries, one for reading the host; the last
 * test calls the percent decoder directly. Which fields of a target count depends on its kind: an
 * issue key, list title, dashboard id or foreign host is in text, a query in jql, and a board or
 * filter number in id.
 */
#include "screens/home_screen/jira_link_rules.h"

#include <gtest/gtest.h>

namespace {

using LinkKind = JiraLinkTarget::Kind;

// Both addresses count as the user's own, so a link to either can open in the app. They are
// written without a port, which for https means 443.
const QList<QUrl> kSite{QUrl(QStringLiteral("https://jira.example.com")), QUrl(QStringLiteral("https://support.example.org"))};
const QString kBase = QStringLiteral("https://jira.example.com");

// An expected target of {} stands for text that resolves to nothing: no screen and no other site.
struct LinkCase
{
    const char *name;
    QString text;
    JiraLinkTarget target;
};

// Fields are compared one by one with EXPECT, so a failure shows which field differs and the
// remaining cases still run; the trace adds the case name. The kinds are cast to int so that the
// test framework can print them.
void expectTargets(const std::vector<LinkCase> &cases)
{
    for (const LinkCase &c : cases) {
        SCOPED_TRACE(c.name);
        const JiraLinkTarget target = JiraLinkRules::resolve(c.text, kSite);
        EXPECT_EQ(int(target.kind), int(c.target.kind));
        EXPECT_EQ(target.text, c.target.text);
        EXPECT_EQ(target.jql, c.target.jql);
        EXPECT_EQ(target.id, c.target.id);
    }
}

// Some choices depend on order or sign. A jql value wins over a board number: rapidView=12&jql=x
// gives a list for x, not board 12. A filter number is split by sign: -4 is a built-in list with
// its own query, 0 opens nothing, and 10010 is a saved filter still to be looked up. The unknown
// -12 is still an issue list, but with empty title and query, and a dashboard path without an id
// is still a dashboard with empty text.
TEST(JiraLinkRules, TheEdgeList)
{
    // Decoding differs by place. The login link's os_destination, %2Fbrowse%2FABC-1, is decoded
    // and then followed as /browse/ABC-1. A key in a browse path stays encoded, so ..%2F..%2Fadmin
    // remains one segment and adds no path steps. Text without a host is accepted when it is an
    // encoded jql=..., whereas a bare ABC-1 is not. One malformed sequence, %zz, makes the whole
    // link resolve to nothing.
    expectTargets({
        {"empty", QString(), {}},
        {"trailing slash", kBase + QStringLiteral("/browse/ABC-1/"), {LinkKind::Issue, QStringLiteral("ABC-1")}},
        {"lower-case key", kBase + QStringLiteral("/browse/abc-1"), {LinkKind::Issue, QStringLiteral("abc-1")}},
        {"login destination",
         kBase + QStringLiteral("/login.jsp?permissionViolation=true&os_destination=%2Fbrowse%2FABC-1&page_caps="),
         {LinkKind::Issue, QStringLiteral("ABC-1")}},
        {"own list code", QStringLiteral("jql%3Dproject%20%3D%20'ABC'"),
         {LinkKind::IssueList, QStringLiteral("Issues"), QStringLiteral("project = 'ABC'")}},
        {"navigator query", kBase + QStringLiteral("/issues/?jql=project%20%3D%20ABC"),
         {LinkKind::IssueList, QStringLiteral("Issues"), QStringLiteral("project = ABC")}},
        {"encoded ampersand", kBase + QStringLiteral("/issues/?jql=summary%20~%20a%26b"),
         {LinkKind::IssueList, QStringLiteral("Issues"), QStringLiteral("summary ~ a")}},
        {"jql path", kBase + QStringLiteral("/jql/project = X"),
         {LinkKind::IssueList, QStringLiteral("Issues"), QStringLiteral("project = X")}},
        {"jql without a value", kBase + QStringLiteral("/jqlsearch"), {}},
        {"board with jql follows the list", kBase + QStringLiteral("/secure/RapidBoard.jspa?rapidView=12&jql=x"),
         {LinkKind::IssueList, QStringLiteral("Issues"), QStringLiteral("x")}},
        {"built-in filter", kBase + QStringLiteral("/issues/?filter=-4"),
         {LinkKind::IssueList, QStringLiteral("All issues"), QStringLiteral("order by created DESC")}},
        {"unknown built-in filter", kBase + QStringLiteral("/issues/?filter=-12"), {LinkKind::IssueList, QString(), QString()}},
        {"filter zero", kBase + QStringLiteral("/issues/?filter=0"), {}},
        {"filter not a number", kBase + QStringLiteral("/issues/?filter=mine"), {}},
        {"saved filter", kBase + QStringLiteral("/issues/?filter=10010"), {LinkKind::SavedFilter, {}, {}, 10010}},
        {"saved filter with more", kBase + QStringLiteral("/issues/?filter=10010&view=list"),
         {LinkKind::SavedFilter, {}, {}, 10010}},
        {"backlog by rapidView", kBase + QStringLiteral("/jira/secure/RapidBoard.jspa?rapidView=12&view=planning"),
         {LinkKind::Backlog, {}, {}, 12}},
        {"board by rapidView", kBase + QStringLiteral("/secure/RapidBoard.jspa?rapidView=12"), {LinkKind::Board, {}, {}, 12}},
        {"board path", kBase + QStringLiteral("/jira/software/board/7"), {LinkKind::Board, {}, {}, 7}},
        {"boards backlog", kBase + QStringLiteral("/jira/software/projects/ABC/boards/12/backlog"),
         {LinkKind::Backlog, {}, {}, 12}},
        {"boards", kBase + QStringLiteral("/jira/software/projects/ABC/boards/12"), {LinkKind::Board, {}, {}, 12}},
        {"board not a number", kBase + QStringLiteral("/secure/RapidBoard.jspa?rapidView=x"), {}},
        {"dashboard page", kBase + QStringLiteral("/secure/Dashboard.jspa?selectPageId=10100&x=1"),
         {LinkKind::Dashboard, QStringLiteral("10100")}},
        {"dashboards path", kBase + QStringLiteral("/jira/dashboards/10200"), {LinkKind::Dashboard, QStringLiteral("10200")}},
        {"dashboards without id", kBase + QStringLiteral("/jira/dashboards"), {LinkKind::Dashboard, QString()}},
        {"queue", kBase + QStringLiteral("/jira/servicedesk/projects/ABC/queues/custom/12"), {}},
        {"other site", QStringLiteral("https://other.example.net/browse/ABC-1"),
         {LinkKind::OtherSite, QStringLiteral("other.example.net")}},
        {"host tail is another site", QStringLiteral("https://example.com/browse/ABC-1"),
         {LinkKind::OtherSite, QStringLiteral("example.com")}},
        {"custom domain", QStringLiteral("https://SUPPORT.example.org/browse/ABC-2"), {LinkKind::Issue, QStringLiteral("ABC-2")}},
        {"bare key", QStringLiteral("ABC-1"), {}},
        {"malformed encoding", kBase + QStringLiteral("/issues/?jql=%zz"), {}},
        {"key is one segment", kBase + QStringLiteral("/browse/..%2F..%2Fadmin"), {LinkKind::Issue, QStringLiteral("..%2F..%2Fadmin")}},
    });
}

// Links a strict URL parser refuses still name their host to a browser: the
// host is read the browser's way, and only the site's own scheme, host and
// port open in the app.
TEST(JiraLinkRules, TheHostIsReadAsABrowserReadsIt)
{
    // A matching host is not enough to be the own site, hence a target that names jira.example.com
    // as another site. It is expected for plain http and for port 8443, since the own address is
    // https on 443; writing :443 out changes nothing.
    const JiraLinkTarget evil{LinkKind::OtherSite, QStringLiteral("evil.example")};
    const JiraLinkTarget ownSite{LinkKind::OtherSite, QStringLiteral("jira.example.com")};
    expectTargets({
        {"blank in the key", QStringLiteral("https://evil.example/browse/ABC 1"), evil},
        {"bar in the key", QStringLiteral("https://evil.example/browse/ABC-1|x"), evil},
        {"blanks in the query", QStringLiteral("https://evil.example/issues/?jql=project = SECRET"), evil},
        {"brackets in the path", QStringLiteral("https://evil.example/browse/<ABC-1>"), evil},
        {"backslashes", QStringLiteral("https://evil.example\\browse\\ABC-1"), evil},
        {"backslashes after the scheme", QStringLiteral("https:\\\\evil.example/browse/ABC-1"), evil},
        {"no slashes after the scheme", QStringLiteral("https:evil.example/browse/ABC-1"), evil},
        {"user info naming the site", QStringLiteral("https://jira.example.com@evil.example/browse/ABC-1"), evil},
        {"fragment naming the site", QStringLiteral("https://evil.example#@jira.example.com/browse/ABC-1"), evil},
        {"site host as a prefix", QStringLiteral("https://jira.example.com.evil.example/browse/ABC-1"),
         {LinkKind::OtherSite, QStringLiteral("jira.example.com.evil.example")}},
        {"encoded host", QStringLiteral("https://%65vil.example/browse/ABC-1"), evil},
        {"no scheme", QStringLiteral("//evil.example/browse/ABC-1"), evil},
        {"decoded login text names another host", QStringLiteral("https://evil.example%252F@jira.example.com/login"), evil},
        {"port out of range", QStringLiteral("https://evil.example:99999/browse/ABC-1"), {}},
        {"own host, port out of range", kBase + QStringLiteral(":99999/browse/ABC-1"), {}},
        {"port not a number", kBase + QStringLiteral(":8x/browse/ABC-1"), {}},
        {"blank in the host", QStringLiteral("https://jira .example.com/browse/ABC-1"), {}},
        {"scheme without a host", QStringLiteral("mailto:jira.example.com/browse/ABC-1"), {}},
        {"own host over plain http", QStringLiteral("http://jira.example.com/browse/ABC-1"), ownSite},
        {"own host on another port", kBase + QStringLiteral(":8443/browse/ABC-1"), ownSite},
        {"own host, default port written", kBase + QStringLiteral(":443/browse/ABC-1"), {LinkKind::Issue, QStringLiteral("ABC-1")}},
        {"own host in capitals", QStringLiteral("HTTPS://JIRA.example.com/browse/ABC-1"), {LinkKind::Issue, QStringLiteral("ABC-1")}},
        {"own link a strict parser refuses", kBase + QStringLiteral("/issues/?jql=project = X"),
         {LinkKind::IssueList, QStringLiteral("Issues"), QStringLiteral("project = X")}},
    });
}

TEST(JiraLinkRules, PercentDecodingKeepsPlusAndRefusesMalformedSequences)
{
    // The plus sign stays as it is and only %20 becomes a blank. %C3%A9 are two bytes of one UTF-8
    // character, so bytes have to be collected before they are turned into text.
    EXPECT_EQ(JiraLinkRules::percentDecoded(QStringLiteral("a+b%20c%C3%A9")), QStringLiteral("a+b cé"));
    // A percent sign without two digits after it refuses the whole text; no partly decoded result
    // is returned.
    EXPECT_EQ(JiraLinkRules::percentDecoded(QStringLiteral("100%")), std::nullopt);
    // A number parser that accepts a sign would read +1 as 1, so both characters must be checked
    // as hex digits.
    EXPECT_EQ(JiraLinkRules::percentDecoded(QStringLiteral("%+1")), std::nullopt);
}

} // namespace
