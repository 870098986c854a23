/*
 * Puts the calendar's state into maps and lists that QML can bind to, and turns the user's actions
 * into events for the bloc. Data comes back through the bloc's state: getters read it afresh
 * through loaded(), while the shown month, chosen day, sheet texts and chosen issue type live in
 * the adapter. Services must be set before start() runs, and start() creates the bloc that the
 * actions send to. Getters that bindings may read earlier check for a missing bloc, state or
 * services. Sheets for filters, unscheduled issues and a single day have their own change signals.
 */
#include "screens/calendar/view/calendar_adapter.h"

#include "core/clock/clock.h"
#include "core/injections/engine_scope.h"
#include "core/injections/get_it.h"
#include "core/navigation/dialogs.h"
#include "core/navigation/navigator.h"
#include "app_util/status_colors.h"
#include "screens/calendar/bloc/calendar_bloc.h"
#include "screens/calendar/calendar_layout.h"
#include "screens/calendar/calendar_month.h"
#include "screens/calendar/calendar_services.h"
#include "screens/issue_details_screen/issue_details_screens.h"
#include "screens/project_mode_view_screen/project_screens.h"
#include "theme_manager/color_key.h"

#include <QLocale>
#include <QHash>
#include <QMultiHash>
#include <QQmlEngine>
#include <QSet>

#include <algorithm>

using namespace calendar;
using namespace model;

namespace {

// Lanes drawn in a week of the tablet's month; a day's further entries go into its "more" count.
constexpr int kLanes = 2;
constexpr qreal kTabletSide = 600;

QString dayText(QDate day)
{
    return day.toString(Qt::ISODate);
}

// The maps carry the names of theme colour keys, not colours, so the look is resolved by whoever
// reads the row.
QVariantMap statusColours(int category)
{
    return {{QStringLiteral("statusBackground"), colorKeyName(StatusColors::backgroundKey(category))},
            {QStringLiteral("statusForeground"), colorKeyName(StatusColors::foregroundKey(category))}};
}

// Any missing link on the way to the category id gives -1, the same value used for rows that have
// no status.
int categoryOf(const std::optional<Status> &status)
{
    return status && status->statusCategory && status->statusCategory->id ? int(*status->statusCategory->id) : -1;
}

template<typename T>
bool anySelected(const QList<T> &list)
{
    return std::any_of(list.begin(), list.end(), [](const T &entry) { return entry.isSelected.value_or(false); });
}

// Lowers both sides itself, and an empty text matches even an entry without a label, so an
// untouched search field lists everything.
bool holds(const OptString &label, const QString &text)
{
    return label.value_or(QString()).toLower().contains(text.toLower());
}

QVariantMap entryRow(const calendar_issues::Entry &entry)
{
    return {{QStringLiteral("subject"), entry.subject},
            {QStringLiteral("key"), entry.key},
            {QStringLiteral("done"), entry.done},
            {QStringLiteral("color"), entry.color},
            {QStringLiteral("textColor"), entry.textColor}};
}

} // namespace

CalendarAdapter::CalendarAdapter(QObject *parent)
    : BlocAdapter(parent)
{
}

// Takes services from outside instead of from an engine; only their address is kept, so they must
// outlive the adapter.
CalendarAdapter::CalendarAdapter(CalendarServices &services, QObject *parent)
    : CalendarAdapter(parent)
{
    m_services = &services;
}

CalendarAdapter::~CalendarAdapter() = default;

void CalendarAdapter::componentComplete()
{
    // Without an engine the pointer given to the constructor stays in use. With one, a bare
    // pointer into the engine's scope is stored, so the scope has to keep the services alive for
    // as long as the adapter uses them.
    if (QQmlEngine *engine = qmlEngine(this))
        m_services = scopeOf(engine).get<CalendarServices>().get();
    start();
}

