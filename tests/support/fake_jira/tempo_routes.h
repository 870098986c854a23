#pragma once

#include "support/fake_jira/tempo_store.h"

#include <QObject>
#include <QStringList>

#include <optional>

namespace fake_jira {

class FakeJira;

/// Tempo Timesheets as installed on a Data Center site: one store of the demo
/// user's worklogs and plans, and whether the add-on is installed at all.
class TempoInstallation : public QObject
{
public:
    TempoInstallation(QDate weekStart, QString worker, QObject *parent)
        : QObject(parent)
        , store(weekStart, std::move(worker))
    {
    }

    TempoStore store;
    /// Off: every Tempo resource answers 404, as on a site without the add-on.
    bool installed = true;
    /// The user's Jira preference "issuePickerSections"; unset answers 404.
    std::optional<QStringList> pickerSections;
    /// The demo user's Tempo favourite issues (Data Center), by key.
    QStringList favoriteKeys{QStringLiteral("TEMPO-1")};
};

/// The Tempo add-on's account and team resources on the Jira site:
/// account search ("/rest/tempo-accounts/1/account/search", open accounts of
/// the project named in "tqlQuery" or global ones, matched on "query", paged
/// by "limit"), one account ("/rest/tempo-accounts/1/account/{id}") and the
/// team picker ("/rest/tempo-teams/2/picker/team"). On Data Center also the
/// timesheet resources over one store: worklogs, the schedule, plans, work
/// attributes, the global configuration, approvals and favourites. Both
/// deployments answer the Jira preference and permission reads the Tempo forms use.
class TempoRoutes
{
public:
    static void install(FakeJira &jira);
    /// The site's installation (made by install).
    static TempoInstallation &installation(FakeJira &jira);

private:
    static void installTimesheets(FakeJira &jira);
};

} // namespace fake_jira
