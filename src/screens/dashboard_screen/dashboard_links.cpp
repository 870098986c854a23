#include "screens/dashboard_screen/dashboard_links.h"

#include "network/extensions/jql.h"
#include "screens/issue_details_screen/issue_details_screens.h"
#include "screens/issues_list_screen/issue_list_screens.h"

#include <QRegularExpression>
#include <QUrlQuery>

#include <algorithm>

namespace dashboard_links {

namespace {

const QString browse = QStringLiteral("/browse/");

// A query parameter, percent-decoded; empty when absent or when the address cannot be read.
QString parameter(const QUrl &url, const QString &name)
{
    if (!url.isValid())
        return {};
    return QUrlQuery(url).queryItemValue(name, QUrl::FullyDecoded);
}

// An issue key as Jira writes it ("ABC-12"), from a text in any case; none for any other text.
std::optional<QString> issueKey(const QString &text)
{
    static const QRegularExpression key(QStringLiteral("^[A-Za-z][A-Za-z0-9_]*-[0-9]+$"));
    if (!key.match(text).hasMatch())
        return std::nullopt;
    return text.toUpper();
}

LinkScreen issueList(const QString &title, const QString &jql, bool tablet)
{
    return {tablet ? issue_list_screens::listAndDetailsScreenName : issue_list_screens::screenName,
            {{QStringLiteral("title"), title}, {QStringLiteral("jql"), jql}}};
}

// Pushed as a page of its own, the details show their back button.
LinkScreen issueDetails(const QString &key)
{
    return {issueDetailsScreen, {{QStringLiteral("issueKey"), key}}};
}

// The text after the first "/browse/" of the path, up to the next "/", decoded.
QString browsed(const QUrl &url)
{
    const QString path = url.path(QUrl::FullyEncoded);
    const qsizetype at = path.indexOf(browse);
    if (at < 0)
        return {};
    const QString rest = path.mid(at + browse.size()).section(QLatin1Char('/'), 0, 0);
    return QUrl::fromPercentEncoding(rest.toUtf8());
}

std::optional<LinkScreen> selectedIssue(const QUrl &url)
{
    if (const std::optional<QString> key = issueKey(parameter(url, QStringLiteral("selectedIssue"))))
        return issueDetails(*key);
    return std::nullopt;
}

} // namespace

bool isOwnSite(const QUrl &address, const QList<QUrl> &sites)
{
    const QString scheme = address.scheme().toLower();
    if (!address.isValid() || address.host().isEmpty() || (scheme != u"https" && scheme != u"http"))
        return false;
    const int defaultPort = scheme == u"https" ? 443 : 80;
    return std::any_of(sites.cbegin(), sites.cend(), [&](const QUrl &site) {
        return site.scheme().compare(scheme, Qt::CaseInsensitive) == 0 &&
               site.host().compare(address.host(), Qt::CaseInsensitive) == 0 &&
               site.port(defaultPort) == address.port(defaultPort);
    });
}

std::optional<LinkScreen> checkIfIssueOrJQLAndNavigate(const QString &title, const QString &address,
                                                       const QList<QUrl> &sites, bool tablet)
{
    const QUrl url(address, QUrl::StrictMode);
    // Links to other sites stay the page's; an address that cannot be read is no site's.
    if (!url.isValid() || !isOwnSite(url, sites))
        return std::nullopt;
    const QString listTitle = QStringLiteral("Issues from ") + title;
    const QString jql = parameter(url, QStringLiteral("jql"));
    const QString jqlQuery = parameter(url, QStringLiteral("jqlQuery"));
    if (url.path().contains(browse)) {
        if (address.contains(u"?jql=")) {
            if (!jql.isEmpty())
                return issueList(listTitle, jql, tablet);
        } else if (address.contains(u"jqlQuery=")) {
            if (!jqlQuery.isEmpty())
                return issueList(listTitle, jqlQuery, tablet);
        } else {
            const QString text = browsed(url);
            if (!text.contains(QLatin1Char('-')))
                return issueList(text, QStringLiteral("Project  = ") + Jql::quote(text), tablet);
            if (const std::optional<QString> key = issueKey(text))
                return issueDetails(*key);
            return selectedIssue(url);
        }
    }
    if (address.contains(u"?jql=") && !jql.isEmpty())
        return issueList(listTitle, jql, tablet);
    if (address.contains(u"jqlQuery=") && !jqlQuery.isEmpty())
        return issueList(listTitle, jqlQuery, tablet);
    return selectedIssue(url);
}

} // namespace dashboard_links