void CalendarAdapter::start()
{
    m_bloc = makeBloc<CalendarBloc>(CalendarBloc::Services{m_services->api, m_services->clock, m_services->zone});
    m_month = calendar_month::monthOf(today()).first;
    // Both listeners are attached before the first load is sent, so none of its states can pass
    // unseen.
    connect(m_bloc.get(), &BlocBase::stateChanged, this, &CalendarAdapter::react);
    follow(*m_bloc, [](const CalendarState &state) {
        // The revision is part of the view, so two loaded states with the same isLoading value
        // still give different views.
        if (const auto *shown = std::get_if<CalendarLoaded>(&state))
            return StateView{QStringLiteral("Loaded"), {{QStringLiteral("revision"), shown->revision},
                                                        {QStringLiteral("isLoading"), shown->isLoading}}};
        return StateView{QStringLiteral("Initial"), {}};
    });
    connect(&m_services->navigator, &Navigator::windowSizeChanged, this, &CalendarAdapter::layoutChanged);
    // Bindings read the layout before the services were known.
    Q_EMIT layoutChanged();
    m_bloc->add(GetIssues{project(), std::nullopt});
}

Project CalendarAdapter::project() const
{
    return project_screens::tabProject(m_projectArgument);
}

const CalendarLoaded *CalendarAdapter::loaded() const
{
    // The result points into the bloc's current state; callers read it at once and do not store
    // it, as the next state may replace what it points to.
    return m_bloc ? std::get_if<CalendarLoaded>(&m_bloc->state()) : nullptr;
}

QDate CalendarAdapter::today() const
{
    // The day is taken in the account's zone, not the device's, so it agrees with the days that
    // issue times are converted to.
    return QDateTime::fromMSecsSinceEpoch(m_services->clock.nowMs(), m_services->zone()).date();
}

bool CalendarAdapter::tablet() const
{
    // The shorter side decides, so turning the device does not change the answer: 960 by 600
    // passes either way, 960 by 599 does not. Without services the size is the invalid one, with
    // sides of -1, and the answer is no.
    const QSizeF size = m_services ? m_services->navigator.windowSize() : QSizeF();
    return std::min(size.width(), size.height()) >= kTabletSide;
}

bool CalendarAdapter::headerRow() const
{
    return m_services && Navigator::isTablet(m_services->navigator.windowSize());
}

void CalendarAdapter::react()
{
    // These go out before the message check, because the sheets must refresh on states that carry
    // no message as well.
    Q_EMIT unscheduledChanged();
    Q_EMIT filterSheetChanged();
    const auto *state = loaded();
    if (!state || !state->message || state->revision == m_seenRevision)
        return;
    // Each state that carries a message shows it once.
    m_seenRevision = state->revision;
    // The title hangs on the word "successfully" in the message, case included; rewording a
    // success message without it would show it as a failure.
    const QString title = state->message->contains(QStringLiteral("successfully")) ? QStringLiteral("Success")
                                                                                    : QStringLiteral("Failure");
    run(m_services->dialogs.alertDialog(title, *state->message, DialogButtons{QString(), QString()}),
        [](Dialogs::Answer) {});
}

QList<IssuePtr> CalendarAdapter::shownIssues() const
{
    const auto *state = loaded();
    QList<IssuePtr> shown;
    if (!state)
        return shown;
    // The unscheduled issues by id, so that each shown issue looks up its few namesakes.
    QMultiHash<QString, const Issue *> unscheduled;
    unscheduled.reserve(state->unscheduledIssues.size());
    for (const IssuePtr &other : state->unscheduledIssues)
        unscheduled.insert(other->id.value_or(QString()), other.get());
    for (const IssuePtr &issue : state->issues.issues) {
        // A shared id only narrows the candidates. An issue is left out when the full comparison
        // agrees too, so one whose content differs from its unscheduled namesake is still shown.
        const auto [first, last] = unscheduled.equal_range(issue->id.value_or(QString()));
        if (std::none_of(first, last, [&](const Issue *other) { return *other == *issue; }))
            shown << issue;
    }
    return shown;
}

QList<calendar_issues::Entry> CalendarAdapter::entries() const
{
    QList<calendar_issues::Entry> all;
    // Day and zone are read once for the whole list, so entries without a readable date cannot
    // land on two different days if midnight passes meanwhile.
    const QDate now = today();
    const QTimeZone zone = m_services->zone();
    const QList<IssuePtr> shown = shownIssues();
    all.reserve(shown.size());
    for (const IssuePtr &issue : shown)
        all << calendar_issues::entryFor(*issue, now, zone);
    return all;
}

QVariant CalendarAdapter::monthTitle() const
{
    // The month is invalid until start() has set it, and bindings may ask before then. Names are
    // in English whatever the system's language.
    if (!m_month.isValid())
        return QVariantMap{};
    const QLocale english(QLocale::English);
    return QVariantMap{{QStringLiteral("title"), english.toString(m_month, QStringLiteral("MMMM yyyy"))},
                       {QStringLiteral("month"), english.toString(m_month, QStringLiteral("MMMM"))},
                       {QStringLiteral("year"), english.toString(m_month, QStringLiteral("yyyy"))}};
}

