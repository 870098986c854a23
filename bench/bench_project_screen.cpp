// The project screen offscreen against the fake Cloud site, opened on TRL as the projects
// page opens it. Time: from the screen's start to the first frame of its Board tab with every
// tab's body made and the Issues tab's list loaded, against the issue list of the same project
// alone (the list the Issues tab shows), medians of alternating rounds in the same run.
// Smoothness: with a spinner turning over the screen, the longest gap between frames while
// every tab is tapped in turn and back to the board, each shown before the next, against the
// idle screen's median frame interval.

#include "screen_bench.h"

#include "app/app_screens.h"
#include "core/navigation/navigator.h"
#include "screens/issues_list_screen/issue_list_screens.h"
#include "screens/project_mode_view_screen/project_screens.h"
#include "screens/project_mode_view_screen/tabs/project_tabs.h"

#include <QGuiApplication>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

using bench::intervals;
using bench::median;
using bench::spinUntil;

constexpr int kRounds = 5;
const QString kProjectId = QStringLiteral("10000");
const QString kProjectKey = QStringLiteral("TRL");
const QString kProjectName = QStringLiteral("Trelliq Demo");

/// Every item under `root` whose name starts with `prefix`.
void itemsStarting(QQuickItem *root, const QString &prefix, QList<QQuickItem *> &out)
{
    if (root->objectName().startsWith(prefix))
        out << root;
    for (QQuickItem *child : root->childItems())
        itemsStarting(child, prefix, out);
}

/// True once the issue list under `root` shows its loaded issues.
bool listLoaded(QObject *root)
{
    for (QObject *child : root->findChildren<QObject *>())
        if (child->property("kind").isValid() && child->property("cards").isValid())
            return child->property("kind").toString() == QLatin1String("IssuesLoaded");
    return false;
}

class ProjectBench : public bench::ScreenBench
{
public:
    ProjectBench()
        : ScreenBench(300, fake_jira::FakeJira::Deployment::Cloud)
    {
        registerAppScreens(app->navigator(), app->session);
        app->navigator().setWindowSize(QSizeF(375, 812));
    }

    /// Milliseconds from its start to the project screen's first frame of the Board tab with
    /// every body made; negative when it never came.
    double projectScreen()
    {
        const QVariantMap arguments{{QStringLiteral("projectId"), kProjectId},
                                    {QStringLiteral("projectKey"), kProjectKey},
                                    {QStringLiteral("name"), kProjectName},
                                    {QStringLiteral("projectTypeKey"), QStringLiteral("software")}};
        return toFirstFrame(project_screens::screenName, arguments, [this] { return everyBodyBuilt(); });
    }

    /// Milliseconds from its start to the first frame of the project's issue list alone,
    /// opened as the Issues tab opens it; negative when it never came.
    double issueList()
    {
        const QVariantMap arguments{{QStringLiteral("jql"), project_tabs::issuesJql(kProjectKey)},
                                    {QStringLiteral("title"), kProjectName},
                                    {QStringLiteral("isEmbedded"), true},
                                    {QStringLiteral("projectId"), kProjectId}};
        return toFirstFrame(issue_list_screens::listScreenFor(app->navigator()), arguments,
                            [this] { return listLoaded(screen.get()); });
    }

    /// The number of tabs the shown project screen has.
    int tabCount() const { return int(bodies().size()); }

