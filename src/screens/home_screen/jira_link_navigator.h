#pragma once

#include "local_data/records/user.h"
#include "screens/home_screen/jira_link_rules.h"

#include <QCoroTask>
#include <QString>

#include <optional>

struct JiraLinkServices;

/// Opens what a link into the signed-in site points to: an issue list, a
/// board or backlog, a dashboard as the Home page, a saved filter or an issue.
/// A link into another site offers the account switch and, once switched,
/// runs again in the new home shell.
class JiraLinkNavigator
{
public:
    explicit JiraLinkNavigator(JiraLinkServices &services);

    /// Completes when the page is opened, the dialog answered or nothing applies.
    QCoro::Task<> navigateToShareText(QString text);
    /// Opens the issue when the site knows its key; a toast otherwise.
    QCoro::Task<> searchIssue(QString key);

    /// The addresses the active account's site answers at: its base URL and custom domain.
    static QList<QUrl> siteAddresses(const std::optional<User> &user);
    /// The hosts of those addresses.
    static QStringList siteHosts(const std::optional<User> &user);

private:
    void openIssueList(const QString &title, const QString &jql);
    QCoro::Task<> openBoard(qint64 id, bool backlog);
    QCoro::Task<> openDashboard(QString id);
    QCoro::Task<> openSavedFilter(qint64 id);
    QCoro::Task<> offerAccountSwitch(QString text, QString host);

    JiraLinkServices &m_services;
};
