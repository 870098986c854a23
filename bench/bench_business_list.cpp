// The List tab of the business project BP offscreen against the fake Cloud site holding 2,000
// more of its rows, with 12 columns: as cards (phone) and as a table (tablet). Time: from the
// tab's start to the first frame of its first rows, and to the last page read; then scrolled to
// the end. Memory: the peak resident size over the same app showing an empty list (a query
// that finds nothing). Smoothness: with a spinner turning, the longest frame gap while the
// pages arrive and while the list scrolls to its end, against the idle median frame interval.
// The load is timed with the site building each answer and with its bytes replayed.

#include "screen_bench.h"

#include "app/app_screens.h"
#include "core/navigation/navigator.h"
#include "local_data/preferences/shared_preference_wrapper.h"
#include "screens/cloud_issue_list_project_view_mode/cloud_issue_list_screens.h"

#include <QFile>
#include <QGuiApplication>
#include <QTimer>

#include <algorithm>
#include <cstdio>

namespace {

using bench::intervals;
using bench::median;
using bench::spinUntil;

constexpr int kRows = 2000;
const QStringList kColumns{"issuekey", "summary",  "issuetype", "status", "priority", "assignee",
                           "reporter", "created", "updated",   "duedate", "labels",  "resolution"};

class BusinessListBench : public bench::ScreenBench
{
public:
    explicit BusinessListBench(QSize size)
        : ScreenBench(300, fake_jira::FakeJira::Deployment::Cloud, kRows)
        , m_size(size)
    {
        registerAppScreens(app->navigator(), app->session);
        app->navigator().setWindowSize(QSizeF(size));
    }

    bool prepare(bool empty)
    {
        if (!start())
            return false;
        window.resize(m_size);
        const stored::Project project{QStringLiteral("10003"), QStringLiteral("BP")};
        [[maybe_unused]] auto columns = app->preferences().setCloudProjectFields(project, kColumns);
        if (empty) {
            // A filter no row matches: the same requests, an empty list.
            model::FilterData none;
            none.dueThisWeek = true;
            none.dateRangeStart = QDateTime(QDate(1990, 1, 1), QTime(0, 0));
            none.dateRangeEnd = QDateTime(QDate(1990, 1, 2), QTime(0, 0));
            [[maybe_unused]] auto filter = app->preferences().saveCloudIssueListFilterData(none, project);
        }
        return true;
    }

    /// From the tab's start: the first rows' first frame and the last page's (ms); the
    /// longest frame gap while the pages came.
    struct Load
    {
        double firstRows = -1;
        double allRows = -1;
        double longestGap = -1;
        /// The longest frame gap after the first rows' frame: the later pages read and shown.
        double longestLaterGap = -1;
    };
    Load load(bool empty)
    {
        Load result;
        const QVariantMap arguments{{QStringLiteral("project"),
                                     QVariantMap{{QStringLiteral("id"), QStringLiteral("10003")},
                                                 {QStringLiteral("key"), QStringLiteral("BP")},
                                                 {QStringLiteral("name"), QStringLiteral("Business Plans")},
                                                 {QStringLiteral("projectTypeKey"), QStringLiteral("business")}}}};
        const Navigator &navigator = app->navigator();
        const QString name = cloud_issue_list_screens::screenName;
        frames.clear();
        const double begin = now();
        frames.push_back(begin);
        recording = true;
        QQuickItem *tab = show(navigator.screenSource(name), navigator.screenProperties(name, arguments));
        if (!tab)
            return result;
        const QString firstRow = m_size.width() > 600 ? QStringLiteral("cloudIssueRow_0") : QStringLiteral("cloudIssueCard_0");
        // Frames up to the first rows' one hold the tab's making; the later ones, the pages' reading.
        size_t firstRowsFrame = 0;
        if (!empty && spinUntil([&] { return bench::itemNamed(tab, firstRow) != nullptr; }, 300000)) {
            const size_t drawn = frames.size();
            spinUntil([&] { return frames.size() > drawn; }, 5000);
            result.firstRows = frames.back() - begin;
            firstRowsFrame = frames.size() - 1;
        }
        QObject *adapter = nullptr;
        for (QObject *child : tab->findChildren<QObject *>())
            if (child->metaObject()->indexOfProperty("rows") >= 0 && child->property("body").isValid())
                adapter = child;
        const auto rows = [&] {
            QObject *model = adapter ? adapter->property("rows").value<QObject *>() : nullptr;
            return model ? model->property("rows").toInt() : -1;
        };
        const auto idle = [&] { return adapter && !adapter->property("busy").toBool() && adapter->property("kind").toString() == u"Loaded"; };
        if (!spinUntil([&] { return idle() && (empty || rows() >= kRows); }, 600000))
            return result;
        const size_t drawn = frames.size();
        spinUntil([&] { return frames.size() > drawn; }, 5000);
        recording = false;
        result.allRows = frames.back() - begin;
        const std::vector<double> gaps = intervals(frames);
        result.longestGap = gaps.empty() ? -1 : *std::max_element(gaps.begin(), gaps.end());
        if (firstRowsFrame > 0 && firstRowsFrame < gaps.size())
            result.longestLaterGap = *std::max_element(gaps.begin() + long(firstRowsFrame), gaps.end());
        m_rows = rows();
        return result;
    }

