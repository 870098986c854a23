#pragma once

#include "core/bloc/owned_tasks.h"

#include <QObject>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>

#include "screens/issues_list_screen/issue_card_actions.h"
#include "screens/issues_list_screen/view/issue_list_screen_adapter.h"

struct IssueActionServices;

/// The actions of the list's cards: a card's menu (or a long press) opens
/// the issue's action sheet and carries the chosen entry out on the list's
/// component; a card's status opens the quick transition, and a transition
/// made moves the card's status.
class IssueCardActionsAdapter : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(IssueListScreenAdapter *list MEMBER m_list NOTIFY listChanged)
public:
    explicit IssueCardActionsAdapter(QObject *parent = nullptr);
    /// For tests: the services given.
    IssueCardActionsAdapter(IssueActionServices &services, IssueListScreenAdapter &list, QObject *parent = nullptr);

    void classBegin() override {}
    void componentComplete() override;

    Q_INVOKABLE void openActions(int row);
    Q_INVOKABLE void openTransitions(int row);
    /// The roomy card's attachment counter: the issue's attachment sheet; a change made
    /// there reloads the card.
    Q_INVOKABLE void openAttachments(int row);
    /// The roomy card's comment counter: the issue's comments as a page; the card is
    /// reloaded once it closes.
    Q_INVOKABLE void openComments(int row);
    /// Tasks under way, for tests that close the screen meanwhile.
    int runningCount() const { return m_tasks.runningCount(); }

Q_SIGNALS:
    void listChanged();

private:
    /// Runs an action of the issue and applies its outcome to the list.
    void carryOut(model::IssuePtr issue, QCoro::Task<IssueActionOutcome> action);

    IssueActionServices *m_services = nullptr;
    IssueListScreenAdapter *m_list = nullptr;
    OwnedTasks m_tasks;
};