QVariant CalendarAdapter::chips() const
{
    const auto *state = loaded();
    if (!state)
        return QVariantMap{};
    return QVariantMap{{QStringLiteral("status"), anySelected(state->statuses)},
                       {QStringLiteral("assignee"), anySelected(state->users)},
                       {QStringLiteral("priority"), anySelected(state->priorities)},
                       {QStringLiteral("type"), anySelected(state->issueTypes)}};
}

int CalendarAdapter::unscheduledCount() const
{
    const auto *state = loaded();
    return state ? int(state->unscheduledIssues.size()) : 0;
}

// Builds the small month grid as one flat list: blank cells up to the first day's column, then one
// cell per day. The grid appears before any issues are loaded, just without dots.
QVariantList CalendarAdapter::days() const
{
    QVariantList cells;
    // Bindings read the adapter before it has started.
    if (!m_bloc)
        return cells;
    const calendar_month::Days month = calendar_month::monthOf(m_month);
    // Blanks have day 0. Sunday is 7 in Qt and becomes 0 here, so a month starting on Wednesday
    // gets three blanks and one starting on Sunday none.
    for (int blank = 0; blank < month.first.dayOfWeek() % 7; ++blank)
        cells << QVariantMap{{QStringLiteral("day"), 0}};
    const QDate now = today();
    const QTimeZone zone = m_services->zone();
    // Each issue's due day read once, as the day's events count it (a due text that does not read is today).
    QHash<QDate, int> due;
    for (const IssuePtr &issue : shownIssues())
        if (issue && issue->fields && issue->fields->duedate)
            ++due[calendar_issues::dayOf(*issue->fields->duedate, zone).value_or(now)];
    for (QDate day = month.first; day <= month.last; day = day.addDays(1)) {
        const bool isToday = day == now;
        const bool selected = day == m_selectedDay;
        // Today's and the chosen day's circles hold no dots.
        const int dots = isToday || selected ? 0 : due.value(day);
        cells << QVariantMap{{QStringLiteral("day"), day.day()},
                             {QStringLiteral("date"), dayText(day)},
                             {QStringLiteral("today"), isToday},
                             {QStringLiteral("selected"), selected},
                             {QStringLiteral("dots"), dots}};
    }
    return cells;
}

// Fills in every key whatever the issue lacks, with empty text for missing values, so that a QML
// delegate does not meet undefined ones. It serves both the day's list and the unscheduled sheet.
QVariantMap CalendarAdapter::issueRow(const Issue &issue) const
{
    const Fields *fields = issue.fields.get();
    QVariantMap row = statusColours(fields ? categoryOf(fields->status) : -1);
    row.insert(QStringLiteral("key"), issue.key.value_or(QString()));
    row.insert(QStringLiteral("summary"), fields ? fields->summary.value_or(QString()) : QString());
    row.insert(QStringLiteral("status"),
               fields && fields->status ? fields->status->name.value_or(QString()).toUpper() : QString());
    row.insert(QStringLiteral("typeIcon"),
               fields && fields->issuetype ? fields->issuetype->iconUrl.value_or(QString()) : QString());
    row.insert(QStringLiteral("priorityIcon"),
               fields && fields->priority ? fields->priority->iconUrl.value_or(QString()) : QString());
    const bool assigned = fields && fields->assignee && fields->assignee->avatarUrls;
    row.insert(QStringLiteral("avatar"), assigned ? fields->assignee->avatarUrls->x48.value_or(QString()) : QString());
    row.insert(QStringLiteral("selected"), issue.isSelected.value_or(false));
    return row;
}

QVariantList CalendarAdapter::dayIssues() const
{
    QVariantList rows;
    if (!loaded())
        return rows;
    // Until a day is chosen, the list is that of today, even when another month is shown; choosing
    // a day later does not depend on the month either.
    const QDate day = m_selectedDay.isValid() ? m_selectedDay : today();
    for (const IssuePtr &issue : calendar_issues::eventsForDay(day, shownIssues(), today(), m_services->zone()))
        rows << issueRow(*issue);
    return rows;
}

