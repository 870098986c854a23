#pragma once

#include "core/bloc_adapter/bloc_adapter.h"
#include "core/clock/clock.h"
#include "screens/issues_list_screen/bottom_sheets/assignees/assignees_state.h"

#include <QQmlParserStatus>

class AssigneesBloc;
struct IssueActionServices;

/// The assignee picker's view of the app-wide AssigneesBloc: asks for the
/// issue's users when it opens and 500 ms after the search text last
/// changed, shows only the answers for its own issue, and closes the picker
/// with the chosen user.
class AssigneeSheetAdapter : public BlocAdapter, public QQmlParserStatus
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(QString issueKey MEMBER m_issueKey NOTIFY inputsChanged)
    Q_PROPERTY(QString projectKey MEMBER m_projectKey NOTIFY inputsChanged)
public:
    static constexpr qint64 kSearchDebounceMs = 500;

    explicit AssigneeSheetAdapter(QObject *parent = nullptr);
    /// For tests: the services given, the inputs set before `start`.
    explicit AssigneeSheetAdapter(IssueActionServices &services, QObject *parent = nullptr);

    void classBegin() override {}
    void componentComplete() override;
    void start();

    Q_INVOKABLE void searchChanged(const QString &text);
    /// A tapped row: closes the picker with that user.
    Q_INVOKABLE void choose(int row);

    /// The row of a user: display name, the user name (else the address) under it, the avatar.
    static QVariantMap rowOf(const model::JiraUser &user);

Q_SIGNALS:
    void inputsChanged();

private:
    StateView viewOf(const AssigneesState &state) const;
    const AssigneesLoaded *ownList() const;

    IssueActionServices *m_services = nullptr;
    AssigneesBloc *m_bloc = nullptr;
    ScheduledCall m_search;
    QString m_issueKey;
    QString m_projectKey;
};