    /// Taps every tab after the board in turn, then the board again, each once its body is
    /// shown and drawn; the longest frame gap (ms) from the first tap to the frames after the
    /// last; negative when a body never showed.
    double longestGapWhileTapping()
    {
        QList<int> order;
        for (int i = 1; i < tabCount(); ++i)
            order << i;
        order << 0;
        frames.clear();
        frames.push_back(now());
        recording = true;
        for (const int index : order) {
            QQuickItem *tab = bench::itemNamed(window.contentItem(), QStringLiteral("tab%1").arg(index));
            if (!tab || !QMetaObject::invokeMethod(tab, "clicked") || !spinUntil([&] { return shownBody() == index; }, 30000)) {
                recording = false;
                return -1;
            }
            // The frames that draw it, before the next tap.
            const size_t drawn = frames.size();
            spinUntil([&] { return frames.size() >= drawn + 3; }, 5000);
        }
        recording = false;
        const std::vector<double> gaps = intervals(frames);
        return gaps.empty() ? -1 : *std::max_element(gaps.begin(), gaps.end());
    }

private:
    /// Shows the navigator's screen `name` from a window drawn empty; the time (ms) to the
    /// first frame once `ready` holds.
    double toFirstFrame(const QString &name, const QVariantMap &arguments, const std::function<bool()> &ready)
    {
        screen.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (!settle())
            return -1;
        const double begin = now();
        const Navigator &navigator = app->navigator();
        if (!show(navigator.screenSource(name), navigator.screenProperties(name, arguments)) || !spinUntil(ready, 30000))
            return -1;
        frames.clear();
        recording = true;
        window.update();
        const bool drawn = spinUntil([&] { return !frames.empty(); }, 10000);
        recording = false;
        return drawn ? frames.front() - begin : -1;
    }

    QList<QQuickItem *> bodies() const
    {
        QList<QQuickItem *> found;
        itemsStarting(window.contentItem(), QStringLiteral("projectBody_"), found);
        return found;
    }

    /// The index of the one body shown; -1 when none or several are.
    int shownBody() const
    {
        int shown = -1;
        for (QQuickItem *body : bodies()) {
            if (!body->isVisible())
                continue;
            if (shown >= 0)
                return -1;
            shown = body->property("index").toInt();
        }
        return shown;
    }

    /// The Board tab shown, every body's view made and the Issues tab's list loaded.
    bool everyBodyBuilt() const
    {
        const QList<QQuickItem *> all = bodies();
        if (all.isEmpty() || shownBody() != 0)
            return false;
        bool issues = false;
        for (QQuickItem *body : all) {
            // The body's one child is its loader.
            const QQuickItem *loader = body->childItems().value(0);
            if (!loader || !loader->property("item").value<QObject *>())
                return false;
            if (body->objectName() == QLatin1String("projectBody_issues-") + kProjectId)
                issues = listLoaded(body);
        }
        return issues;
    }
};

} // namespace

int main(int argc, char **argv)
{
    QTemporaryDir home;
    bench::prepareEnvironment(home);
    QGuiApplication application(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Trelliq"));
    QCoreApplication::setApplicationName(QStringLiteral("trelliq-bench"));
    ProjectBench bench;
    if (!bench.start()) {
        std::fprintf(stderr, "the fake site did not start\n");
        return 1;
    }
    // A first round of each, not counted: the components compile once for the process.
    std::vector<double> lists;
    std::vector<double> projects;
    for (int round = 0; round <= kRounds; ++round) {
        const double list = bench.issueList();
        const double project = bench.projectScreen();
        if (list < 0 || project < 0) {
            std::fprintf(stderr, "%s\n", list < 0 ? "the issue list did not load" : "the project screen did not build its tabs");
            return 1;
        }
        if (round > 0) {
            lists.push_back(list);
            projects.push_back(project);
        }
    }
    // The project screen shown last stays for the taps.
    if (!bench.turnSpinner()) {
        std::fprintf(stderr, "the spinner did not load\n");
        return 1;
    }
    const double idle = median(bench.idleIntervals(2000));
    const double gap = bench.longestGapWhileTapping();
    if (idle <= 0 || gap < 0) {
        std::fprintf(stderr, "no frames to measure (idle %.1f ms, gap %.1f ms)\n", idle, gap);
        return 1;
    }
    const double list = median(lists);
    const double project = median(projects);
    std::printf("project screen, TRL (Cloud fake), %d tabs: to the Board tab's first frame, every body made\n",
                bench.tabCount());
    std::printf("  issue list alone (baseline): %8.1f ms\n", list);
    std::printf("  project screen:              %8.1f ms\n", project);
    std::printf("  ratio:                       %8.2fx (medians of %d)\n", project / list, kRounds);
    std::printf("every tab tapped in turn, then the board\n");
    std::printf("  idle median frame interval:  %8.1f ms\n", idle);
    std::printf("  longest frame gap:           %8.1f ms\n", gap);
    std::printf("  ratio gap / idle:            %8.1f (at most 2)\n", gap / idle);
    return 0;
}