QVariantList CalendarAdapter::weeks() const
{
    QVariantList weeks;
    if (!loaded())
        return weeks;
    // Bars name their entries by index, so this one list has to serve both the layout and the
    // lookup below; calling entries() again could give another order or length.
    const QList<calendar_issues::Entry> all = entries();
    const calendar_month::Days month = calendar_month::monthOf(m_month);
    const QDate now = today();
    for (const calendar_layout::Week &week : calendar_layout::layMonth(m_month, all, kLanes)) {
        QVariantList days;
        for (int column = 0; column < 7; ++column) {
            const QDate day = week.first.addDays(column);
            const bool inMonth = day >= month.first && day <= month.last;
            // Cells of neighbouring months get day 0 but keep their real date. Their "more" is 0
            // as well, since the layout cuts entries at the month's edges.
            days << QVariantMap{{QStringLiteral("day"), inMonth ? day.day() : 0},
                                {QStringLiteral("date"), dayText(day)},
                                {QStringLiteral("today"), inMonth && day == now},
                                {QStringLiteral("more"), int(week.hidden.at(column).size())}};
        }
        QVariantList bars;
        for (const calendar_layout::Bar &bar : week.bars) {
            QVariantMap row = entryRow(all.at(bar.entry));
            row.insert(QStringLiteral("column"), bar.column);
            row.insert(QStringLiteral("span"), bar.span);
            row.insert(QStringLiteral("lane"), bar.lane);
            bars << row;
        }
        weeks << QVariantMap{{QStringLiteral("days"), days}, {QStringLiteral("bars"), bars}};
    }
    return weeks;
}

void CalendarAdapter::refresh()
{
    // The unset flag means that this load ends without a created or scheduled message.
    m_bloc->add(GetIssues{project(), std::nullopt});
}

void CalendarAdapter::search(const QString &text)
{
    m_bloc->add(SearchIssues{text});
}

void CalendarAdapter::selectDay(const QString &date)
{
    const QDate day = QDate::fromString(date, Qt::ISODate);
    if (!day.isValid())
        return;
    m_selectedDay = day;
    // The chosen day is the adapter's own state, so the bloc sends nothing here and the bindings
    // must be told directly.
    Q_EMIT changed();
}

void CalendarAdapter::setMonth(QDate month)
{
    // Brought back to the first of the month, the form that the rest of the adapter and the event
    // rely on.
    m_month = calendar_month::monthOf(month).first;
    m_bloc->add(ShowMonth{m_month});
    Q_EMIT changed();
}

void CalendarAdapter::moveMonth(int months)
{
    // Counting from the first day keeps QDate from clamping: a step from 31 January would end on
    // 28 February and lose the day, one from the 1st does not. Negative steps go back.
    setMonth(m_month.addMonths(months));
}

void CalendarAdapter::showToday()
{
    // The day is set before setMonth, whose changed signal then covers both the new day and the
    // new month.
    m_selectedDay = today();
    setMonth(m_selectedDay);
}

void CalendarAdapter::openIssue(const QString &key)
{
    if (!key.isEmpty())
        m_services->navigator.push(issueDetailsScreen, {{QStringLiteral("issueKey"), key}});
}

void CalendarAdapter::openFilter(const QString &kind)
{
    m_filterKind = kind;
    // Each opening starts with an empty search, so a text typed for one kind does not narrow the
    // list of another.
    m_filterText.clear();
    Q_EMIT filterSheetChanged();
}

void CalendarAdapter::filterSearch(const QString &text)
{
    m_filterText = text;
    Q_EMIT filterSheetChanged();
}

