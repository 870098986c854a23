#pragma once

#include "core/bloc/bloc_base.h"
#include "core/bloc_adapter/bloc_adapter.h"
#include "screens/calendar/bloc/calendar_event.h"
#include "screens/calendar/calendar_issues.h"

#include <QDate>
#include <QQmlParserStatus>
#include <QVariantList>

class CalendarBloc;
struct CalendarServices;

namespace calendar {
struct CalendarLoaded;
}

/// The calendar tab of a Cloud project over a component of its own, made with
/// the tab and closed with it: the chips, the phone's month of day cells with
/// the chosen day's issues, the tablet's month of bars, the filter sheets, the
/// unscheduled issues with their scheduling, and quick create. Every rule of
/// what to show and to send is here; the views lay it out.
class CalendarAdapter : public BlocAdapter, public QQmlParserStatus
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    /// The project, as the project screen hands it to its tab (id, key, name, projectTypeKey).
    Q_PROPERTY(QVariantMap project MEMBER m_projectArgument NOTIFY inputsChanged)
    /// The month view of bars when the shortest side is 600 or more, else the phone's day cells.
    Q_PROPERTY(bool tablet READ tablet NOTIFY layoutChanged)
    /// The header row with the month, "Today", the arrows and the unscheduled count: over 600.
    Q_PROPERTY(bool headerRow READ headerRow NOTIFY layoutChanged)
    /// { title: "March 2026", month: "March", year: "2026" }.
    Q_PROPERTY(QVariant monthTitle READ monthTitle NOTIFY changed)
    /// The chips' highlights: { status, assignee, priority, type }.
    Q_PROPERTY(QVariant chips READ chips NOTIFY changed)
    Q_PROPERTY(int unscheduledCount READ unscheduledCount NOTIFY changed)
    /// The phone's day cells, Sunday first, blanks before the first day: { day, date, today, selected, dots }.
    Q_PROPERTY(QVariantList days READ days NOTIFY changed)
    /// The issue rows of the chosen day (today until one is chosen).
    Q_PROPERTY(QVariantList dayIssues READ dayIssues NOTIFY changed)
    /// The tablet's weeks: { days: [{ day, date, today, more }], bars: [{ column, span, lane, subject, color, textColor, key }] }.
    Q_PROPERTY(QVariantList weeks READ weeks NOTIFY changed)
    /// The open filter sheet: { kind, rows: [{ label, icon, selected, statusBackground, statusForeground }] }; empty when none.
    Q_PROPERTY(QVariant filterSheet READ filterSheet NOTIFY filterSheetChanged)
    /// The unscheduled sheet's rows: { key, summary, icon, avatar, selected, ... }.
    Q_PROPERTY(QVariantList unscheduledRows READ unscheduledRows NOTIFY unscheduledChanged)
    /// Some shown unscheduled issue is chosen: the Schedule button shows.
    Q_PROPERTY(bool canSchedule READ canSchedule NOTIFY unscheduledChanged)
    /// "busy" while a schedule, create or toggle runs, "ready" otherwise, "none" before the first load.
    Q_PROPERTY(QString scheduleLook READ scheduleLook NOTIFY changed)
    /// The day sheet of a tablet's "+N": { title, day, rows: [{ subject, color, textColor, key }] }.
    Q_PROPERTY(QVariant daySheet READ daySheet NOTIFY daySheetChanged)
    /// Quick create's types: [{ name, icon }] and the chosen one.
    Q_PROPERTY(QVariantList createTypes READ createTypes NOTIFY changed)
    Q_PROPERTY(int createType READ createType NOTIFY createTypeChanged)
public:
    explicit CalendarAdapter(QObject *parent = nullptr);
    /// For tests: the services given, the project set before `start`.
    explicit CalendarAdapter(CalendarServices &services, QObject *parent = nullptr);
    ~CalendarAdapter() override;

    void classBegin() override {}
    void componentComplete() override;
    void start();

    CalendarBloc *bloc() const { return m_bloc.get(); }
    bool tablet() const;
    bool headerRow() const;
    QVariant monthTitle() const;
    QVariant chips() const;
    int unscheduledCount() const;
    QVariantList days() const;
    QVariantList dayIssues() const;
    QVariantList weeks() const;
    QVariant filterSheet() const;
    QVariantList unscheduledRows() const;
    bool canSchedule() const;
    QString scheduleLook() const;
    QVariant daySheet() const { return m_daySheet; }
    QVariantList createTypes() const;
    int createType() const { return m_createType; }
    QDate shownMonth() const { return m_month; }
    QDate selectedDay() const { return m_selectedDay; }

    /// Pull to refresh.
    Q_INVOKABLE void refresh();
    Q_INVOKABLE void search(const QString &text);
    /// A tap on a phone day cell ("yyyy-MM-dd").
    Q_INVOKABLE void selectDay(const QString &date);
    /// The month one back or on (-1 or 1).
    Q_INVOKABLE void moveMonth(int months);
    /// "Today": the current month, and on the phone today chosen.
    Q_INVOKABLE void showToday();
    /// An issue row or bar: the issue's details as a new page.
    Q_INVOKABLE void openIssue(const QString &key);

    /// A chip: "status", "assignee", "priority" or "type".
    Q_INVOKABLE void openFilter(const QString &kind);
    Q_INVOKABLE void filterSearch(const QString &text);
    Q_INVOKABLE void toggleFilterRow(int index);
    /// The sheet closed, touched or not: the filters are applied.
    Q_INVOKABLE void filterClosed();

    /// The unscheduled sheet or page opened: all of the unscheduled issues shown.
    Q_INVOKABLE void openUnscheduled();
    Q_INVOKABLE void unscheduledSearch(const QString &text);
    Q_INVOKABLE void toggleUnscheduled(int index);
    /// The picked day ("yyyy-MM-dd") for the chosen shown issues.
    Q_INVOKABLE void schedule(const QString &date);

    /// A tablet day's "+N": its entries in the day sheet.
    Q_INVOKABLE void openDay(const QString &date);
    Q_INVOKABLE void closeDay();

    Q_INVOKABLE void chooseCreateType(int index);
    /// Sends the summary with the chosen type; a blank one sends nothing.
    Q_INVOKABLE void createIssue(const QString &summary);

Q_SIGNALS:
    void inputsChanged();
    void layoutChanged();
    void filterSheetChanged();
    void unscheduledChanged();
    void daySheetChanged();
    void createTypeChanged();

private:
    void react();
    const calendar::CalendarLoaded *loaded() const;
    model::Project project() const;
    QDate today() const;
    /// The shown issues without the unscheduled ones.
    QList<model::IssuePtr> shownIssues() const;
    QList<calendar_issues::Entry> entries() const;
    QVariantMap issueRow(const model::Issue &issue) const;
    QList<model::IssueType> creatableTypes() const;
    void setMonth(QDate month);

    CalendarServices *m_services = nullptr;
    QVariantMap m_projectArgument;
    BlocPtr<CalendarBloc> m_bloc;
    QDate m_month;
    QDate m_selectedDay;
    QString m_filterKind;
    QString m_filterText;
    QString m_unscheduledText;
    QList<model::IssuePtr> m_shownUnscheduled;
    QVariantMap m_daySheet;
    int m_createType = 0;
    quint64 m_seenRevision = 0;
};
