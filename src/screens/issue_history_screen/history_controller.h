#pragma once

#include "core/bloc/owned_tasks.h"

#include <QObject>
#include <QQmlParserStatus>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace model {
struct HistoryResponse;
}
struct IssueHistoryServices;

/// The change history of one issue, newest change first: one request when
/// the screen opens and one per refresh.
class HistoryController : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(QString issueKey MEMBER m_issueKey NOTIFY changed)
    /// "loading", "loaded", "empty" or "failed".
    Q_PROPERTY(QString kind READ kind NOTIFY changed)
    /// Per change: "author", "avatar", "ago" and "items" (each "title", "from", "to").
    Q_PROPERTY(QVariantList changes READ changes NOTIFY changed)
public:
    explicit HistoryController(QObject *parent = nullptr);
    /// For tests: the services given, the key set before `start`.
    explicit HistoryController(IssueHistoryServices &services, QObject *parent = nullptr);

    void classBegin() override {}
    void componentComplete() override;
    void start();

    Q_INVOKABLE void refresh();

    QString kind() const { return m_kind; }
    QVariantList changes() const { return m_changes; }

    /// The changes of an answer, newest first.
    static QVariantList changesOf(const model::HistoryResponse &history, const QDateTime &now, IssueHistoryServices &services);

Q_SIGNALS:
    void changed();

private:
    void show(const std::optional<model::HistoryResponse> &history);

    IssueHistoryServices *m_services = nullptr;
    QString m_issueKey;
    QString m_kind = QStringLiteral("loading");
    QVariantList m_changes;
    OwnedTasks m_tasks;
};
