#pragma once

#include "app_util/duration_text.h"
#include "core/clock/clock.h"
#include "model/time_tracking.h"
#include "screens/log_work_screen/presentation/log_work_event.h"

#include <QDateTime>
#include <QObject>
#include <QTimeZone>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

/// The Log Work form: what was typed, the start day, the summary of the time
/// tracking, the check before sending and the invalid-data alert that closes
/// itself after 3 seconds.
class LogWorkFormController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the Log Work screen")
    Q_PROPERTY(QString timeSpent READ timeSpent NOTIFY changed)
    Q_PROPERTY(QString remainingEstimate READ remainingEstimate NOTIFY changed)
    Q_PROPERTY(QString description READ description NOTIFY changed)
    Q_PROPERTY(QDateTime selectedDate READ selectedDate NOTIFY changed)
    Q_PROPERTY(QString dateText READ dateText NOTIFY changed)
    Q_PROPERTY(QString loggedText READ loggedText NOTIFY changed)
    Q_PROPERTY(QString originalEstimateText READ originalEstimateText NOTIFY changed)
    Q_PROPERTY(QString clockIcon READ clockIcon NOTIFY changed)
    Q_PROPERTY(bool submitting READ submitting NOTIFY changed)
    Q_PROPERTY(bool invalidDataShown READ invalidDataShown NOTIFY changed)
    /// Counts the fresh forms, so that the view sets its fields again.
    Q_PROPERTY(int generation READ generation NOTIFY changed)
public:
    static constexpr qint64 kInvalidDataMs = 3000;

    explicit LogWorkFormController(QObject *parent = nullptr);

    /// Where the form's alert takes its time from and where its worklogs go.
    void attach(Clock &clock, std::function<void(AddLogWorkEvent)> send);

    /// A fresh form: nothing typed, the start now, the remaining estimate as loaded.
    void reset(const QString &issueKey, const std::optional<model::TimeTracking> &timeTracking,
               const DurationUnits &units, const QDateTime &now);
    void setSubmitting(bool submitting);

    Q_INVOKABLE void setTimeSpent(const QString &text);
    Q_INVOKABLE void setRemainingEstimate(const QString &text);
    Q_INVOKABLE void setDescription(const QString &text);
    /// A day from the picker (at local midnight): that day's midnight in the start's zone.
    Q_INVOKABLE void pickDate(const QDateTime &day);
    /// Checks the durations and sends the worklog, or opens the invalid-data alert.
    Q_INVOKABLE void submit();
    Q_INVOKABLE void dismissInvalidData();

    QString timeSpent() const { return m_timeSpent; }
    QString remainingEstimate() const { return m_remainingEstimate; }
    QString description() const { return m_description; }
    QDateTime selectedDate() const { return m_selectedDate; }
    QString dateText() const;
    QString loggedText() const;
    QString originalEstimateText() const;
    QString clockIcon() const;
    bool submitting() const { return m_submitting; }
    bool invalidDataShown() const { return m_invalidDataShown; }
    int generation() const { return m_generation; }
    bool remainingEstimateChanged() const { return m_remainingEstimateChanged; }
    const std::optional<model::TimeTracking> &shownTimeTracking() const { return m_timeTracking; }

Q_SIGNALS:
    void changed();

private:
    void showInvalidData();

    Clock *m_clock = nullptr;
    std::function<void(AddLogWorkEvent)> m_send;
    ScheduledCall m_invalidDataClose;
    QString m_issueKey;
    std::optional<model::TimeTracking> m_timeTracking;
    DurationUnits m_units;
    QString m_timeSpent;
    QString m_remainingEstimate;
    QString m_description;
    QDateTime m_selectedDate;
    bool m_submitting = false;
    bool m_invalidDataShown = false;
    bool m_remainingEstimateChanged = false;
    int m_generation = 0;
};
