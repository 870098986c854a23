/*
 * Joins the projects bloc to the QML page: bloc states become a kind, a data map and the lines in
 * m_rows, and the page's calls become bloc events. m_shown keeps the last loaded state, and the
 * row and type numbers that QML passes back are places in its lists. m_filtersPending tells a
 * search or type choice apart from a real load, so that the lines stay up during the former.
 * Opening a project clears the search, starts the database writes and then switches the Home page.
 */
#include "screens/projects_list_screen/view/projects_screen_adapter.h"

#include "app/analytics/analytics_manager.h"
#include "core/clock/clock.h"
#include "core/injections/engine_scope.h"
#include "core/injections/get_it.h"
#include "core/navigation/navigator.h"
#include "local_data/sqlite/app_database.h"
#include "platform/crash_reporter.h"
#include "screens/projects_list_screen/bloc/projects_bloc.h"
#include "screens/projects_list_screen/projects_list_services.h"
#include "screens/projects_list_screen/view/project_tap.h"

#include <QHash>
#include <QQmlEngine>
#include <QVariantList>

#include <algorithm>
#include <exception>

namespace {

const QString recentSection = QStringLiteral("recent");
const QString othersSection = QStringLiteral("others");

// A recent row opened again: its time of use moves to now. Reaches only the
// scope's services, so that it may end after the page has gone.
QCoro::Task<> touchRecentProject(AppDatabase &database, CrashReporter &crashes, RecentProjects row)
{
    try {
        // The row is a parameter by value, so it lives in the coroutine's own frame; the two
        // references must outlive the task.
        co_await database.updateRecentProjects(std::move(row));
    } catch (const std::exception &error) {
        crashes.recordError(QString::fromUtf8(error.what()));
    }
}

// A project opened from the site's list: a new recent row, or, when the account
// has one for it already, that row again.
QCoro::Task<> storeRecentProject(AppDatabase &database, CrashReporter &crashes, RecentProjects row)
{
    try {
        // Passed as a copy, because the row is needed again if the insert throws.
        co_await database.insertRecentProjects(row);
        co_return;
    } catch (const std::exception &error) {
        crashes.recordError(QStringLiteral("Recent project kept: ") + QString::fromUtf8(error.what()));
    }
    // Stands after the try block because C++ allows no co_await in a handler. It is reached only
    // when the insert has thrown.
    co_await touchRecentProject(database, crashes, std::move(row));
}

/// Each type's icon as SVG text, by the type's key: decoded once for all the lines.
QHash<QString, QString> badgesOf(const QList<model::ProjectType> &types)
{
    QHash<QString, QString> badges;
    for (const model::ProjectType &type : types) {
        // The first type with a given key wins, and a type without a key is left out. An absent
        // icon decodes to an empty text, which stands for no badge.
        if (type.key && !badges.contains(*type.key))
            badges.insert(*type.key, QString::fromUtf8(QByteArray::fromBase64(type.icon.value_or(QString()).toLatin1())));
    }
    return badges;
}

/// The value made from `input`, made once.
template<typename Make>
QString remembered(QHash<QString, QString> &made, const QString &input, Make make)
{
    // make runs only when the input is new, so the input must contain everything the result
    // depends on.
    auto found = made.constFind(input);
    if (found == made.constEnd())
        found = made.insert(input, make());
    return *found;
}

// Holds references only: the badges are built for one list of lines and must outlive this object,
// while titles and avatars are the adapter's caches and gain entries as lines are made.
struct LineParts
{
    const QHash<QString, QString> &badges;
    QHash<QString, QString> &titles;
    QHash<QString, QString> &avatars;
};

ProjectRow projectLine(const model::Project &project, const QString &key, const QString &section, int row,
                       const LineParts &parts)
{
    // The zero character keeps the two parts apart: without it, name "AB" with key "C" and name
    // "A" with key "BC" would share one remembered title.
    const QString name = project.name.value_or(QString()) + QChar(0) + project.key.value_or(QString());
    const QString avatar = project.avatarUrls ? project.avatarUrls->x48.value_or(QString()) : QString();
    // The values are matched to ProjectRow's fields by position, so a change in the order of the
    // fields has to be repeated here.
    return {key,
            QStringLiteral("project"),
            section,
            row,
            remembered(parts.titles, name, [&] { return project_tap::titleOf(project); }),
            project.lead ? project.lead->displayName.value_or(QString()) : QString(),
            remembered(parts.avatars, avatar, [&] { return project_tap::avatarOf(project); }),
            parts.badges.value(project.projectTypeKey.value_or(QString())),
            project.key.value_or(QString())};
}

} // namespace

