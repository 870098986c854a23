#pragma once

#include "core/bloc/owned_tasks.h"
#include "screens/tempo_time_sheets_screen/week_load/tempo_week_load.h"

#include <QObject>
#include <QQmlParserStatus>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <optional>

struct TempoServices;

/// The week to submit for approval: its logged time against its required time as a
/// ring, a row per day, the week steps, and a tap on the ring that asks Tempo who
/// may approve and opens the submit form for the period asked about.
class SubmitTimesheetViewController : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    /// "loading", "loaded" or "error".
    Q_PROPERTY(QString status READ status NOTIFY changed)
    /// "11 Mar 24 - 17 Mar 24".
    Q_PROPERTY(QString range READ range NOTIFY changed)
    /// "Mar 11 - Mar 17".
    Q_PROPERTY(QString shortRange READ shortRange NOTIFY changed)
    /// The ring: "48 %", "15h 30m of 32h logged", the share drawn (0 to 1).
    Q_PROPERTY(QString percentText READ percentText NOTIFY changed)
    Q_PROPERTY(QString loggedLine READ loggedLine NOTIFY changed)
    Q_PROPERTY(double share READ share NOTIFY changed)
    Q_PROPERTY(QString loggedText READ loggedText NOTIFY changed)
    Q_PROPERTY(QString requiredText READ requiredText NOTIFY changed)
    /// One row per day: {"date", "totals", "mark"}.
    Q_PROPERTY(QVariantList days READ days NOTIFY changed)
    Q_PROPERTY(bool fetchingReviewers READ fetchingReviewers NOTIFY changed)
public:
    explicit SubmitTimesheetViewController(QObject *parent = nullptr);
    explicit SubmitTimesheetViewController(TempoServices &services, QObject *parent = nullptr);
    ~SubmitTimesheetViewController() override;

    void classBegin() override {}
    void componentComplete() override;
    void start();

    QString status() const;
    QString range() const;
    QString shortRange() const;
    QString percentText() const;
    QString loggedLine() const;
    double share() const;
    QString loggedText() const;
    QString requiredText() const;
    QVariantList days() const;
    bool fetchingReviewers() const { return m_fetchingReviewers; }

    Q_INVOKABLE void previousWeek();
    Q_INVOKABLE void nextWeek();
    /// The unavailable page's pull and the return from the install page.
    Q_INVOKABLE void refresh();
    Q_INVOKABLE void installTempo();
    /// Closes the overview: pushed, it is popped; as the home page, the Tempo menu takes its place.
    Q_INVOKABLE void back();
    /// The ring: the reviewers, then the form or the no-reviewers dialog.
    Q_INVOKABLE void submit();
    /// A day row: that day's worklogs.
    Q_INVOKABLE void openDay(int index);

Q_SIGNALS:
    void changed();

private:
    using Status = TempoWeekLoad::Status;

    void load(std::optional<QDate> day);
    qint64 logged() const;
    qint64 required() const;

    TempoServices *m_services = nullptr;
    Status m_status = Status::Loading;
    std::optional<boost::json::value> m_configuration;
    std::optional<TempoWeek::Week> m_week;
    QList<TempoTimesheetData> m_days;
    int m_generation = 0;
    bool m_fetchingReviewers = false;
    OwnedTasks m_tasks;
};
