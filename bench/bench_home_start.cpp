// Home-shell start benchmark: the time from process start to the first frame of
// the home shell for an account that is already signed in (the fake Data Center
// site, served by this process on loopback), offscreen, and the peak memory;
// beside it the minimal Qt Quick window of bench_startup, started the same way.
//
// Without arguments it stores a signed-in account in a fresh home for each run,
// starts the app there as a child process and prints the medians and their
// ratio. A child ("--child shell" or "--child minimal") prints "<monotonic ns at
// the first frame> <peak RSS in KiB>" and exits.

#include "app/app_event.h"
#include "app/account_authentication_type.h"
#include "app/app_accounts.h"
#include "app/app_services.h"
#include "app/flavor_config.h"
#include "app/main_common.h"
#include "core/clock/clock.h"
#include "local_data/secure_store/secure_store.h"
#include "support/fake_jira/fake_jira.h"
#include "theme_manager/theme_manager.h"

#include <QCoroTask>
#include <QCoreApplication>
#include <QEventLoop>
#include <QGuiApplication>
#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <optional>
#include <vector>

namespace {

constexpr int kRuns = 5;
// The child's keychain: the secrets the parent stored, handed over in the environment.
constexpr const char *kSecretsVariable = "TRELLIQ_BENCH_SECRETS";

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

/// There is no keychain offscreen: the secrets live in memory, filled from the
/// parent's store.
class BenchSecrets final : public SecureStore
{
public:
    QCoro::Task<std::optional<QString>> read(QString entry) override
    {
        const auto found = entries.constFind(entry);
        co_return found == entries.cend() ? std::nullopt : std::optional(*found);
    }
    QCoro::Task<> write(QString entry, QString secret) override
    {
        entries.insert(entry, secret);
        co_return;
    }
    QCoro::Task<> remove(QString entry) override
    {
        entries.remove(entry);
        co_return;
    }

