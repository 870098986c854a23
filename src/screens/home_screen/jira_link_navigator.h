#pragma once

#include "core/bloc/owned_tasks.h"
#include "local_data/records/user.h"
#include "screens/home_screen/jira_link_rules.h"

#include <QCoroTask>
#include <QString>

#include <optional>

struct JiraLinkServices;

/// Opens what a link into the signed-in site points to: an issue list, a
/// board or backlog, a dashboard as the Home page, a saved filter or an issue.
/// A link into another site offers the account switch and, once switched,
/// runs again in the new home shell. Its lookups run through its own
/// counted tasks: an answer that comes after it has gone opens nothing.
class JiraLinkNavigator
{
public:
    explicit JiraLinkNavigator(JiraLinkServices &services);

    /// Completes when the page is opened, the dialog answered or nothing
    /// applies; callers may drop it.
    QCoro::Task<> navigateToShareText(QString text);
    /// Opens the QR scanner and follows the link it reads.
    QCoro::Task<> followScannedCode();

    /// The addresses the active account's site answers at: its base URL and custom domain.
    static QList<QUrl> siteAddresses(const std::optional<User> &user);
    /// The hosts of those addresses.
    static QStringList siteHosts(const std::optional<User> &user);

    /// Opens the accounts of `host` in place of the top screen; the next
    /// shell follows `text` once another account is active.
    void switchAccountFor(const QString &text, const QString &host);

private:

    JiraLinkServices &m_services;
    OwnedTasks m_tasks;
};
