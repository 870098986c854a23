// The product-discovery screen offscreen against the fake Cloud site with 1,000 ideas grouped
// into 8 lanes. The load: from the screen's start (`LoadJiraProductDiscovery`) to the first frame
// that draws a lane heading, against the bare parse of the bytes of the same answers, fetched
// once beforehand; medians of rounds in the same run. The frames: the longest gap between frames
// while the lanes are flicked down (phone) and the table is flicked across (tablet), over the
// idle screen's median frame interval.

#include "screen_bench.h"

#include "app/app_screens.h"
#include "core/navigation/navigator.h"
#include "support/fake_jira/discovery_project.h"

#include <boost/json.hpp>

#include <QEventLoop>
#include <QGuiApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QQuickItem>

#include <algorithm>
#include <cstdio>

namespace {

using bench::intervals;
using bench::median;
using bench::spinUntil;
namespace json = boost::json;

constexpr int kIdeas = 1000;
constexpr int kLanes = 8;
constexpr int kRounds = 5;
const QString kRoadmap = QStringLiteral("customfield_10103");

fake_jira::FakeJira::Options discoverySite()
{
    fake_jira::FakeJira::Options options;
    options.deployment = fake_jira::FakeJira::Deployment::Cloud;
    options.ideas = kIdeas;
    return options;
}

class DiscoveryBench : public bench::ScreenBench
{
public:
    DiscoveryBench()
        : ScreenBench(discoverySite())
    {
        registerAppScreens(app->navigator(), app->session);
        laneByRoadmap();
    }

    QQuickItem *find(const QString &name) { return bench::itemNamed(window.contentItem(), name); }

    /// From the screen's start to the first frame that draws a lane; -1 when it fails.
    double load(bool wide)
    {
        screen.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (!settle())
            return -1;
        const QString lane = wide ? QStringLiteral("jpdCell_0_0") : QStringLiteral("jpdLane_0");
        const double start = now();
        if (!show(QUrl(QStringLiteral("qrc:/Trelliq/JiraProductDiscovery/qml/JiraProductDiscoveryScreen.qml")),
                  {{QStringLiteral("projectId"), 10010}, {QStringLiteral("title"), QStringLiteral("Product Ideas")}}))
            return -1;
        double drawnAt = -1;
        const auto wait = QObject::connect(&window, &QQuickWindow::frameSwapped, &window, [&] {
            QQuickItem *heading = drawnAt < 0 ? find(lane) : nullptr;
            if (heading && heading->isVisible())
                drawnAt = now();
        });
        spinUntil([&] { return drawnAt >= 0; }, 60000);
        QObject::disconnect(wait);
        return drawnAt < 0 ? -1 : drawnAt - start;
    }

    /// The bodies of every answer the loads asked for, fetched again as they are, and the
    /// medians of their bare parse (ms).
    double bareParse()
    {
        QNetworkAccessManager network;
        std::vector<QByteArray> bodies;
        QSet<QString> asked;
        // The requests of the loads: the site records the ones made here too.
        const QList<fake_jira::RecordedRequest> loads = site.requests();
        for (const fake_jira::RecordedRequest &request : loads) {
            const QString once = QString::fromLatin1(request.method) + request.path + QString::fromLatin1(request.rawQuery)
                                 + QString::fromUtf8(request.body);
            if (asked.contains(once))
                continue;
            asked.insert(once);
            QUrl url = site.baseUrl();
            url.setPath(request.path);
            url.setQuery(QString::fromLatin1(request.rawQuery));
            QNetworkRequest again(url);
            for (const auto &header : request.headers)
                again.setRawHeader(header.first, header.second);
            QNetworkReply *reply = network.sendCustomRequest(again, request.method, request.body);
            spinUntil([&] { return reply->isFinished(); }, 30000);
            bodies.push_back(reply->readAll());
            reply->deleteLater();
        }
        std::vector<double> times;
        for (int round = 0; round < kRounds; ++round) {
            const double start = now();
            std::size_t parsed = 0;
            for (const QByteArray &body : bodies) {
                boost::system::error_code error;
                const json::value value = json::parse(std::string_view(body.constData(), std::size_t(body.size())), error);
                parsed += value.is_object() ? value.as_object().size() : 0;
            }
            times.push_back(now() - start);
            members += parsed;
        }
        return median(times);
    }

