// Browsing Assets offscreen against the fake Cloud site. Paging: the objects list of a type of
// 5,000 objects scrolled to its end page by page; the peak resident size over that of the same
// screen on an empty type, and the longest gap between frames while the pages arrive (a spinner
// keeps frames coming) over the idle screen's median frame interval. The tree: the object type
// list of a schema of 1,000 types from its start to the first frame of its rows, against a
// schema of 10 types, medians of rounds in the same run.

#include "screen_bench.h"

#include "app/app_screens.h"
#include "core/navigation/navigator.h"

#include <boost/json.hpp>

#include <QGuiApplication>
#include <QQuickItem>

#include <algorithm>
#include <cstdio>

namespace {

using bench::intervals;
using bench::median;
using bench::spinUntil;

constexpr int kObjects = 5000;
constexpr int kRounds = 5;
/// The schema's own types besides the further ones the fake adds.
constexpr int kSeededTypes = 6;

const QString kWorkspace = QStringLiteral("a1b2c3");
const QString kSchema = QStringLiteral(R"({"id":"3","name":"IT Assets"})");

QString typeOf(const char *id, const char *name)
{
    return QStringLiteral(R"({"id":"%1","name":"%2","objectSchemaId":"3"})").arg(QLatin1String(id), QLatin1String(name));
}

fake_jira::FakeJira::Options assetsSite(int objects, int furtherTypes)
{
    fake_jira::FakeJira::Options options;
    options.deployment = fake_jira::FakeJira::Deployment::Cloud;
    options.assetsObjects = objects;
    options.assetsTypes = furtherTypes;
    return options;
}

class AssetsBench : public bench::ScreenBench
{
public:
    AssetsBench(int objects, int furtherTypes)
        : ScreenBench(assetsSite(objects, furtherTypes))
    {
        registerAppScreens(app->navigator(), app->session);
        app->navigator().setWindowSize(QSizeF(375, 812));
    }

    QQuickItem *find(const QString &name) { return bench::itemNamed(window.contentItem(), name); }

    QQuickItem *showObjects(const char *typeId, const char *typeName)
    {
        return show(QUrl(QStringLiteral("qrc:/Trelliq/AssetManagement/objects_list_screen/qml/ObjectsListScreen.qml")),
                    {{QStringLiteral("workspaceId"), kWorkspace},
                     {QStringLiteral("schema"), kSchema},
                     {QStringLiteral("objectType"), typeOf(typeId, typeName)}});
    }

    /// The objects list scrolled to its end until `count` rows are there; the frames meanwhile
    /// are recorded. False when the rows stop coming.
    bool pageToEnd(int count)
    {
        auto *list = qobject_cast<QQuickItem *>(find(QStringLiteral("objectsRows")));
        if (!list)
            return false;
        frames.clear();
        recording = true;
        const bool ended = spinUntil(
            [&] {
                const double end = list->property("contentHeight").toDouble() - list->height();
                if (list->property("contentY").toDouble() < end)
                    list->setProperty("contentY", end);
                return list->property("count").toInt() >= count && !shown(QStringLiteral("objectsMore"));
            },
            120000);
        recording = false;
        return ended;
    }

    /// The longest gap between the frames of the last paging.
    double longestGap() const
    {
        const std::vector<double> gaps = intervals(frames);
        return gaps.empty() ? 0 : *std::max_element(gaps.begin(), gaps.end());
    }

    bool shown(const QString &name)
    {
        QQuickItem *item = find(name);
        return item && item->isVisible();
    }

    /// From the type list's start to the first frame that draws its first row; -1 when it fails.
    double openTree()
    {
        screen.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (!settle())
            return -1;
        const double start = now();
        if (!show(QUrl(QStringLiteral("qrc:/Trelliq/AssetManagement/objecttypes_list_screen/qml/ObjecttypesListScreen.qml")),
                  {{QStringLiteral("workspaceId"), kWorkspace}, {QStringLiteral("schema"), kSchema}}))
            return -1;
        double drawnAt = -1;
        const auto wait = QObject::connect(&window, &QQuickWindow::frameSwapped, &window, [&] {
            if (drawnAt < 0 && shown(QStringLiteral("typesTree")) && find(QStringLiteral("typeRow_0")))
                drawnAt = now();
        });
        spinUntil([&] { return drawnAt >= 0; }, 30000);
        QObject::disconnect(wait);
        return drawnAt < 0 ? -1 : drawnAt - start;
    }
};

/// The empty type's screen, then the 5,000 objects paged to their end, in one process: the
/// peak resident sizes (MiB) after each, and the frame figures of the paging.
int paging()
{
    AssetsBench run(kObjects, 0);
    if (!run.start() || !run.turnSpinner())
        return 1;
    if (!run.showObjects("26", "Empty") || !spinUntil([&] { return run.shown(QStringLiteral("objectsEmpty")); }))
        return 1;
    run.settle();
    const double emptyPeak = bench::statusMiB("VmHWM");
    const std::vector<double> idle = run.idleIntervals(1500);
    if (!run.showObjects("23", "Laptop") || !spinUntil([&] { return run.shown(QStringLiteral("objectsRows")); })) {
        std::fprintf(stderr, "the laptops did not load\n");
        return 1;
    }
    if (!run.pageToEnd(kObjects)) {
        std::fprintf(stderr, "the pages stopped before %d rows\n", kObjects);
        return 1;
    }
    const double longest = run.longestGap();
    const double peak = bench::statusMiB("VmHWM");
    std::printf("objects list, %d objects paged to the end: peak RSS %.1f MiB over %.1f MiB on an empty type (+%.1f MiB)\n",
                kObjects, peak, emptyPeak, peak - emptyPeak);
    std::printf("  longest frame gap while pages arrive %.1f ms over the idle median %.1f ms: %.2fx (target: at most 2)\n",
                longest, median(idle), longest / median(idle));
    return 0;
}

/// Medians of the tree's first frame over rounds on a site of that many types.
double treeTime(int types)
{
    AssetsBench run(0, types - kSeededTypes);
    if (!run.start())
        return -1;
    std::vector<double> times;
    for (int round = 0; round < kRounds; ++round) {
        times.push_back(run.openTree());
        if (times.back() < 0)
            return -1;
    }
    return median(times);
}

/// The 1,000-type tree against the 10-type one.
int tree()
{
    const double small = treeTime(10);
    const double large = treeTime(1000);
    if (small < 0 || large < 0) {
        std::fprintf(stderr, "a tree did not draw\n");
        return 1;
    }
    std::printf("object type tree, 1,000 types to the first frame of its rows: %.1f ms against %.1f ms for 10 types: "
                "%.2fx (target: at most 2; medians of %d)\n",
                large, small, large / small, kRounds);
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    QTemporaryDir home;
    bench::prepareEnvironment(home);
    QGuiApplication application(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Trelliq"));
    QCoreApplication::setApplicationName(QStringLiteral("trelliq-bench"));
    if (const int failed = paging())
        return failed;
    return tree();
}
