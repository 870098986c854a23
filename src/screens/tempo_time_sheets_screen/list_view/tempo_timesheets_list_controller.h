#pragma once

#include "core/bloc/owned_tasks.h"
#include "screens/tempo_time_sheets_screen/week_load/tempo_week_load.h"

#include <QDate>
#include <QDateTime>
#include <QObject>
#include <QQmlParserStatus>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <optional>

class TempoCardModel;
struct TempoServices;

/// The list of the shown Tempo week: a strip of its seven days, the chosen day's
/// logged time against its required time, and that day's cards, swiped to delete
/// or edit. A load overtaken by a newer one changes nothing: the newest week wins.
class TempoTimesheetsListController : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    /// "loading" (the first load), "loaded" or "error".
    Q_PROPERTY(QString status READ status NOTIFY changed)
    /// A later load runs: the day's list shows placeholders.
    Q_PROPERTY(bool reloading READ reloading NOTIFY changed)
    /// The strip's seven days: {"name", "number", "selected", "today", "otherMonth"}.
    Q_PROPERTY(QVariantList strip READ strip NOTIFY changed)
    /// "Mar 2024": the focused day's month, cut to three letters, and year.
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(double progress READ progress NOTIFY changed)
    Q_PROPERTY(QString loggedText READ loggedText NOTIFY changed)
    Q_PROPERTY(QString requiredText READ requiredText NOTIFY changed)
    Q_PROPERTY(TempoCardModel *cards READ cards CONSTANT)
    /// The chosen day has neither worklogs nor plans.
    Q_PROPERTY(bool emptyDay READ emptyDay NOTIFY changed)
    /// The first card shows the swipe hint once.
    Q_PROPERTY(bool hintShown READ hintShown NOTIFY changed)
    Q_PROPERTY(bool cloud READ cloud NOTIFY changed)
    /// Where the date picker opens: today's start.
    Q_PROPERTY(QDateTime pickerStart READ pickerStart NOTIFY changed)
public:
    explicit TempoTimesheetsListController(QObject *parent = nullptr);
    explicit TempoTimesheetsListController(TempoServices &services, QObject *parent = nullptr);
    ~TempoTimesheetsListController() override;

    void classBegin() override {}
    void componentComplete() override;
    void start();

    QString status() const;
    bool reloading() const { return m_reloading; }
    QVariantList strip() const;
    QString title() const;
    double progress() const;
    QString loggedText() const;
    QString requiredText() const;
    TempoCardModel *cards() const { return m_cards; }
    bool emptyDay() const;
    bool hintShown() const { return m_hint && m_status == Status::Loaded && !m_reloading && !dayOf(m_selected).issues.isEmpty(); }
    bool cloud() const { return TempoWeekLoad::isCloud(m_services); }
    QDate today() const { return TempoWeekLoad::today(m_services); }
    QDateTime pickerStart() const { return today().startOfDay(); }
    QDate selectedDay() const { return m_selected; }

    /// A tap on the strip's day at this place.
    Q_INVOKABLE void selectDay(int index);
    /// The strip swiped a week on (1) or back (-1).
    Q_INVOKABLE void swipeWeek(int weeks);
    Q_INVOKABLE void showToday();
    Q_INVOKABLE void pickDay(const QDate &day);
    /// Pull-to-refresh and the error view: the shown week again.
    Q_INVOKABLE void refresh();
    Q_INVOKABLE void installTempo();
    /// The hint has played: it is not shown again.
    Q_INVOKABLE void hintPlayed();

    /// A swipe toward the end side: the delete dialog.
    Q_INVOKABLE void swipeToDelete(int row);
    /// A swipe toward the start side: the card's form to edit it; the week loads again after.
    Q_INVOKABLE void swipeToEdit(int row);
    /// A tap: a plan's card logs its time; a worklog's does nothing.
    Q_INVOKABLE void tapCard(int row);
    /// The empty day's links.
    Q_INVOKABLE void logTime();
    Q_INVOKABLE void planTime();

Q_SIGNALS:
    void changed();

private:
    using Status = TempoWeekLoad::Status;

    void load(std::optional<QDate> day, bool selectToday);
    void show();
    const TempoTimesheetData &dayOf(QDate date) const;
    void openForm(const QString &name, const QVariantMap &arguments, bool reloadAfter);

    TempoServices *m_services = nullptr;
    TempoCardModel *m_cards = nullptr;
    Status m_status = Status::Loading;
    bool m_reloading = false;
    bool m_jumping = false;
    bool m_hint = false;
    std::optional<boost::json::value> m_configuration;
    TempoWeek::Week m_week;
    QDate m_selected;
    QList<TempoTimesheetData> m_days;
    QString m_language = QStringLiteral("en_US");
    int m_generation = 0;
    OwnedTasks m_tasks;
};