ProjectsScreenAdapter::ProjectsScreenAdapter(QObject *parent)
    : BlocAdapter(parent)
{
}

ProjectsScreenAdapter::ProjectsScreenAdapter(ProjectsScreenServices &services, QObject *parent)
    : BlocAdapter(parent)
    , m_services(&services)
{
}

void ProjectsScreenAdapter::componentComplete()
{
    // Without an engine, start works with the services given to the constructor, so one of the two
    // must have supplied them.
    if (QQmlEngine *engine = qmlEngine(this))
        m_services = scopeOf(engine).get<ProjectsScreenServices>().get();
    start();
}

void ProjectsScreenAdapter::start()
{
    m_services->analytics.logEvent(AnalyticsEventKey::projectPage);
    // The lists live with the app; a new page starts with an empty search.
    m_services->bloc.add(SelectProject{});
    m_services->bloc.add(RequestProject{});
    follow(m_services->bloc, [this](const ProjectsState &state) { return viewOf(state); });
}

// Also updates m_shown, m_rows and the pending count, so it is more than a conversion and has to
// see the states in order.
StateView ProjectsScreenAdapter::viewOf(const ProjectsState &state)
{
    const auto *loaded = std::get_if<ProjectsLoaded>(&state);
    // Lines stay while a search is applied, so that nothing is rebuilt.
    if (!loaded) {
        // Only a page that already shows lines is kept. A reload adds nothing to the count, so
        // without a pending filter it switches to the loading view.
        if (m_filtersPending > 0 && kind() == u"ProjectsLoaded")
            return {kind(), data()};
        return {QStringLiteral("ProjectsLoading"), {}};
    }
    // A finished load arrives here as well without having been counted, hence the floor of 0.
    m_filtersPending = std::max(0, m_filtersPending - 1);
    // Stored before the lines are built, so that the row numbers in them and in later calls to
    // open refer to the same lists.
    m_shown = *loaded;
    m_rows.show(linesOf(m_shown));
    QVariantList types;
    for (const model::ProjectType &type : m_shown.projectTypes)
        types << QVariantMap{{QStringLiteral("name"), type.formattedKey.value_or(QString())},
                             {QStringLiteral("selected"), type.isSelected.value_or(false)}};
    QVariantMap data{{QStringLiteral("types"), types}};
    // There are three cases: no error gives an empty string, an error without a message gives the
    // translated general text, and any other message is shown as it is.
    const QString error = m_shown.projectsError
                              ? (m_shown.projectsError->isEmpty()
                                     ? m_services->translate(QStringLiteral("errorPleaseTryAgain"),
                                                             QStringLiteral("An error has occured"))
                                     : *m_shown.projectsError)
                              : QString();
    // The failure takes over the page only when there are no recent projects to show; otherwise
    // the lines stay and the error goes along as projectsError.
    if (m_shown.projectsError && m_shown.recentProjects.isEmpty()) {
        data.insert(QStringLiteral("message"), error);
        return {QStringLiteral("ProjectsFailed"), data};
    }
    // A heading is made only for a section with rows, so zero lines means that both lists are
    // empty.
    if (m_rows.rowCount() == 0)
        return {QStringLiteral("ProjectsEmpty"), data};
    data.insert(QStringLiteral("projectsError"), error);
    return {QStringLiteral("ProjectsLoaded"), data};
}

// Two recent projects and three others give 7 lines: a heading, rows 0 and 1, a heading, and rows
// 0 to 2. The row number restarts in each section, so it is not the line's place in the model.
QList<ProjectRow> ProjectsScreenAdapter::linesOf(const ProjectsLoaded &loaded) const
{
    QList<ProjectRow> lines;
    lines.reserve(loaded.recentProjects.size() + loaded.projects.size() + 2);
    const auto heading = [this](const QString &section, const QString &key, const QString &english) {
        return ProjectRow{QStringLiteral("heading:") + section, QStringLiteral("heading"), section, -1,
                          m_services->translate(key, english), {}, {}, {}, {}};
    };
    const QHash<QString, QString> badges = badgesOf(loaded.projectTypes);
    const LineParts parts{badges, m_titles, m_avatars};
    if (!loaded.recentProjects.isEmpty())
        lines << heading(recentSection, QStringLiteral("recentProjects"), QStringLiteral("Recent Projects"));
    for (int i = 0; i < loaded.recentProjects.size(); ++i) {
        const RecentProjects &recent = loaded.recentProjects.at(i);
        // The recent record is turned into a project first, so that both sections build their
        // lines the same way. The prefix keeps its key apart from that of the same project under
        // Others.
        lines << projectLine(model::Project::fromRecentProject(recent),
                             QStringLiteral("recent:") + recent.projectURL.value_or(QString()), recentSection, i,
                             parts);
    }
    if (!loaded.projects.isEmpty())
        lines << heading(othersSection, QStringLiteral("others"), QStringLiteral("Others"));
    for (int i = 0; i < loaded.projects.size(); ++i) {
        const model::Project &project = loaded.projects.at(i);
        // The key identifies the line from one search to the next, so it comes from the project's
        // self URL, or its key when that is absent, and not from its place.
        lines << projectLine(project, QStringLiteral("project:") + project.self.value_or(project.key.value_or(QString())),
                             othersSection, i, parts);
    }
    return lines;
}

