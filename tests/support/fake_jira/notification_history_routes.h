#pragma once

#include <QStringList>

namespace fake_jira {

class FakeJira;

/// A cloud backend's history naming the given issues, one notification
/// each, dated by the given day ("yyyy-MM-dd"): for the shell's paging and
/// decoration of long histories.
class NotificationHistoryRoutes
{
public:
    static void installCloudHistory(FakeJira &backend, QStringList issueKeys, QString day);
};

} // namespace fake_jira
