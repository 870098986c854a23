#pragma once

#include "core/bloc_adapter/bloc_adapter.h"
#include "screens/comments_screen/bloc/assignee_state.h"

#include <QQmlParserStatus>

struct CommentsScreenServices;

/// A composer's mention search over the app-wide search component: every word typed
/// after "@" asks for the users who may see the issue; the data is what the editor's
/// suggestion panel shows (see MentionResults): the search running, its failure or the users.
class MentionAdapter : public BlocAdapter, public QQmlParserStatus
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(QString issueKey READ issueKey WRITE setIssueKey NOTIFY issueKeyChanged)
public:
    explicit MentionAdapter(QObject *parent = nullptr);

    void classBegin() override {}
    void componentComplete() override;

    QString issueKey() const { return m_issueKey; }
    void setIssueKey(const QString &key);

    static StateView viewOf(const comments::AssigneeState &state);

    Q_INVOKABLE void search(const QString &word);

Q_SIGNALS:
    void issueKeyChanged();

private:
    CommentsScreenServices *m_services = nullptr;
    QString m_issueKey;
};