void ProjectsScreenAdapter::search(const QString &text)
{
    // The field emptied by a tap says so too: the tap has cleared the search.
    if (m_clearingField)
        return;
    // Counted before the event is added, so that viewOf finds the count raised when the resulting
    // loading state arrives.
    ++m_filtersPending;
    m_services->bloc.add(SearchProjectList{text});
}

void ProjectsScreenAdapter::reload()
{
    m_services->bloc.add(RequestProject{});
}

void ProjectsScreenAdapter::pulled(qreal overshoot)
{
    // The overshoot is negative for a pull, and one of exactly kPullDistance does not reload yet.
    if (overshoot < -kPullDistance)
        reload();
}

void ProjectsScreenAdapter::openFilterSheet()
{
    SheetOptions options;
    options.showTitleBar = false;
    // The sheet receives this adapter as an argument and works on it directly, so the dialog's
    // result is ignored.
    run(m_services->navigator.showDialogOrBottomSheet(
            filterSheetName, {{QStringLiteral("adapter"), QVariant::fromValue(this)}}, options),
        [](const QVariant &) {});
}

void ProjectsScreenAdapter::setTypeSelected(int type, bool selected)
{
    // The number is a place in the types list that viewOf last handed out; one outside it is
    // ignored.
    if (type < 0 || type >= m_shown.projectTypes.size())
        return;
    ++m_filtersPending;
    // Sends a copy with the new flag and leaves m_shown alone: the selection changes on the page
    // when the bloc's next loaded state arrives.
    m_services->bloc.add(FilterProjects{m_shown.projectTypes.at(type).copyWith(selected)});
}

void ProjectsScreenAdapter::open(const QString &section, int row)
{
    const bool recent = section == recentSection;
    const qsizetype count = recent ? m_shown.recentProjects.size() : m_shown.projects.size();
    // Refuses an unknown section, a heading, whose row is -1, and a row past the end of the shown
    // list.
    if ((!recent && section != othersSection) || row < 0 || row >= count)
        return;
    // A copy, so the project does not depend on the shown lists once the events and signals below
    // have run.
    const model::Project project = recent ? model::Project::fromRecentProject(m_shown.recentProjects.at(row))
                                          : m_shown.projects.at(row);
    // With no account signed in, the records are stored under user 0.
    const qint64 user = m_services->userId().value_or(0);
    // Read once, so the recent row and the recently viewed item carry the same time.
    const qint64 now = m_services->clock.nowMs();
    // The bloc answers this without a new state, so m_shown still has the tapped row in its place
    // when the write below reads it.
    m_services->bloc.add(SelectProject{});
    // The flag is up just while the signal is delivered. Without it, the emptied field would call
    // search and add a needless event and a pending count.
    m_clearingField = true;
    Q_EMIT searchCleared();
    m_clearingField = false;
    // The writes and the page switch do not wait for each other.
    if (recent)
        run(touchRecentProject(m_services->database, m_services->crashes,
                               project_tap::touched(m_shown.recentProjects.at(row), user, now)),
            [] {});
    else
        run(storeRecentProject(m_services->database, m_services->crashes, project_tap::recentRowFor(project, user, now)),
            [] {});
    m_services->addRecentItem(project_tap::viewedItemFor(project, user, now));
    // Comes last because it puts another page in place of this one; the writes started above use
    // only the scope's services and their own copy of the row.
    m_services->showOnHome(project_tap::pageFor(project));
}

void ProjectsScreenAdapter::openHomeSheet()
{
    m_services->showHomeSheet();
}
