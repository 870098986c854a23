#include "screens/jira_product_discovery_screen/bloc/issue_details_bloc/jpd_issue_details.h"

#include "core/navigation/dialogs.h"
#include "screens/jira_product_discovery_screen/bloc/jira_product_discovery_bloc.h"

#include <QPointer>

// For now the details are a dialog with the idea's key and summary.
QCoro::Task<> JPDIssueDetails::showIssueDetails(JiraProductDiscoveryBloc &bloc, const QString &ideaKey,
                                                QObject *screenContext, bool openInsights)
{
    Q_UNUSED(openInsights);
    if (!screenContext || !bloc.dialogs)
        co_return;
    bloc.openedIdeaKey = ideaKey;
    bloc.redraw();
    QString summary;
    for (const JiraProductDiscoveryCard &card : bloc.allCards)
        if (card.key == ideaKey)
            summary = card.summary();
    co_await bloc.dialogs->alertDialog(ideaKey, summary, DialogButtons{QString(), QStringLiteral("ok")});
}
