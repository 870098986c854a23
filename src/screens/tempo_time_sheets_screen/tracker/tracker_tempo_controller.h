#pragma once

#include "core/bloc/owned_tasks.h"

#include <QObject>
#include <QQmlParserStatus>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

struct TempoServices;

/// The Tempo menu's tracker page: an issue found on the account's site, a
/// description, and the tracker started for them from now.
class TrackerTempoController : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    /// The picked issue ("key", "summary"), or empty.
    Q_PROPERTY(QVariantMap issue READ issue NOTIFY changed)
    Q_PROPERTY(QString issueKey READ issueKey NOTIFY changed)
    Q_PROPERTY(QString description READ description NOTIFY changed)
    /// The issues found for the typed text ("key", "summary").
    Q_PROPERTY(QVariantList results READ results NOTIFY changed)
public:
    explicit TrackerTempoController(QObject *parent = nullptr);
    ~TrackerTempoController() override;

    void classBegin() override {}
    void componentComplete() override;
    void attach(TempoServices &services) { m_services = &services; }

    QVariantMap issue() const { return m_issue; }
    QString issueKey() const { return m_issue.value(QStringLiteral("key")).toString(); }
    QString description() const { return m_description; }
    QVariantList results() const { return m_results; }

    /// Searches the site's issues, sub-tasks and their parents included; an
    /// answer for an older text is dropped.
    Q_INVOKABLE void search(const QString &text);
    Q_INVOKABLE void pick(const QVariantMap &entry);
    Q_INVOKABLE void setDescription(const QString &text);
    /// Starts the tracker when an issue is picked; nothing happens otherwise.
    Q_INVOKABLE void track();
    /// Back to the Tempo menu.
    Q_INVOKABLE void back();

Q_SIGNALS:
    void changed();

private:
    TempoServices *m_services = nullptr;
    QVariantMap m_issue;
    QString m_description;
    QVariantList m_results;
    quint64 m_search = 0;
    OwnedTasks m_tasks;
};
