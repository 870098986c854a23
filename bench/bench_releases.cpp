// The releases tab offscreen against the fake Cloud site. Time: from the tab's start (its
// LoadReleases) to the first frame that draws the cards of a project's 500 versions, against the
// same tab over a project without versions, medians of alternating rounds in the same run, with
// the bare parse of the versions' answer beside them. Smoothness: with a spinner turning over the
// 500 cards, the longest gap between frames while a search is typed into the field, a keystroke
// a frame, against the idle tab's median frame interval. The first-frame figures come twice:
// with the in-process fake building each answer on the app's thread, then with the fake
// replaying its first answers, which times the app alone.

#include "screen_bench.h"

#include "app/app_screens.h"
#include "core/navigation/navigator.h"
#include "screens/releases/releases_screens.h"

#include "support/fake_jira/project_tools.h"
#include "support/fake_jira/seed_data.h"

#include <boost/json.hpp>

#include <QGuiApplication>

#include <algorithm>
#include <cstdio>

namespace {

using bench::intervals;
using bench::median;
using bench::spinUntil;

constexpr int kVersions = 500;
constexpr int kRounds = 5;

class ReleasesBench : public bench::ScreenBench
{
public:
    ReleasesBench()
        : ScreenBench(300, fake_jira::FakeJira::Deployment::Cloud)
    {
        registerAppScreens(app->navigator(), app->session);
        app->navigator().setWindowSize(QSizeF(375, 812));
    }

    /// TRL's versions up to kVersions; OPS keeps none.
    int addVersions()
    {
        fake_jira::ProjectTools &tools = *site.seed()->tools;
        const int held = int(tools.versionsOf(QStringLiteral("10000")).size());
        tools.addVersions(kVersions - held, 10000);
        return int(tools.versionsOf(QStringLiteral("10001")).size());
    }

    /// The versions' answer as the site sends it, for the bare parse.
    QByteArray versionsAnswer()
    {
        return QByteArray::fromStdString(boost::json::serialize(site.seed()->tools->versionsOf(QStringLiteral("10000"))));
    }

    QQuickItem *named(const QString &name) { return bench::itemNamed(window.contentItem(), name); }

    /// From here on the site answers each GET with the bytes it first made for it.
    void replayAnswers() { site.replayGets(); }

    /// From the tab's start to the first frame that draws its list: `cards` versions with the
    /// first card made, or the empty list's message; -1 when it fails. Each round starts from
    /// a drawn window without the last round's tab, whose teardown is not the new tab's time.
    double openTab(const char *id, const char *key, int cards)
    {
        Navigator &navigator = app->navigator();
        const QString name = releases_screens::screenName;
        const QVariantMap arguments{
            {QStringLiteral("project"), QVariantMap{{QStringLiteral("id"), QString::fromLatin1(id)},
                                                    {QStringLiteral("key"), QString::fromLatin1(key)},
                                                    {QStringLiteral("name"), QString::fromLatin1(key)}}},
            {QStringLiteral("isProjectTab"), true}};
        screen.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (!settle())
            return -1;
        // Read as each frame is swapped: a frame drawn in the same turn of the event loop as
        // the answer's arrival would be missed by a check between turns.
        const auto drawsList = [&] {
            QQuickItem *list = named(QStringLiteral("releasesList"));
            if (!list || !list->isVisible() || list->property("count").toInt() != cards)
                return false;
            QQuickItem *shown = bench::itemNamed(list, cards > 0 ? QStringLiteral("versionCard_0") : QStringLiteral("releasesEmpty"));
            return shown && shown->isVisible();
        };
        double drawnAt = -1;
        const QMetaObject::Connection watch = QObject::connect(&window, &QQuickWindow::frameSwapped, &window, [&] {
            const double at = now();
            if (drawnAt < 0 && drawsList())
                drawnAt = at;
        });
        const double begin = now();
        const bool made = show(navigator.screenSource(name), navigator.screenProperties(name, arguments));
        const bool drawn = made && spinUntil([&] { return drawnAt >= 0; }, 30000);
        QObject::disconnect(watch);
        return drawn ? drawnAt - begin : -1;
    }

