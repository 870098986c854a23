#pragma once

#include <QCoroTask>
#include <QString>

class JiraProductDiscoveryBloc;
class QObject;

/// The details of one idea, opened over its product-discovery screen.
class JPDIssueDetails
{
public:
    /// Records the idea as the opened one and shows its details (on its insights with the flag
    /// set); completes when they close.
    static QCoro::Task<> showIssueDetails(JiraProductDiscoveryBloc &bloc, const QString &ideaKey, QObject *screenContext,
                                          bool openInsights);
};
