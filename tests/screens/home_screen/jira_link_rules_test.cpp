#include "screens/home_screen/jira_link_rules.h"

#include <gtest/gtest.h>

namespace {

using LinkKind = JiraLinkTarget::Kind;

const QStringList kSite{QStringLiteral("jira.example.com"), QStringLiteral("support.example.org")};
const QString kBase = QStringLiteral("https://jira.example.com");

struct LinkCase
{
    const char *name;
    QString text;
    JiraLinkTarget target;
};

TEST(JiraLinkRules, TheEdgeList)
{
    const LinkCase cases[] = {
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
    };
    for (const LinkCase &c : cases) {
        SCOPED_TRACE(c.name);
        const JiraLinkTarget target = JiraLinkRules::resolve(c.text, kSite);
        EXPECT_EQ(int(target.kind), int(c.target.kind));
        EXPECT_EQ(target.text, c.target.text);
        EXPECT_EQ(target.jql, c.target.jql);
        EXPECT_EQ(target.id, c.target.id);
    }
}

TEST(JiraLinkRules, PercentDecodingKeepsPlusAndRefusesMalformedSequences)
{
    EXPECT_EQ(JiraLinkRules::percentDecoded(QStringLiteral("a+b%20c%C3%A9")), QStringLiteral("a+b cé"));
    EXPECT_EQ(JiraLinkRules::percentDecoded(QStringLiteral("100%")), std::nullopt);
    EXPECT_EQ(JiraLinkRules::percentDecoded(QStringLiteral("%+1")), std::nullopt);
}

} // namespace