// Rebuilds the open sheet's rows from the state, the kind and the search text. An empty kind means
// that no sheet is open. When nothing is loaded yet, the kind is still given, with "loaded" false
// and no rows.
QVariant CalendarAdapter::filterSheet() const
{
    const auto *state = loaded();
    if (m_filterKind.isEmpty())
        return QVariantMap{};
    QVariantList rows;
    const auto add = [&rows](const QString &label, const QString &icon, bool selected, int index, int category) {
        QVariantMap row = statusColours(category);
        row.insert(QStringLiteral("label"), label);
        row.insert(QStringLiteral("icon"), icon);
        row.insert(QStringLiteral("selected"), selected);
        // The position in the state's full list, not among the rows. With users Ann, Bob, Abe and
        // the text "b", the rows are Bob with 1 and Abe with 2, so toggling row 0 reaches user 1.
        row.insert(QStringLiteral("index"), index);
        rows << row;
    };
    if (state && m_filterKind == u"assignee") {
        for (int i = 0; i < state->users.size(); ++i) {
            const JiraUser &user = state->users.at(i);
            if (holds(user.displayName, m_filterText))
                add(user.displayName.value_or(QString()), user.avatarUrls ? user.avatarUrls->x48.value_or(QString()) : QString(),
                    user.isSelected.value_or(false), i, -1);
        }
    } else if (state && m_filterKind == u"type") {
        for (int i = 0; i < state->issueTypes.size(); ++i) {
            const IssueType &type = state->issueTypes.at(i);
            if (holds(type.name, m_filterText))
                add(type.name.value_or(QString()), type.iconUrl.value_or(QString()), type.isSelected.value_or(false), i, -1);
        }
    } else if (state && m_filterKind == u"priority") {
        for (int i = 0; i < state->priorities.size(); ++i) {
            const Priority &priority = state->priorities.at(i);
            if (holds(priority.name, m_filterText))
                add(priority.name.value_or(QString()), priority.iconUrl.value_or(QString()),
                    priority.isSelected.value_or(false), i, -1);
        }
    } else if (state && m_filterKind == u"status") {
        // Issue types of one project may each have a status of the same name; the search
        // asks by name, so each name is one row.
        QSet<QString> listed;
        for (int i = 0; i < state->statuses.size(); ++i) {
            const Status &status = state->statuses.at(i);
            const QString name = status.name.value_or(QString());
            if (holds(status.name, m_filterText) && !listed.contains(name)) {
                // The first status that carries a name stands for all of them: its index, its
                // selection and its category are the ones shown and toggled.
                listed.insert(name);
                add(name, QString(), status.isSelected.value_or(false), i, categoryOf(status));
            }
        }
    }
    return QVariantMap{{QStringLiteral("kind"), m_filterKind},
                       {QStringLiteral("loaded"), state != nullptr},
                       {QStringLiteral("rows"), rows}};
}

void CalendarAdapter::toggleFilterRow(int index)
{
    const auto *state = loaded();
    // The row number is read against a sheet rebuilt from the same kind and text that the view was
    // given, and then translated to the full list's index. A number outside the rows is ignored,
    // as it can come from a view that has not caught up yet.
    const QVariantList rows = filterSheet().toMap().value(QStringLiteral("rows")).toList();
    if (!state || index < 0 || index >= rows.size())
        return;
    const int at = rows.at(index).toMap().value(QStringLiteral("index")).toInt();
    if (m_filterKind == u"assignee")
        m_bloc->add(ToggleAssignee{state->users.at(at)});
    else if (m_filterKind == u"type")
        m_bloc->add(ToggleIssueType{state->issueTypes.at(at)});
    else if (m_filterKind == u"priority")
        m_bloc->add(TogglePriority{state->priorities.at(at)});
    else if (m_filterKind == u"status")
        m_bloc->add(ToggleStatus{state->statuses.at(at)});
}

void CalendarAdapter::filterClosed()
{
    if (m_filterKind.isEmpty())
        return;
    // Clearing the kind first makes a second close do nothing, so the filters are applied once per
    // opening, however many rows were toggled before.
    m_filterKind.clear();
    Q_EMIT filterSheetChanged();
    m_bloc->add(ApplyFilters{});
}

void CalendarAdapter::openUnscheduled()
{
    m_unscheduledText.clear();
    // The list is copied but its pointers lead to the state's own issues, so marks made in the
    // sheet are on those issues too. Marks from an earlier opening remain unless the issues were
    // replaced.
    m_shownUnscheduled = loaded() ? loaded()->unscheduledIssues : QList<IssuePtr>{};
    Q_EMIT unscheduledChanged();
}

void CalendarAdapter::unscheduledSearch(const QString &text)
{
    m_unscheduledText = text;
    // Rebuilt from the full list each time, not from the last result, so deleting a letter brings
    // issues back. A mark is kept on the issue itself and survives being filtered out and in
    // again.
    m_shownUnscheduled.clear();
    // The component's live list: a search after a reload lists the reloaded issues.
    if (const auto *state = loaded())
        for (const IssuePtr &issue : state->unscheduledIssues)
            if (calendar_issues::matches(*issue, text))
                m_shownUnscheduled << issue;
    Q_EMIT unscheduledChanged();
}

