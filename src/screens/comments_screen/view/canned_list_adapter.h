#pragma once

#include "core/bloc_adapter/bloc_adapter.h"
#include "screens/comments_screen/bloc/canned_state.h"

#include <QQmlParserStatus>

struct ComposerToolServices;

/// The canned-response list over the app-wide component: "Loading", "Failed" with what to
/// say, or "Loaded" with the responses' titles and HTML. Every change of the search text
/// searches on the server again.
class CannedListAdapter : public BlocAdapter, public QQmlParserStatus
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(QString issueKey READ issueKey WRITE setIssueKey NOTIFY issueKeyChanged)
public:
    explicit CannedListAdapter(QObject *parent = nullptr);

    void classBegin() override {}
    void componentComplete() override;

    QString issueKey() const { return m_issueKey; }
    void setIssueKey(const QString &key);

    /// Cloud accounts hear one sentence for every failure; Data Center the failure's own.
    static StateView viewOf(const comments::CannedState &state, bool isCloud, const QString &cloudFailure);

    Q_INVOKABLE void search(const QString &query);

Q_SIGNALS:
    void issueKeyChanged();

private:
    ComposerToolServices *m_services = nullptr;
    QString m_issueKey;
};