    QHash<QString, QString> entries;
};

bool isShown(const QQuickItem *item)
{
    return item->isVisible() && item->width() > 0 && item->height() > 0;
}

QQuickItem *findShown(QQuickItem *from, const QString &name)
{
    for (QQuickItem *child : from->childItems()) {
        if (child->objectName() == name && isShown(child))
            return child;
        if (QQuickItem *found = findShown(child, name))
            return found;
    }
    return nullptr;
}

void report()
{
    std::printf("%lld %ld\n", static_cast<long long>(monotonicNs()), peakRssKiB());
    std::fflush(stdout);
    std::_Exit(0);
}

// Reports the first frame of the first Qt Quick window that shows an item of
// this name (none: the window's first frame) and leaves.
void watchForFrameWith(const QString &name)
{
    auto *poll = new QTimer(QCoreApplication::instance());
    QObject::connect(poll, &QTimer::timeout, poll, [poll, name] {
        for (QWindow *window : QGuiApplication::topLevelWindows()) {
            auto *quick = qobject_cast<QQuickWindow *>(window);
            if (!quick || (!name.isEmpty() && !findShown(quick->contentItem(), name)))
                continue;
            poll->stop();
            QObject::connect(quick, &QQuickWindow::afterFrameEnd, quick, report, Qt::SingleShotConnection);
            quick->update();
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
    watchForFrameWith(QString());
    return app.exec();
}

int runShell(char **argv)
{
    auto secrets = std::make_shared<BenchSecrets>();
    const QJsonObject handed = QJsonDocument::fromJson(qgetenv(kSecretsVariable)).object();
    for (auto entry = handed.begin(); entry != handed.end(); ++entry)
        secrets->entries.insert(entry.key(), entry.value().toString());
    // The shell's own view is named "home"; it shows once the stored account is read.
    static const QString shell = QStringLiteral("home");
    qAddPreRoutine([] { watchForFrameWith(shell); });
    return runApp(1, argv, FlavorConfig{QStringLiteral("trelliq")}, AppServices::LocalStores{nullptr, secrets});
}

template<typename T>
void finish(QCoro::Task<T> task)
{
    QEventLoop loop;
    bool done = false;
    auto run = [](QCoro::Task<T> t, bool &flag, QEventLoop &l) -> QCoro::Task<> {
        co_await std::move(t);
        flag = true;
        l.quit();
    }(std::move(task), done, loop);
    if (!done)
        loop.exec();
}

void useHome(const QProcessEnvironment &env)
{
    for (const char *name : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"})
        qputenv(name, env.value(QString::fromLatin1(name)).toLocal8Bit());
    // The settings' folder is read once per process; each run has its own.
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, env.value(QStringLiteral("XDG_CONFIG_HOME")));
}

// Stores the demo user of the site as the signed-in account of a fresh home, the way
// a password login ends, and gives the secrets the account keeps.
QJsonObject signIn(const fake_jira::FakeJira &site, const QProcessEnvironment &env)
{
    useHome(env);
    SystemClock clock;
    ThemeManager themeManager;
    auto secrets = std::make_shared<BenchSecrets>();
    {
        AppServices app(clock, themeManager, QString(), AppServices::LocalStores{nullptr, secrets});
        AddUserToDatabase login;
        login.baseUrl = site.baseUrl().toString();
        login.username = site.login().username;
        login.authentication = QString::fromLatin1(site.basicAuthorization());
        login.authenticationType = AccountAuthenticationType::Basic;
        login.emailAddress = site.login().email;
        login.displayName = QStringLiteral("Demo User");
        login.key = site.login().username;
        finish(app.accounts().addUserToDatabase(std::move(login)));
    }
    QJsonObject handed;
    for (auto entry = secrets->entries.cbegin(); entry != secrets->entries.cend(); ++entry)
        handed.insert(entry.key(), entry.value());
    return handed;
}

struct Sample
{
    double ms = 0;
    long rssKiB = 0;
};

std::optional<Sample> runChild(const char *self, const char *kind, const fake_jira::FakeJira &site)
{
    QTemporaryDir home;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("HOME"), home.path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    env.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
    env.insert(QStringLiteral("XDG_CACHE_HOME"), home.filePath(QStringLiteral("cache")));
    if (std::strcmp(kind, "shell") == 0) {
        const QJsonObject secrets = signIn(site, env);
        env.insert(QString::fromLatin1(kSecretsVariable), QString::fromUtf8(QJsonDocument(secrets).toJson(QJsonDocument::Compact)));
    }
    QProcess child;
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // The site answers from this loop while the child starts.
    QEventLoop loop;
    QObject::connect(&child, &QProcess::finished, &loop, &QEventLoop::quit);
    QObject::connect(&child, &QProcess::errorOccurred, &loop, &QEventLoop::quit);
    QTimer::singleShot(60000, &loop, &QEventLoop::quit);
    const qint64 started = monotonicNs();
    child.start(QString::fromLocal8Bit(self), {QStringLiteral("--child"), QString::fromLatin1(kind)});
    loop.exec();
    if (child.state() != QProcess::NotRunning) {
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

std::optional<Sample> median(const char *self, const char *kind, const fake_jira::FakeJira &site)
{
    std::vector<Sample> samples;
    for (int i = 0; i < kRuns; ++i) {
        const auto sample = runChild(self, kind, site);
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
        return runShell(argv);
    }

    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // The stores the parent fills are the ones the app's child opens.
    QCoreApplication::setOrganizationName(QStringLiteral("Trelliq"));
    QCoreApplication::setApplicationName(QStringLiteral("trelliq"));
    fake_jira::FakeJira::Options options;
    options.deployment = fake_jira::FakeJira::Deployment::DataCenter;
    fake_jira::FakeJira site(options);
    if (!site.start()) {
        std::fprintf(stderr, "bench_home_start: the fake Jira did not start\n");
        return 1;
    }
    const auto shell = median(argv[0], "shell", site);
    const auto minimal = median(argv[0], "minimal", site);
    if (!shell || !minimal) {
        std::fprintf(stderr, "bench_home_start: a child did not reach its first frame\n");
        return 1;
    }
    std::printf("signed-in start to the home shell's first frame (median of %d, offscreen, fake Data Center site)\n", kRuns);
    std::printf("  trelliq home shell : %8.1f ms  peak %7.1f MiB\n", shell->ms, shell->rssKiB / 1024.0);
    std::printf("  minimal window     : %8.1f ms  peak %7.1f MiB\n", minimal->ms, minimal->rssKiB / 1024.0);
    std::printf("  ratio              : %8.2fx time, %.2fx memory\n", shell->ms / minimal->ms,
                double(shell->rssKiB) / double(minimal->rssKiB));
    return 0;
}
