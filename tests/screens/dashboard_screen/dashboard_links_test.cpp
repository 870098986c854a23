/*
 * Checks the pure text and address logic behind the dashboard page: which links turn into a screen
 * of the app, where the page starts, what its PDF is called and which scripts it runs. No web
 * engine, site or window is started; static functions are called with plain values and their
 * results compared. The link test is a table whose expected screens come from two small builders,
 * so a row states only its address and outcome. PrintTo stands outside the unnamed namespace
 * because GoogleTest finds it by argument-dependent lookup on LinkScreen.
 */
#include "screens/dashboard_screen/dashboard_links.h"
#include "screens/dashboard_screen/dashboard_page_scripts.h"
#include "screens/dashboard_screen/dashboard_web_view_controller.h"

#include <gtest/gtest.h>

// A screen read in a failure's message.
void PrintTo(const LinkScreen &screen, std::ostream *out)
{
    *out << screen.screen.toStdString();
    // Arguments follow the screen name as key=value pairs, so a details screen reads "issueDetails
    // issueKey=ABC-12".
    for (auto it = screen.arguments.cbegin(); it != screen.arguments.cend(); ++it)
        *out << ' ' << it.key().toStdString() << '=' << it.value().toString().toStdString();
}

namespace {

// Two sites are passed so that a link on either one is matched; the rows with another scheme, host
// or port differ from these in just that part.
const QList<QUrl> kSites{QUrl(QStringLiteral("https://acme.atlassian.net")), QUrl(QStringLiteral("https://jira.acme.example"))};

// One row of the link table; `name` is printed when the row fails.
struct LinkCase
{
    const char *name;
    QString address;
    bool tablet;
    // Empty when the link has no screen in the app.
    std::optional<LinkScreen> expected;
};

// The expected issue list for a query. `tablet` changes the screen's name alone; title and query
// are the same in both layouts.
LinkScreen list(const QString &title, const QString &jql, bool tablet = false)
{
    return {tablet ? QStringLiteral("issueListAndDetails") : QStringLiteral("issueList"),
            {{QStringLiteral("title"), title}, {QStringLiteral("jql"), jql}}};
}

// The expected details screen; the key is in upper case even where the address has it in lower
// case.
LinkScreen details(const QString &key)
{
    return {QStringLiteral("issueDetails"), {{QStringLiteral("issueKey"), key}}};
}

TEST(DashboardLinks, OpenTheAppsScreenForTheSitesIssueJqlAndProjectLinks)
{
    const QString base = QStringLiteral("https://acme.atlassian.net");
    // The title of lists that come from a query in the address, built from the dashboard name
    // "Team" passed below. Project links are titled with the project's text instead.
    const QString from = QStringLiteral("Issues from Team");
    // The rows fix an order of precedence: a filled jql or jqlQuery wins over selectedIssue, and
    // an empty one falls through to selectedIssue but not to the issue in the path, so
    // /browse/ABC-1?jql= gives nothing. Project text is percent-decoded for the title and has its
    // quotes escaped for the query: A%22B becomes the title A"B and the value "A\"B". Queries are
    // compared exactly, including the two spaces after "Project". Port 99999 is above 65535, so
    // QUrl cannot parse that address.
    const LinkCase cases[] = {
        {"an issue", base + "/browse/ABC-12", false, details("ABC-12")},
        {"an issue in lower case, then its tab", base + "/browse/abc-12/comments", false, details("ABC-12")},
        {"an issue key ends at ? and #", base + "/browse/ABC-7?focusedId=3#c1", false, details("ABC-7")},
        {"an issue key ends at #", base + "/browse/ABC-8#top", false, details("ABC-8")},
        {"a project", base + "/browse/ABC", false, list("ABC", "Project  = \"ABC\"")},
        {"a project that would change the query stays one value", base + "/browse/A%22%20OR%20x%3D%221", false,
         list("A\" OR x=\"1", "Project  = \"A\\\" OR x=\\\"1\"")},
        {"a project name with a quote stays one value", base + "/browse/A%22B", false,
         list("A\"B", "Project  = \"A\\\"B\"")},
        {"nothing after /browse/", base + "/browse/", false, list("", "Project  = \"\"")},
        {"a key-like text that is no key", base + "/browse/ABC-x", false, std::nullopt},
        {"the JQL beats the issue", base + "/browse/ABC-1?jql=project%20%3D%20ABC", false, list(from, "project = ABC")},
        {"jqlQuery on a browse address", base + "/browse/ABC-1?x=1&jqlQuery=type%3DBug", true, list(from, "type=Bug", true)},
        {"an empty jql falls to selectedIssue", base + "/browse/ABC-1?jql=&selectedIssue=ABC-9", false, details("ABC-9")},
        {"an empty jql and nothing else", base + "/browse/ABC-1?jql=", false, std::nullopt},
        {"an empty jqlQuery falls to selectedIssue", base + "/browse/ABC-1?x=1&jqlQuery=&selectedIssue=ABC-5", false,
         details("ABC-5")},
        {"an empty jqlQuery and nothing else", base + "/browse/ABC-1?x=1&jqlQuery=", false, std::nullopt},
        {"a search page", base + "/issues/?jql=assignee%3DcurrentUser()", false, list(from, "assignee=currentUser()")},
        {"a search page on a tablet", base + "/issues/?jql=a%3D1", true, list(from, "a=1", true)},
        {"a filter's jqlQuery", base + "/secure/IssueNavigator.jspa?reset=true&jqlQuery=assignee%3DcurrentUser()", false,
         list(from, "assignee=currentUser()")},
        {"a board's selected issue", base + "/jira/software/projects/ABC/boards/1?selectedIssue=ABC-7", false,
         details("ABC-7")},
        {"a selected issue that is no key", base + "/jira/boards/1?selectedIssue=%3Cscript%3E", false, std::nullopt},
        {"the dashboard itself", base + "/jira/dashboards/10001", false, std::nullopt},
        {"the custom domain", "https://jira.acme.example/browse/ABC-3", false, details("ABC-3")},
        {"another host", "https://evil.example/browse/ABC-3", false, std::nullopt},
        {"another port", "https://acme.atlassian.net:8443/browse/ABC-3", false, std::nullopt},
        {"another scheme", "http://acme.atlassian.net/browse/ABC-3", false, std::nullopt},
        {"a host that only starts the same", "https://acme.atlassian.net.evil.example/browse/ABC-3", false, std::nullopt},
        {"not a web address", "javascript:alert(1)//acme.atlassian.net/browse/ABC-3", false, std::nullopt},
        {"unreadable", "https://acme.atlassian.net:99999/browse/ABC-3", false, std::nullopt},
        {"no address", "", false, std::nullopt},
    };
    for (const LinkCase &c : cases) {
        // EXPECT rather than ASSERT, so one failing row does not hide the rows after it.
        EXPECT_EQ(dashboard_links::checkIfIssueOrJQLAndNavigate(QStringLiteral("Team"), c.address, kSites, c.tablet), c.expected)
            << c.name;
    }
}

TEST(DashboardLinks, StartAddressesAndPdfNames)
{
    // A start address given as a path is joined to the site's base address.
    EXPECT_EQ(DashboardWebViewController::startUrlFor(QStringLiteral("/jira/dashboards/10001"),
                                                      QStringLiteral("https://acme.atlassian.net"), true),
              QStringLiteral("https://acme.atlassian.net/jira/dashboards/10001"));
    // An address that is already complete comes back unchanged, its query included, without a
    // second base in front.
    EXPECT_EQ(DashboardWebViewController::startUrlFor(QStringLiteral("https://jira.acme.example/secure/Dashboard.jspa?selectPageId=1"),
                                                      QStringLiteral("https://jira.acme.example"), false),
              QStringLiteral("https://jira.acme.example/secure/Dashboard.jspa?selectPageId=1"));
    // The name is what follows the last slash, with characters such as ?, =, %, backslash and
    // space each replaced by an underscore while dots stay. So ..%2F..%2Fetc becomes
    // .._2F.._2Fetc.pdf, a single file name with no separator left in it. Nothing after the slash,
    // or no address, leaves just ".pdf".
    const struct
    {
        const char *address, *name;
    } names[] = {
        {"https://acme.atlassian.net/jira/dashboards/10001", "10001.pdf"},
        {"https://acme.atlassian.net/jira/dashboards/", ".pdf"},
        {"https://jira.acme.example/secure/Dashboard.jspa?selectPageId=1", "Dashboard.jspa_selectPageId_1.pdf"},
        {"https://x.example/a/..%2F..%2Fetc", ".._2F.._2Fetc.pdf"},
        {"https://x.example/a\\..\\b c", "a_.._b_c.pdf"},
        {"", ".pdf"},
    };
    for (const auto &n : names)
        EXPECT_EQ(DashboardWebViewController::pdfNameFor(QString::fromUtf8(n.address)), QString::fromUtf8(n.name)) << n.address;
}

TEST(DashboardLinks, TheLayoutScriptSetsTheFormsViewport)
{
    const QString mobile = dashboard_page_scripts::layout(true);
    const QString desktop = dashboard_page_scripts::layout(false);
    EXPECT_TRUE(mobile.contains(u"width=device-width, initial-scale=1.0, maximum-scale=1.0, user-scalable=no"));
    EXPECT_FALSE(desktop.contains(u"width=device-width"));
    // The desktop form takes a viewport tag away instead of setting a device-width one.
    EXPECT_TRUE(desktop.contains(u"meta.remove()"));
    const QStringList scripts = dashboard_page_scripts::pageScripts();
    // The size is asserted first because the lookups below, up to index 3, need the list to be
    // that long.
    ASSERT_EQ(scripts.size(), 4);
    EXPECT_EQ(scripts.first(), QStringLiteral("document.getElementById('app-banner').style.display = 'none';"));
    EXPECT_TRUE(scripts.at(3).contains(u".atlaskit-portal-container div[role=\"alert\"]"));
}

} // namespace
