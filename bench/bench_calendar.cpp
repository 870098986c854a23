// The calendar tab's month of 1,000 issues on the fake Cloud site over loopback: from the tab's
// start (its GetIssues: the calendar's field configuration, the filter lists and every page of
// the month's and the unscheduled issues' searches) to the tablet's laid-out month (weeks of
// bars, as the view reads them), against the bare parse of the same answers in the same run.
// Prints the medians of alternating rounds and their ratio, with the site building each answer
// and with its bytes replayed.

#include "core/navigation/dialogs.h"
#include "core/navigation/navigator.h"
#include "network/app_service/active_account.h"
#include "network/app_service/api_service.h"
#include "screens/calendar/bloc/calendar_bloc.h"
#include "screens/calendar/calendar_services.h"
#include "screens/calendar/view/calendar_adapter.h"

#include "bench_loop.h"
#include "support/fake_jira/fake_jira.h"
#include "support/manual_clock.h"
#include "support/memory_key_value_store.h"

#include <boost/json.hpp>

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

using bench::median;
using bench::spinUntil;

constexpr int kRounds = 7;

class CalendarBench
{
public:
    explicit CalendarBench(int issues)
        : jira([issues] {
            fake_jira::FakeJira::Options options;
            options.deployment = fake_jira::FakeJira::Deployment::Cloud;
            options.calendarIssues = issues;
            return options;
        }())
    {
    }

    bool start()
    {
        if (!jira.start() || !logDir.isValid())
            return false;
        clock.setNowMs(jira.options().fixedNow.toMSecsSinceEpoch());
        ApiAccount signedIn;
        signedIn.baseUrl = jira.baseUrl().toString();
        signedIn.authenticationType = QStringLiteral("Basic");
        signedIn.authentication = QString::fromLatin1(jira.apiTokenAuthorization());
        signedIn.isCloud = true;
        signedIn.jiraVersion = QStringLiteral("9.4.0");
        account = signedIn;
        ApiServiceSettings settings;
        settings.account = [this] { return account; };
        settings.log = {{}, [this] { return logDir.path(); }, [] { return QStringLiteral("Trelliq"); },
                        std::make_shared<MemoryKeyValueStore>()};
        api = std::make_unique<ApiService>(settings);
        api->resetSharedClient();
        navigator.registerScreen(QStringLiteral("home"), QUrl(QStringLiteral("qrc:/home.qml")));
        navigator.reset(QStringLiteral("home"));
        navigator.setWindowSize(QSizeF(820, 1180));
        services.emplace(CalendarServices{*api, navigator, dialogs, clock,
                                          [] { return QTimeZone(QByteArrayLiteral("Europe/Berlin")); }});
        return true;
    }

    /// One tab from its start to its laid-out month; the bars laid out, or none when it failed.
    std::optional<int> load(double &ms)
    {
        QElapsedTimer timer;
        timer.start();
        auto adapter = std::make_unique<CalendarAdapter>(*services);
        adapter->setProperty("project", QVariantMap{{"id", "10003"}, {"key", "BP"}, {"name", "Business"},
                                                    {"projectTypeKey", "business"}});
        adapter->start();
        const bool loaded = spinUntil([&] {
            const auto *state = std::get_if<calendar::CalendarLoaded>(&adapter->bloc()->state());
            return adapter->bloc()->runningCount() == 0 && state && !state->isLoading;
        });
        if (!loaded) {
            const auto *state = std::get_if<calendar::CalendarLoaded>(&adapter->bloc()->state());
            std::fprintf(stderr, "bench_calendar: a loaded state %d, still loading %d, tasks running %d\n", state != nullptr,
                         state && state->isLoading, adapter->bloc()->runningCount());
        }
        int bars = 0;
        for (const QVariant &week : adapter->weeks())
            bars += int(week.toMap().value(QStringLiteral("bars")).toList().size());
        ms = double(timer.nsecsElapsed()) / 1e6;
        QPointer<QObject> component(adapter->bloc());
        adapter.reset();
        // A closed component is deleted later: outside a running loop, deferred deletes are sent by hand.
        spinUntil([&] {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            return component.isNull();
        });
        if (!loaded)
            return std::nullopt;
        return bars;
    }

    /// The answers of the requests one load made, asked for again as they were sent.
    std::vector<QByteArray> answersOf(const QList<fake_jira::RecordedRequest> &requests)
    {
        QNetworkAccessManager manager;
        std::vector<QByteArray> answers;
        for (const fake_jira::RecordedRequest &sent : requests) {
            QUrl url = jira.url(sent.path);
            url.setQuery(QString::fromLatin1(sent.rawQuery), QUrl::StrictMode);
            QNetworkRequest request(url);
            for (const auto &[name, value] : sent.headers)
                if (name.compare("authorization", Qt::CaseInsensitive) == 0
                    || name.compare("content-type", Qt::CaseInsensitive) == 0)
                    request.setRawHeader(name, value);
            QNetworkReply *reply = manager.sendCustomRequest(request, sent.method, sent.body);
            spinUntil([&] { return reply->isFinished(); });
            answers.push_back(reply->readAll());
            reply->deleteLater();
        }
        return answers;
    }

