// Start-up benchmark: the time from process start to the first frame of the
// root view, offscreen, and the peak memory, for the main brand on a fresh
// home, beside a minimal Qt Quick window started the same way.
//
// Without arguments it runs both kinds several times as child processes and
// prints the medians and their ratio. A child ("--child app" or "--child
// minimal") prints "<monotonic ns at first frame> <peak RSS in KiB>" and exits.

#include "app/flavor_config.h"
#include "app/main_common.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QProcess>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTimer>

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <cstring>
#include <vector>


namespace {

constexpr int kRuns = 5;

qint64 monotonicNs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return qint64(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

long peakRssKiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// Reports the first frame of the first Qt Quick window and leaves.
void watchForFirstFrame()
{
    auto *poll = new QTimer(QCoreApplication::instance());
    QObject::connect(poll, &QTimer::timeout, poll, [poll] {
        for (QWindow *window : QGuiApplication::topLevelWindows()) {
            auto *quick = qobject_cast<QQuickWindow *>(window);
            if (!quick)
                continue;
            poll->stop();
            QObject::connect(quick, &QQuickWindow::afterFrameEnd, quick, [] {
                std::printf("%lld %ld\n", static_cast<long long>(monotonicNs()), peakRssKiB());
                std::fflush(stdout);
                std::_Exit(0);
            }, Qt::SingleShotConnection);
            return;
        }
    });
    poll->start(1);
}

int runMinimal(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    QQmlApplicationEngine engine;
    engine.loadData(R"(import QtQuick
import QtQuick.Controls
ApplicationWindow { width: 400; height: 800; visible: true; Label { anchors.centerIn: parent; text: "Minimal" } })");
    watchForFirstFrame();
    return app.exec();
}

struct Sample
{
    double ms = 0;
    long rssKiB = 0;
};

std::optional<Sample> runChild(const char *self, const char *kind)
{
    QTemporaryDir home;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("HOME"), home.path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    env.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
    env.insert(QStringLiteral("XDG_CACHE_HOME"), home.filePath(QStringLiteral("cache")));
    QProcess child;
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    const qint64 started = monotonicNs();
    child.start(QString::fromLocal8Bit(self), {QStringLiteral("--child"), QString::fromLatin1(kind)});
    if (!child.waitForFinished(30000)) {
        child.kill();
        child.waitForFinished(1000);
        return std::nullopt;
    }
    long long frameNs = 0;
    long rss = 0;
    if (std::sscanf(child.readAllStandardOutput().constData(), "%lld %ld", &frameNs, &rss) != 2)
        return std::nullopt;
    return Sample{double(frameNs - started) / 1e6, rss};
}

std::optional<Sample> median(const char *self, const char *kind)
{
    std::vector<Sample> samples;
    for (int i = 0; i < kRuns; ++i) {
        const auto sample = runChild(self, kind);
        if (!sample)
            return std::nullopt;
        samples.push_back(*sample);
    }
    std::sort(samples.begin(), samples.end(), [](const Sample &a, const Sample &b) { return a.ms < b.ms; });
    Sample result = samples[samples.size() / 2];
    result.rssKiB = std::max_element(samples.begin(), samples.end(), [](const Sample &a, const Sample &b) {
                        return a.rssKiB < b.rssKiB;
                    })->rssKiB;
    return result;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc == 3 && std::strcmp(argv[1], "--child") == 0) {
        if (std::strcmp(argv[2], "minimal") == 0)
            return runMinimal(1, argv);
        // The brand's own start: the first Qt Quick window it shows is the root view.
        qAddPreRoutine(watchForFirstFrame);
        return runApp(1, argv, FlavorConfig{QStringLiteral("trelliq")});
    }

    const auto app = median(argv[0], "app");
    const auto minimal = median(argv[0], "minimal");
    if (!app || !minimal) {
        std::fprintf(stderr, "bench_startup: a child did not reach its first frame\n");
        return 1;
    }
    std::printf("start-up to first frame (median of %d, offscreen, fresh home)\n", kRuns);
    std::printf("  trelliq root view : %8.1f ms  peak %7.1f MiB\n", app->ms, app->rssKiB / 1024.0);
    std::printf("  minimal window    : %8.1f ms  peak %7.1f MiB\n", minimal->ms, minimal->rssKiB / 1024.0);
    std::printf("  ratio             : %8.2fx time, %.2fx memory (target: within 2x)\n", app->ms / minimal->ms,
                double(app->rssKiB) / double(minimal->rssKiB));
    return 0;
}
