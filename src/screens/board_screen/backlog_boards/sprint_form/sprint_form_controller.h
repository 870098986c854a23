#pragma once

#include "core/bloc/owned_tasks.h"
#include "network/extensions/environment_type.h"
#include "network/extensions/sprints/sprint_date_format.h"

#include <QDateTime>
#include <QObject>
#include <QQmlParserStatus>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <optional>

struct BacklogScreenServices;

/// The sprint form's entries and its pickers, shared by its two kinds (a create form and an
/// edit form): name, goal, a duration that locks the end date to whole weeks after the start,
/// and the start and end picked as a day then a time, held as texts in the site's sprint form.
/// One save runs at a time; the kind decides what a save checks and sends.
class SprintFormController : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made as CreateSprintController or EditSprintController")
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString actionText READ actionText NOTIFY changed)
    Q_PROPERTY(QString name READ name NOTIFY changed)
    Q_PROPERTY(QString goal READ goal NOTIFY changed)
    Q_PROPERTY(QString duration READ duration NOTIFY changed)
    Q_PROPERTY(QStringList durationItems READ durationItems NOTIFY changed)
    Q_PROPERTY(QString startDate READ startDate NOTIFY changed)
    Q_PROPERTY(QString endDate READ endDate NOTIFY changed)
    /// A week duration is chosen: the end follows the start and cannot be picked.
    Q_PROPERTY(bool endLocked READ endLocked NOTIFY changed)
    /// Both dates carry the required mark (start mode).
    Q_PROPERTY(bool datesRequired READ datesRequired NOTIFY changed)
    /// A save runs: the action is off.
    Q_PROPERTY(bool saving READ saving NOTIFY changed)
    /// The open picker: "" (none), "startDay", "startTime", "endDay" or "endTime".
    Q_PROPERTY(QString pickerStep READ pickerStep NOTIFY changed)
    /// The open day picker's range and first day, as QML's dates hold them at local midnight.
    Q_PROPERTY(QDateTime pickerFirstDay READ pickerFirstDay NOTIFY changed)
    Q_PROPERTY(QDateTime pickerInitialDay READ pickerInitialDay NOTIFY changed)
    Q_PROPERTY(QDateTime pickerLastDay READ pickerLastDay NOTIFY changed)
    /// The open time picker's first time.
    Q_PROPERTY(int pickerHour READ pickerHour NOTIFY changed)
    Q_PROPERTY(int pickerMinute READ pickerMinute NOTIFY changed)
public:
    static constexpr int kCustomDuration = 0;

    void classBegin() override {}
    void componentComplete() override;
    /// Takes the services and fills the entries; the view calls it through componentComplete.
    void start(BacklogScreenServices &services);

    QString name() const { return m_name; }
    QString goal() const { return m_goal; }
    QString duration() const { return m_duration; }
    QStringList durationItems() const;
    QString startDate() const { return m_startDate; }
    QString endDate() const { return m_endDate; }
    bool endLocked() const { return m_weeks.has_value(); }
    bool saving() const { return m_saving; }
    QString pickerStep() const { return m_pickerStep; }
    QDateTime pickerFirstDay() const { return QDateTime(m_pickerFirst, QTime(0, 0)); }
    QDateTime pickerInitialDay() const { return QDateTime(m_pickerInitial, QTime(0, 0)); }
    QDateTime pickerLastDay() const { return QDateTime(QDate(3000, 1, 1), QTime(0, 0)); }
    int pickerHour() const { return m_pickerTime.hour(); }
    int pickerMinute() const { return m_pickerTime.minute(); }

    virtual QString title() const = 0;
    virtual QString actionText() const = 0;
    virtual bool datesRequired() const { return false; }

    Q_INVOKABLE void setName(const QString &name);
    Q_INVOKABLE void setGoal(const QString &goal);
    /// An item of durationItems: the first unlocks the end date, the others lock it to that many
    /// weeks after the start.
    Q_INVOKABLE void chooseDuration(int index);
    Q_INVOKABLE void openStartPicker();
    /// Does nothing while the end is locked.
    Q_INVOKABLE void openEndPicker();
    /// The day picked in the open day picker; the time picker follows.
    Q_INVOKABLE void pickDay(const QDateTime &day);
    /// The time picked in the open time picker: the date is stored.
    Q_INVOKABLE void pickTime(int hour, int minute);
    /// The open picker dismissed: a day picker changes nothing, a time picker keeps its day at
    /// midnight.
    Q_INVOKABLE void cancelPicker();
    /// The action of the app bar: checks, then the kind's request.
    Q_INVOKABLE void save();
    /// The back arrow: closes the form without a result.
    Q_INVOKABLE void back();

Q_SIGNALS:
    void changed();

protected:
    explicit SprintFormController(QObject *parent = nullptr);

    /// The entries a form of this kind opens with.
    virtual void fill() {}
    /// Runs the kind's save after the shared state is checked; ends with finishSaving().
    virtual void send() = 0;
    QString translate(const QString &key, const QString &fallback) const;
    EnvironmentType environment() const;
    SprintDateFormat dates() const;
    /// Shows the alert of the forms, with an OK button only.
    void alert(const QString &message);
    void finishSaving();

    BacklogScreenServices *m_services = nullptr;
    QString m_name;
    QString m_goal;
    QString m_startDate;
    QString m_endDate;
    bool m_saving = false;
    OwnedTasks m_tasks;

private:
    void setStart(const QDateTime &start);
    void followStart();
    QDateTime now() const;

    QString m_duration = QStringLiteral("Custom");
    /// The chosen week duration; none for the custom one. The end is locked while one is chosen.
    std::optional<int> m_weeks;
    QString m_pickerStep;
    QDate m_pickerFirst;
    QDate m_pickerInitial;
    QDate m_pickedDay;
    QTime m_pickerTime;
};