    /// Scrolls the shown list to its end in steps of a screen; the time (ms) and longest gap.
    std::pair<double, double> scrollToEnd()
    {
        QQuickItem *list = bench::itemNamed(window.contentItem(), m_size.width() > 600 ? QStringLiteral("cloudIssueTable")
                                                                                 : QStringLiteral("cloudIssueListBody"));
        if (!list)
            return {-1, -1};
        frames.clear();
        const double begin = now();
        frames.push_back(begin);
        recording = true;
        for (int step = 0; step < 100000 && !list->property("atYEnd").toBool(); ++step) {
            // Each step runs inside the event loop, as a flick's does: what it lets go is
            // deleted later by the loop (from outside any loop, deleteLater never comes).
            const double to = list->property("contentY").toDouble() + m_size.height();
            QTimer::singleShot(0, list, [list, to] { list->setProperty("contentY", to); });
            const size_t drawn = frames.size();
            spinUntil([&] { return frames.size() > drawn; }, 5000);
        }
        recording = false;
        const std::vector<double> gaps = intervals(frames);
        return {frames.back() - begin, gaps.empty() ? -1 : *std::max_element(gaps.begin(), gaps.end())};
    }

    int shownRows() const { return m_rows; }
    void replayGets(const QStringList &readingPosts) { site.replayGets(readingPosts); }

private:
    QSize m_size;
    int m_rows = 0;
};

} // namespace

/// The paths of the site's GraphQL reads, replayed with its GETs.
const QStringList kReadingPosts{QStringLiteral("/rest/gira/1/")};

void printLoad(const char *what, const BusinessListBench::Load &load, double idle, bool empty)
{
    std::printf("  %s\n", what);
    std::printf("    first rows' frame:          %8.1f ms\n", load.firstRows);
    std::printf("    last page's frame:          %8.1f ms\n", load.allRows);
    std::printf("    longest gap, pages coming:  %8.1f ms (%.1fx idle; at most 2)\n", load.longestGap, load.longestGap / idle);
    if (!empty)
        std::printf("      after the first rows:     %8.1f ms (%.1fx idle)\n", load.longestLaterGap,
                    load.longestLaterGap / idle);
}

int main(int argc, char **argv)
{
    QTemporaryDir home;
    bench::prepareEnvironment(home);
    QGuiApplication application(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Trelliq"));
    QCoreApplication::setApplicationName(QStringLiteral("trelliq-bench"));
    // One layout per run of the process, so that each peak is its own: "cards", "table",
    // "empty" (the baseline).
    const QString what = argc > 1 ? QString::fromLatin1(argv[1]) : QStringLiteral("cards");
    const bool empty = what == u"empty";
    const QSize size = what == u"table" ? QSize(1280, 800) : QSize(375, 812);
    BusinessListBench bench(size);
    if (!bench.prepare(empty) || !bench.turnSpinner()) {
        std::fprintf(stderr, "the fake site or the spinner did not start\n");
        return 1;
    }
    const double idle = median(bench.idleIntervals(2000));
    // Three loads of the tab: the first warms the app's caches; in the second the site builds
    // every answer on the app's thread, as in the tests, and keeps its bytes; the third gets
    // those bytes again, which times the app alone (a real site builds its answers elsewhere).
    const auto warm = bench.load(empty);
    bench.replayGets(kReadingPosts);
    const auto built = warm.allRows < 0 ? warm : bench.load(empty);
    const auto replayed = built.allRows < 0 ? built : bench.load(empty);
    if (replayed.allRows < 0) {
        std::fprintf(stderr, "the list did not load\n");
        return 1;
    }
    std::printf("business list, BP (Cloud fake), %s, %d rows, %lld columns\n", qPrintable(what), bench.shownRows(),
                static_cast<long long>(kColumns.size()));
    std::printf("  idle median frame interval:   %8.1f ms\n", idle);
    printLoad("the site building its answers:", built, idle, empty);
    printLoad("the answers replayed (the app alone):", replayed, idle, empty);
    std::printf("  resident after the loads:     %8.1f MiB\n", bench::statusMiB("VmRSS"));
    if (!empty) {
        const auto [scrolled, gap] = bench.scrollToEnd();
        std::printf("  resident after scrolling:     %8.1f MiB\n", bench::statusMiB("VmRSS"));
        std::printf("  scrolled to the end:          %8.1f ms\n", scrolled);
        std::printf("  longest gap, scrolling:       %8.1f ms (%.1fx idle; at most 2)\n", gap, gap / idle);
    }
    std::printf("  peak RSS:                     %8.1f MiB\n", bench::statusMiB("VmHWM"));
    return 0;
}