QVariantList CalendarAdapter::unscheduledRows() const
{
    QVariantList rows;
    for (const IssuePtr &issue : m_shownUnscheduled)
        rows << issueRow(*issue);
    return rows;
}

void CalendarAdapter::toggleUnscheduled(int index)
{
    if (index < 0 || index >= m_shownUnscheduled.size())
        return;
    Issue &issue = *m_shownUnscheduled.at(index);
    // The issue is changed in place and no event is sent, so the signal below is what refreshes
    // the row and the schedule button. An unset mark counts as not selected and becomes true.
    issue.isSelected = !issue.isSelected.value_or(false);
    Q_EMIT unscheduledChanged();
}

// Looks at the listed issues alone, as schedule() does: a marked issue hidden by the search
// neither enables the action nor gets a date.
bool CalendarAdapter::canSchedule() const
{
    return std::any_of(m_shownUnscheduled.begin(), m_shownUnscheduled.end(),
                       [](const IssuePtr &issue) { return issue->isSelected.value_or(false); });
}

QString CalendarAdapter::scheduleLook() const
{
    const auto *state = loaded();
    // "busy" covers a loaded state that is still working, whereas "none" means that there is no
    // loaded state, as during the first load.
    return !state ? QStringLiteral("none") : state->isLoading ? QStringLiteral("busy") : QStringLiteral("ready");
}

void CalendarAdapter::schedule(const QString &date)
{
    const QDate day = QDate::fromString(date, Qt::ISODate);
    QList<IssuePtr> chosen;
    for (const IssuePtr &issue : m_shownUnscheduled)
        if (issue->isSelected.value_or(false))
            chosen << issue;
    // An unreadable date or an empty choice sends nothing. The day goes along as a plain date,
    // without a time or zone.
    if (day.isValid() && !chosen.isEmpty())
        m_bloc->add(ScheduleIssues{chosen, day});
}

void CalendarAdapter::openDay(const QString &date)
{
    const QDate day = QDate::fromString(date, Qt::ISODate);
    if (!day.isValid() || !loaded())
        return;
    // The sheet is a snapshot: its rows are copied here and react() does not rebuild them, so a
    // later state shows only once the day is opened again.
    const QList<calendar_issues::Entry> all = entries();
    QVariantList rows;
    for (const int entry : calendar_layout::entriesOn(day, all))
        rows << entryRow(all.at(entry));
    const QLocale english(QLocale::English);
    // The weekday is the short English name in capitals: 2026-03-29 gives "SUN" and 29.
    m_daySheet = {{QStringLiteral("weekday"), english.toString(day, QStringLiteral("ddd")).toUpper()},
                  {QStringLiteral("day"), day.day()},
                  {QStringLiteral("rows"), rows}};
    Q_EMIT daySheetChanged();
}

void CalendarAdapter::closeDay()
{
    m_daySheet.clear();
    Q_EMIT daySheetChanged();
}

QList<IssueType> CalendarAdapter::creatableTypes() const
{
    QList<IssueType> types;
    if (const auto *state = loaded())
        for (const IssueType &type : state->issueTypes)
            if (!type.subtask.value_or(false))
                types << type;
    return types;
}

QVariantList CalendarAdapter::createTypes() const
{
    QVariantList rows;
    for (const IssueType &type : creatableTypes())
        rows << QVariantMap{{QStringLiteral("name"), type.name.value_or(QString())},
                            {QStringLiteral("icon"), type.iconUrl.value_or(QString())}};
    return rows;
}

void CalendarAdapter::chooseCreateType(int index)
{
    // The index counts creatable types, not the state's full list. Choosing the same type again
    // sends no signal.
    if (index < 0 || index >= creatableTypes().size() || index == m_createType)
        return;
    m_createType = index;
    Q_EMIT createTypeChanged();
}

void CalendarAdapter::createIssue(const QString &summary)
{
    const QList<IssueType> types = creatableTypes();
    // A summary of blanks alone creates nothing, and nor does a project without creatable types;
    // the second check also keeps the index below from becoming -1.
    if (summary.trimmed().isEmpty() || types.isEmpty())
        return;
    // The chosen position can outlive the list it was chosen from: with position 4 kept and three
    // types left after a reload, the last one, at 2, is used.
    m_bloc->add(CreateIssue{summary.trimmed(), types.at(std::min<qsizetype>(m_createType, types.size() - 1))});
}
