// The issue list screen offscreen against the fake Data Center site with 1,000
// issues. Memory: the peak resident size once the list is paged to its end,
// against the same app showing an empty list. Smoothness: with a spinner
// turning over the list, the longest gap between frames while a search answer
// of 100 busy issues (bench::searchAnswer(100), about 1.7 MB) is read into the
// list, against the idle list's median frame interval in the same run.

#include "app/app_components.h"
#include "app/app_services.h"
#include "app/root_view.h"
#include "core/clock/clock.h"
#include "core/injections/component_scope.h"
#include "core/injections/engine_scope.h"
#include "core/injections/get_it.h"
#include "network/app_service/api_service.h"
#include "theme_manager/theme_manager.h"

#include "search_answer.h"
#include "support/fake_jira/fake_jira.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

namespace {

constexpr int kIssues = 1000;
constexpr int kAnswerIssues = 100;

bool spinUntil(const std::function<bool()> &done, int ms = 120000)
{
    const QDeadlineTimer deadline(ms);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

/// The process's peak resident size so far, in kB (VmHWM).
long peakResidentKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    return -1;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

class ListBench
{
public:
    ListBench()
    {
        AppServices::registerIn(services, app);
        registerAppComponents(*components, services);
        registerScreenControllers(services, *components);
        attachScope(engine, services);
        engine.addImportPath(QStringLiteral("qrc:/"));
        QObject::connect(&window, &QQuickWindow::frameSwapped, &window, [this] {
            if (recording)
                frames.push_back(double(clock.nsecsElapsed()) / 1e6);
        });
        clock.start();
    }

    ~ListBench()
    {
        screen.reset();
        spinner.reset();
        components.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    /// The fake site's address: the answers read into the list point their pictures there.
    std::string siteUrl() const { return site.baseUrl().toString().toStdString(); }

    bool start()
    {
        if (!site.start())
            return false;
        User me;
        me.userId = 1;
        me.baseUrl = site.baseUrl().toString();
        me.username = site.login().username;
        me.authenticationType = QStringLiteral("Basic");
        me.authentication = QString::fromLatin1(site.basicAuthorization());
        me.jiraVersion = QStringLiteral("9.4.0");
        app->session.currentUser = me;
        app->api().resetSharedClient();
        window.resize(375, 812);
        window.show();
        return spinUntil([&] { return window.isExposed(); }, 10000);
    }

    /// Shows the list of the JQL in place of the one before; false when it never loaded.
    bool open(const QString &jql)
    {
        screen.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/Trelliq/IssuesListScreen/view/qml/IssueListScreen.qml")));
        screen.reset(component.createWithInitialProperties(
            {{QStringLiteral("jql"), jql}, {QStringLiteral("title"), QStringLiteral("assignedToMe")}}));
        auto *item = qobject_cast<QQuickItem *>(screen.get());
        if (!item) {
            std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
            return false;
        }
        item->setParentItem(window.contentItem());
        item->setSize(window.size());
        list = nullptr;
        cards = nullptr;
        for (QObject *child : screen->findChildren<QObject *>()) {
            if (child->property("kind").isValid() && child->property("cards").isValid())
                list = child;
            if (child->objectName() == QLatin1String("issueListView"))
                cards = qobject_cast<QQuickItem *>(child);
        }
        return list && cards && spinUntil([&] { return kind() == QLatin1String("IssuesLoaded"); }) && settle();
    }

    /// Scrolls to the end until the list shows `issues` rows and no loading row after
    /// them; the number of rows shown, -1 when a page never came.
    int pageToTheEnd(int issues)
    {
        while (cardCount() != issues) {
            const int before = cardCount();
            QMetaObject::invokeMethod(cards, "positionViewAtEnd");
            if (!spinUntil([&] { return cardCount() != before; }, 30000))
                return -1;
        }
        settle();
        return cardCount();
    }

    /// A spinner over the list, so that frames keep coming while nothing else moves.
    bool turnSpinner()
    {
        QQmlComponent component(&engine);
        component.setData("import QtQuick\n"
                          "Rectangle { width: 24; height: 24; color: 'steelblue'\n"
                          "  NumberAnimation on rotation { from: 0; to: 360; duration: 1000; loops: Animation.Infinite } }",
                          QUrl());
        spinner.reset(component.create());
        auto *item = qobject_cast<QQuickItem *>(spinner.get());
        if (!item)
            return false;
        item->setParentItem(window.contentItem());
        item->setZ(10);
        return true;
    }

    /// The frame intervals (ms) over `ms` of the idle list.
    std::vector<double> idleIntervals(int ms)
    {
        frames.clear();
        recording = true;
        const QDeadlineTimer until(ms);
        spinUntil([&] { return until.hasExpired(); }, ms + 1000);
        recording = false;
        return intervals(frames);
    }

    /// Searches once, answered with `answer`; the longest frame gap (ms) from the search
    /// request to the first frames showing its issues; negative on failure.
    double longestGapWhileReading(const QByteArray &answer, int issues)
    {
        site.addFault("POST", QStringLiteral("/rest/api/2/search"),
                      fake_jira::Fault::answer(fake_jira::FakeResponse::json(answer)).times(1));
        const qsizetype searches = site.requests().size();
        QMetaObject::invokeMethod(list, "searchChanged", Q_ARG(QString, QStringLiteral("bench")));
        // The search goes out after the list's own pause for typing; the frames count from there.
        if (!spinUntil([&] { return site.requests().size() > searches; }))
            return -1;
        frames.clear();
        frames.push_back(double(clock.nsecsElapsed()) / 1e6);
        recording = true;
        const bool shown = spinUntil([&] {
            return kind() == QLatin1String("IssuesLoaded") && cardCount() == issues;
        });
        // A few frames more: the one that draws the new cards ends the last gap.
        const size_t drawn = frames.size();
        spinUntil([&] { return frames.size() >= drawn + 3; }, 5000);
        recording = false;
        if (!shown)
            return -1;
        const std::vector<double> gaps = intervals(frames);
        return gaps.empty() ? -1 : *std::max_element(gaps.begin(), gaps.end());
    }

private:
    static std::vector<double> intervals(const std::vector<double> &times)
    {
        std::vector<double> gaps;
        for (size_t i = 1; i < times.size(); ++i)
            gaps.push_back(times[i] - times[i - 1]);
        return gaps;
    }

    /// Lets the list draw what it holds.
    bool settle()
    {
        bool drawn = false;
        QObject::connect(&window, &QQuickWindow::frameSwapped, &window, [&drawn] { drawn = true; }, Qt::SingleShotConnection);
        window.update();
        return spinUntil([&] { return drawn; }, 10000);
    }

    QString kind() const { return list->property("kind").toString(); }
    QVariantMap data() const { return list->property("data").toMap(); }
    int cardCount() const { return cards->property("count").toInt(); }

    SystemClock systemClock;
    ThemeManager themeManager;
    QTemporaryDir folder;
    GetIt services;
    std::shared_ptr<AppServices> app = std::make_shared<AppServices>(systemClock, themeManager,
                                                                     folder.filePath(QStringLiteral("db.sqlite")));
    std::optional<ComponentScope> components{std::in_place};
    QQmlEngine engine;
    QQuickWindow window;
    fake_jira::FakeJira site{[] {
        fake_jira::FakeJira::Options options;
        options.deployment = fake_jira::FakeJira::Deployment::DataCenter;
        options.issues = kIssues;
        return options;
    }()};
    std::unique_ptr<QObject> screen;
    std::unique_ptr<QObject> spinner;
    QObject *list = nullptr;
    QQuickItem *cards = nullptr;
    QElapsedTimer clock;
    bool recording = false;
    std::vector<double> frames;
};

} // namespace

int main(int argc, char **argv)
{
    // Settings and files of this run stay in a folder of its own.
    QTemporaryDir home;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", home.filePath(QStringLiteral("config")).toLocal8Bit());
    qputenv("XDG_DATA_HOME", home.filePath(QStringLiteral("data")).toLocal8Bit());
    qputenv("XDG_CACHE_HOME", home.filePath(QStringLiteral("cache")).toLocal8Bit());
    // The request log of every picture the cards ask for would drown the figures.
    qputenv("QT_LOGGING_RULES", "*.debug=false;*.info=false");
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    QGuiApplication application(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Trelliq"));
    QCoreApplication::setApplicationName(QStringLiteral("trelliq-bench"));
    ListBench bench;
    if (!bench.start()) {
        std::fprintf(stderr, "the fake site did not start\n");
        return 1;
    }
    // A text no issue holds: the same app, the same screen, no cards.
    if (!bench.open(QStringLiteral("text ~ \"no-issue-holds-this-text\""))) {
        std::fprintf(stderr, "the empty list did not load\n");
        return 1;
    }
    const long emptyKb = peakResidentKb();
    if (!bench.open(QStringLiteral("ORDER BY key"))) {
        std::fprintf(stderr, "the list did not load\n");
        return 1;
    }
    const int shown = bench.pageToTheEnd(kIssues);
    const long fullKb = peakResidentKb();
    if (shown != kIssues) {
        std::fprintf(stderr, "paged to %d issues, not %d\n", shown, kIssues);
        return 1;
    }
    if (!bench.turnSpinner()) {
        std::fprintf(stderr, "the spinner did not load\n");
        return 1;
    }
    const double idle = median(bench.idleIntervals(2000));
    const QByteArray answer = QByteArray::fromStdString(bench::searchAnswer(kAnswerIssues, 150, bench.siteUrl()));
    const double gap = bench.longestGapWhileReading(answer, kAnswerIssues);
    if (idle <= 0 || gap < 0) {
        std::fprintf(stderr, "no frames to measure (idle %.1f ms, gap %.1f ms)\n", idle, gap);
        return 1;
    }
    std::printf("issue list, %d issues paged to the end (Data Center fake)\n", kIssues);
    std::printf("  peak RSS, empty list:        %8ld kB\n", emptyKb);
    std::printf("  peak RSS, %d issues:       %8ld kB\n", kIssues, fullKb);
    std::printf("  over the empty list:         %8ld kB\n", fullKb - emptyKb);
    std::printf("search answer of %d issues (%.1f MB) read into the list\n", kAnswerIssues, answer.size() / 1e6);
    std::printf("  idle median frame interval:  %8.1f ms\n", idle);
    std::printf("  longest frame gap:           %8.1f ms\n", gap);
    std::printf("  ratio gap / idle:            %8.1f (at most 2)\n", gap / idle);
    return 0;
}