    /// The longest frame gap (ms) while "V1", a backspace and "2" are typed into the search, each
    /// keystroke once the one before is drawn, then the field emptied.
    double typingGap()
    {
        QQuickItem *field = named(QStringLiteral("releasesSearch"));
        if (!field)
            return -1;
        const QStringList texts{QStringLiteral("V"), QStringLiteral("V1"), QStringLiteral("V"), QStringLiteral("V2"),
                                QStringLiteral("V23"), QString()};
        frames.clear();
        frames.push_back(now());
        recording = true;
        for (const QString &text : texts) {
            field->setProperty("text", text);
            const size_t drawn = frames.size();
            spinUntil([&] { return frames.size() > drawn; }, 5000);
            // A few more frames, so that what the keystroke started is in the figure too.
            spinUntil([&] { return frames.size() > drawn + 3; }, 5000);
        }
        recording = false;
        const std::vector<double> gaps = intervals(frames);
        return gaps.empty() ? -1 : *std::max_element(gaps.begin(), gaps.end());
    }
};

} // namespace

int main(int argc, char **argv)
{
    QTemporaryDir home;
    bench::prepareEnvironment(home);
    QGuiApplication application(argc, argv);
    // The stored board and sprint choices go to a settings file, which needs these names.
    QCoreApplication::setOrganizationName(QStringLiteral("Trelliq"));
    QCoreApplication::setApplicationName(QStringLiteral("trelliq-bench"));
    ReleasesBench run;
    if (run.addVersions() != 0) {
        std::fprintf(stderr, "OPS holds versions\n");
        return 1;
    }
    const QByteArray answer = run.versionsAnswer();
    if (!run.start())
        return 1;

    // Both tabs in alternating rounds: the medians of the full and the empty one, and of the bare parse.
    struct Figures
    {
        double full = -1;
        double none = -1;
        double parse = -1;
    };
    const auto rounds = [&run, &answer]() -> Figures {
        std::vector<double> full;
        std::vector<double> none;
        std::vector<double> parses;
        for (int round = 0; round < kRounds; ++round) {
            const double loaded = run.openTab("10000", "TRL", kVersions);
            const double empty = run.openTab("10001", "OPS", 0);
            if (loaded < 0 || empty < 0) {
                std::fprintf(stderr, "the tab did not load (%.1f, %.1f)\n", loaded, empty);
                return {};
            }
            full.push_back(loaded);
            none.push_back(empty);
            QElapsedTimer timer;
            timer.start();
            if (boost::json::parse(answer.toStdString()).as_array().size() != std::size_t(kVersions))
                return {};
            parses.push_back(double(timer.nsecsElapsed()) / 1e6);
        }
        return {median(full), median(none), median(parses)};
    };
    const auto report = [](const char *how, const Figures &figures) {
        std::printf("releases tab, %d versions, %s, start to the first frame of its cards: %.1f ms; the same tab "
                    "without versions: %.1f ms; %.2fx (target: at most 1.5); bare parse of the versions: %.2f ms "
                    "(medians of %d)\n",
                    kVersions, how, figures.full, figures.none, figures.full / figures.none, figures.parse, kRounds);
    };
    const Figures live = rounds();
    if (live.full < 0)
        return 2;
    report("the fake building its answers", live);
    // The warm-up round makes the answers that the later rounds get again.
    run.replayAnswers();
    if (run.openTab("10000", "TRL", kVersions) < 0 || run.openTab("10001", "OPS", 0) < 0)
        return 2;
    const Figures replayed = rounds();
    if (replayed.full < 0)
        return 2;
    report("the fake's answers replayed", replayed);

    if (run.openTab("10000", "TRL", kVersions) < 0 || !run.turnSpinner() || !run.settle())
        return 4;
    const double idle = median(run.idleIntervals(2000));
    const double gap = run.typingGap();
    if (gap < 0)
        return 5;
    std::printf("typing a search over %d versions: longest frame gap %.1f ms, %.2f times the idle median frame "
                "interval (%.1f ms; target: at most 2)\n",
                kVersions, gap, gap / idle, idle);
    return 0;
}
