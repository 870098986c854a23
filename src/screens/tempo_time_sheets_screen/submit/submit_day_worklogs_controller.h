#pragma once

#include "core/bloc/owned_tasks.h"
#include "model/tempo_responses/tempo_work_log.h"

#include <QDate>
#include <QObject>
#include <QQmlParserStatus>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

struct TempoServices;

/// One day's worklogs of the week to submit. Server hands them over; Cloud's are
/// loaded with their issues' details when the page opens.
class SubmitDayWorklogsController : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    /// The inputs: the day ("yyyy-MM-dd") and, on Server, its worklogs' JSON forms.
    Q_PROPERTY(QString day READ day WRITE setDay)
    /// Null when none were given.
    Q_PROPERTY(QVariant worklogs READ worklogsInput WRITE setWorklogsInput)
    /// "unavailable", "loading", "empty" or "list".
    Q_PROPERTY(QString face READ face NOTIFY changed)
    /// One card per worklog: {"title", "description", "cardKey", "iconUrl", "range", "time"}.
    Q_PROPERTY(QVariantList cards READ cards NOTIFY changed)
public:
    explicit SubmitDayWorklogsController(QObject *parent = nullptr);
    explicit SubmitDayWorklogsController(TempoServices &services, QObject *parent = nullptr);
    ~SubmitDayWorklogsController() override;

    void classBegin() override {}
    void componentComplete() override;
    void start();

    QString day() const { return m_day.toString(Qt::ISODate); }
    void setDay(const QString &day) { m_day = QDate::fromString(day, Qt::ISODate); }
    QVariant worklogsInput() const { return {}; }
    void setWorklogsInput(const QVariant &worklogs);
    QString face() const;
    QVariantList cards() const;

    /// The pull-down and the return from the install page.
    Q_INVOKABLE void reload();
    Q_INVOKABLE void installTempo();
    /// A card: the Log Time form editing its worklog; the day loads again after.
    Q_INVOKABLE void tapCard(int index);
    Q_INVOKABLE void logTime();
    Q_INVOKABLE void planTime();

Q_SIGNALS:
    void changed();

private:
    void openForm(const QString &name, const QVariantMap &arguments, bool reloadAfter);

    TempoServices *m_services = nullptr;
    QDate m_day;
    std::optional<QList<model::TempoWorkLog>> m_given;
    QList<model::TempoWorkLog> m_worklogs;
    bool m_loading = false;
    bool m_unavailable = false;
    int m_generation = 0;
    OwnedTasks m_tasks;
};