    fake_jira::FakeJira jira;
    QTemporaryDir logDir;
    std::optional<ApiAccount> account;
    std::unique_ptr<ApiService> api;
    ManualClock clock;
    Navigator navigator{nullptr};
    Dialogs dialogs{[](const QString &, const QString &fallback) { return fallback; }, nullptr};
    std::optional<CalendarServices> services;
};

double bareParse(const std::vector<QByteArray> &answers)
{
    QElapsedTimer timer;
    timer.start();
    std::size_t kept = 0;
    for (const QByteArray &answer : answers) {
        boost::system::error_code error;
        const boost::json::value value =
            boost::json::parse(std::string_view(answer.constData(), std::size_t(answer.size())), error);
        kept += value.is_object() ? value.as_object().size() : 0;
    }
    const double ms = double(timer.nsecsElapsed()) / 1e6;
    return kept ? ms : -1;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    bench::quietLogs();
    QGuiApplication application(argc, argv);
    // The month's issues: 1,000 unless told; "replayed" after it times the app alone only (for a profile).
    const int issues = argc > 1 ? std::max(1, std::atoi(argv[1])) : 1000;
    const bool replayedOnly = argc > 2 && std::string_view(argv[2]) == "replayed";
    CalendarBench bench(issues);
    if (!bench.start()) {
        std::fprintf(stderr, "bench_calendar: the fake site did not start\n");
        return 1;
    }
    // A first load warms the site's and the client's caches and tells which answers a load reads.
    double ms = 0;
    bench.jira.clearRequests();
    const std::optional<int> bars = bench.load(ms);
    if (!bars) {
        std::fprintf(stderr, "bench_calendar: the month did not load\n");
        return 1;
    }
    const QList<fake_jira::RecordedRequest> requests = bench.jira.requests();
    const std::vector<QByteArray> answers = bench.answersOf(requests);
    qint64 bytes = 0;
    for (const QByteArray &answer : answers)
        bytes += answer.size();

    // Rounds of a load and the bare parse, first with the site building each answer on the app's
    // thread (as in the tests), then with those bytes replayed, which times the app alone (a real
    // site builds its answers elsewhere). A load only reads: its POSTs (searches, the GraphQL
    // query) are replayed with its GETs.
    const auto rounds = [&](std::vector<double> &loads, std::vector<double> &parses) {
        for (int round = 0; round < kRounds; ++round) {
            double one = 0;
            if (!bench.load(one)) {
                std::fprintf(stderr, "bench_calendar: round %d did not load\n", round);
                return false;
            }
            loads.push_back(one);
            const double parse = bareParse(answers);
            if (parse < 0) {
                std::fprintf(stderr, "bench_calendar: an answer did not parse\n");
                return false;
            }
            parses.push_back(parse);
        }
        return true;
    };
    std::vector<double> builtLoads;
    std::vector<double> builtParses;
    if (!replayedOnly && !rounds(builtLoads, builtParses))
        return 1;
    QStringList readingPosts;
    for (const fake_jira::RecordedRequest &sent : requests)
        if (sent.method == "POST" && !readingPosts.contains(sent.path))
            readingPosts.append(sent.path);
    bench.jira.replayGets(readingPosts);
    // This load keeps the bytes the later ones get.
    if (!bench.load(ms)) {
        std::fprintf(stderr, "bench_calendar: the month did not load\n");
        return 1;
    }
    std::vector<double> replayedLoads;
    std::vector<double> replayedParses;
    if (!rounds(replayedLoads, replayedParses))
        return 1;
    std::printf("bench_calendar: %d issues, %lld requests (%.1f MB of answers), %d bars laid out\n", issues,
                static_cast<long long>(requests.size()), double(bytes) / 1e6, *bars);
    const auto report = [](const char *what, const std::vector<double> &loads, const std::vector<double> &parses) {
        const double load = median(loads);
        const double parse = median(parses);
        std::printf("  %s: start to laid-out month %.1f ms, bare parse of the same answers %.2f ms: %.2fx\n", what, load,
                    parse, load / parse);
    };
    if (!replayedOnly)
        report("the site building its answers", builtLoads, builtParses);
    report("the answers replayed (the app alone; target at most 3x)", replayedLoads, replayedParses);
    return 0;
}
