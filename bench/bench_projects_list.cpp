// The projects page offscreen against the fake Data Center site with 2,000 projects, 5 of
// them opened lately. With a spinner turning over the list, the longest gap between frames
// while "a", "b", a backspace and "c" are typed into its search, each keystroke shown before
// the next, against the idle list's median frame interval in the same run. Beside it, the
// filter pass alone over the same projects for the same texts.

#include "screen_bench.h"

#include "local_data/sqlite/app_database.h"
#include "network/extensions/projects/projects_api_calls.h"
#include "screens/projects_list_screen/bloc/projects_filter.h"
#include "support/fake_jira/project_seed.h"
#include "support/fake_jira/seed_data.h"

#include <QAbstractItemModel>
#include <QCoroTask>
#include <QGuiApplication>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <vector>

namespace {

using bench::intervals;
using bench::median;
using bench::spinUntil;

constexpr int kProjects = 2000;
constexpr int kRecent = 5;
const QStringList kTyped{QStringLiteral("a"), QStringLiteral("ab"), QStringLiteral("a"), QStringLiteral("ac")};

template<typename T>
QCoro::Task<> into(QCoro::Task<T> task, std::optional<T> &out)
{
    out.emplace(co_await std::move(task));
}

/// The task's value once it ended (the results of the calls have no empty value to wait into).
template<typename T>
std::optional<T> finished(QCoro::Task<T> task)
{
    std::optional<T> out;
    QCoro::Task<> running = into(std::move(task), out);
    spinUntil([&] { return out.has_value(); });
    return out;
}

class ProjectsBench : public bench::ScreenBench
{
public:
    ProjectsBench()
        : ScreenBench(300)
    {
        fake_jira::ProjectSeed::add(*site.seed(), kProjects);
    }

    /// The site's projects and types as the page reads them, and the recent rows stored
    /// for the first of them; false when a request failed.
    bool load()
    {
        ProjectsApiCalls calls(app->api());
        const auto projects = finished(calls.getProjects());
        const auto types = finished(calls.getProjectsTypes());
        if (!projects || !types || projects->isError() || types->isError())
            return false;
        all = projects->value();
        kinds = types->value();
        for (int i = 0; i < kRecent; ++i) {
            RecentProjects row;
            row.currentClickTimesStamp = 1000 + i;
            row.projectURL = site.baseUrl().toString() + QStringLiteral("/rest/api/2/project/") + all.at(i).key.value_or(QString());
            row.projectName = all.at(i).name;
            row.priorityKey = all.at(i).projectTypeKey;
            row.projectKey = all.at(i).key;
            row.userID = 1;
            row.projectID = all.at(i).id.value_or(QString()).toLongLong();
            QCoro::waitFor(app->appDatabase().insertRecentProjects(row));
        }
        recent = QCoro::waitFor(app->appDatabase().getRecentProjects(1));
        return recent.size() == kRecent;
    }

    /// Shows the page until it lists every project; false when it never did.
    bool open()
    {
        if (!show(QUrl(QStringLiteral("qrc:/Trelliq/ProjectsListScreen/qml/ProjectsScreen.qml"))))
            return false;
        for (QObject *child : screen->findChildren<QObject *>()) {
            if (child->property("kind").isValid() && child->property("rows").isValid())
                adapter = child;
            if (child->objectName() == QLatin1String("projectsSearch"))
                field = child;
        }
        return adapter && field && spinUntil([&] { return shownRows() == rowsFor(QString()); }) && settle();
    }

    /// Types the texts one after the other, each once the list shows it; the longest
    /// frame gap (ms) from the first keystroke to the frames after the last; negative
    /// when a text never showed.
    double longestGapWhileTyping()
    {
        frames.clear();
        frames.push_back(now());
        recording = true;
        for (const QString &text : kTyped) {
            field->setProperty("text", text);
            if (!spinUntil([&] { return shownRows() == rowsFor(text); }, 30000)) {
                recording = false;
                return -1;
            }
            // The frames that draw it, before the next key.
            const size_t drawn = frames.size();
            spinUntil([&] { return frames.size() >= drawn + 3; }, 5000);
        }
        recording = false;
        const std::vector<double> gaps = intervals(frames);
        return gaps.empty() ? -1 : *std::max_element(gaps.begin(), gaps.end());
    }

    /// The median time (ms) of the filter pass alone over both lists for every typed text.
    double filterPass() const
    {
        std::vector<double> times;
        for (int round = 0; round < 21; ++round) {
            QElapsedTimer timer;
            timer.start();
            int kept = 0;
            for (const QString &text : kTyped)
                kept += int(projects_filter::projects(all, kinds, text).size() + projects_filter::recentProjects(recent, kinds, text).size());
            times.push_back(double(timer.nsecsElapsed()) / 1e6);
            if (kept == 0)
                return -1;
        }
        return median(times);
    }

private:
    /// The lines the page shows for a text: each section's heading and its projects.
    int rowsFor(const QString &text) const
    {
        const qsizetype others = projects_filter::projects(all, kinds, text).size();
        const qsizetype lately = projects_filter::recentProjects(recent, kinds, text).size();
        return int((others ? others + 1 : 0) + (lately ? lately + 1 : 0));
    }
    int shownRows() const
    {
        const auto *rows = adapter->property("rows").value<QAbstractItemModel *>();
        return adapter->property("kind").toString() == QLatin1String("ProjectsLoaded") && rows ? rows->rowCount() : -1;
    }

    QList<model::Project> all;
    QList<model::ProjectType> kinds;
    QList<RecentProjects> recent;
    QObject *adapter = nullptr;
    QObject *field = nullptr;
};

} // namespace

int main(int argc, char **argv)
{
    QTemporaryDir home;
    bench::prepareEnvironment(home);
    QGuiApplication application(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Trelliq"));
    QCoreApplication::setApplicationName(QStringLiteral("trelliq-bench"));
    ProjectsBench bench;
    if (!bench.start() || !bench.load()) {
        std::fprintf(stderr, "the fake site did not answer\n");
        return 1;
    }
    if (!bench.open()) {
        std::fprintf(stderr, "the projects page did not list the site's projects\n");
        return 1;
    }
    if (!bench.turnSpinner()) {
        std::fprintf(stderr, "the spinner did not load\n");
        return 1;
    }
    const double idle = median(bench.idleIntervals(2000));
    const double gap = bench.longestGapWhileTyping();
    const double filter = bench.filterPass();
    if (idle <= 0 || gap < 0 || filter < 0) {
        std::fprintf(stderr, "no frames to measure (idle %.1f ms, gap %.1f ms, filter %.2f ms)\n", idle, gap, filter);
        return 1;
    }
    std::printf("projects page, %d projects, %d recent (Data Center fake): \"a\", \"b\", backspace, \"c\" typed\n",
                kProjects, kRecent);
    std::printf("  idle median frame interval:  %8.1f ms\n", idle);
    std::printf("  longest frame gap:           %8.1f ms\n", gap);
    std::printf("  ratio gap / idle:            %8.1f (at most 2)\n", gap / idle);
    std::printf("  filter pass alone, 4 texts:  %8.2f ms\n", filter);
    return 0;
}