    /// The longest gap between frames while the item's content moves by `step` a frame, `frames` times.
    double flick(const QString &item, const char *position, double step, int count)
    {
        QQuickItem *view = find(item);
        if (!view)
            return -1;
        this->frames.clear();
        recording = true;
        int moved = 0;
        const auto move = QObject::connect(&window, &QQuickWindow::frameSwapped, &window, [&] {
            view->setProperty(position, view->property(position).toDouble() + step);
            ++moved;
        });
        window.update();
        spinUntil([&] { return moved >= count; }, 60000);
        QObject::disconnect(move);
        recording = false;
        const std::vector<double> gaps = intervals(this->frames);
        return gaps.empty() ? -1 : *std::max_element(gaps.begin(), gaps.end());
    }

    /// What the parses read, kept so that they are not left out.
    std::size_t members = 0;

    void resize(QSize size)
    {
        window.resize(size);
        app->navigator().setWindowSize(QSizeF(size));
    }

private:
    /// The first view grouped by its Roadmap, of 7 options and "no value": 8 lanes.
    void laneByRoadmap()
    {
        fake_jira::DiscoveryProject &project = *site.discovery();
        json::array options;
        for (int i = 0; i < kLanes - 1; ++i)
            options.push_back(json::object{{"id", 10210 + i}, {"value", "Quarter " + std::to_string(i + 1)}});
        for (json::value &field : project.fields)
            if (field.as_object().at("key") == json::value(kRoadmap.toStdString()))
                field.as_object()["options"] = options;
        int n = 0;
        for (json::value &idea : project.ideas) {
            json::object &fields = idea.as_object()["fields"].as_object();
            if (n % kLanes == kLanes - 1)
                fields.erase(kRoadmap.toStdString());
            else
                fields[kRoadmap.toStdString()] = json::object{{"id", std::to_string(10210 + n % kLanes)},
                                                              {"value", options.at(std::size_t(n % kLanes)).at("value")}};
            ++n;
        }
        project.viewsets.at(0).at("views").at(0).as_object()["verticalGroupBy"] =
            json::object{{"key", kRoadmap.toStdString()}, {"__typename", "PolarisIdeaField"}};
    }
};

int run()
{
    DiscoveryBench run;
    if (!run.start() || !run.turnSpinner())
        return 1;
    run.resize(QSize(375, 812));
    std::vector<double> loads;
    for (int round = 0; round < kRounds; ++round) {
        loads.push_back(run.load(false));
        if (loads.back() < 0) {
            std::fprintf(stderr, "the lanes were not drawn\n");
            return 1;
        }
    }
    const double parse = run.bareParse();
    const double load = median(loads);
    std::printf("discovery screen, %d ideas in %d lanes, load to the first frame with lanes: %.1f ms against %.1f ms "
                "of bare parse of the same answers: %.1fx (target: at most 8; medians of %d)\n",
                kIdeas, kLanes, load, parse, load / parse, kRounds);

    const double idlePhone = median(run.idleIntervals(1500));
    const double phone = run.flick(QStringLiteral("jpdCards"), "contentY", 40, 240);
    std::printf("  phone, flicking down the lanes: longest frame gap %.1f ms over the idle median %.1f ms: %.2fx "
                "(target: at most 2)\n",
                phone, idlePhone, phone / idlePhone);

    run.resize(QSize(820, 1180));
    if (run.load(true) < 0) {
        std::fprintf(stderr, "the table was not drawn\n");
        return 1;
    }
    const double idleTablet = median(run.idleIntervals(1500));
    const double tablet = run.flick(QStringLiteral("jpdTable"), "contentX", 3, 120);
    std::printf("  tablet, flicking across the table: longest frame gap %.1f ms over the idle median %.1f ms: %.2fx "
                "(target: at most 2)\n",
                tablet, idleTablet, tablet / idleTablet);
    return phone < 0 || tablet < 0;
}

} // namespace

int main(int argc, char **argv)
{
    QTemporaryDir home;
    bench::prepareEnvironment(home);
    // The gateway of Cloud features is the fake site itself.
    qputenv("TRELLIQ_CLOUD_HOST_SUFFIXES", "127.0.0.1");
    QGuiApplication application(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Trelliq"));
    QCoreApplication::setApplicationName(QStringLiteral("trelliq-bench"));
    return run();
}
