// The work-log history offscreen against the fake Data Center site. Time: from the screen's start
// to the first frame that draws the first day of an issue's 2,000 worklogs over 300 days, against
// the bare WorkLog::fromJson of the same worklogs plus the first frame of an issue without
// worklogs, medians of alternating rounds in the same run, the fake's answers replayed (the app
// alone).

#include "screen_bench.h"

#include "app/app_screens.h"
#include "core/navigation/navigator.h"
#include "model/work_log.h"
#include "screens/log_work_history_screen/log_work_history_screens.h"

#include "support/fake_jira/issue_writes.h"
#include "support/fake_jira/seed_data.h"
#include "support/fake_jira/worklog_estimates.h"

#include <boost/json.hpp>

#include <QGuiApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>

#include <cstdio>

namespace {

using bench::median;
using bench::spinUntil;

constexpr int kWorklogs = 2000;
constexpr int kDays = 300;
constexpr int kRounds = 7;
const QString kFull = QStringLiteral("TRL-1");
const QString kEmpty = QStringLiteral("TRL-2");

class HistoryBench : public bench::ScreenBench
{
public:
    HistoryBench()
        : ScreenBench(50)
    {
        registerAppScreens(app->navigator(), app->session);
        app->navigator().setWindowSize(QSizeF(375, 812));
    }

    /// kFull gets kWorklogs worklogs by the demo user, a few a day back from the site's today;
    /// kEmpty none.
    void seedWorklogs()
    {
        boost::json::object &empty = *site.seed()->issue(kEmpty);
        empty["fields"].as_object()["worklog"] = boost::json::object{{"startAt", 0}, {"maxResults", 20}, {"total", 0},
                                                                     {"worklogs", boost::json::array()}};
        boost::json::object &full = *site.seed()->issue(kFull);
        full["fields"].as_object()["worklog"] = empty["fields"].at("worklog");
        const boost::json::object *demo = site.seed()->user(QStringLiteral("demo"));
        fake_jira::IssueWrites writes(*site.seed(), demo ? *demo : boost::json::object(), site.now());
        const fake_jira::WorklogEstimates estimates(site.options().hoursPerDay);
        for (int i = 0; i < kWorklogs; ++i) {
            const QDateTime started = site.now().addDays(-(i % kDays)).addSecs(-60 * (i / kDays));
            const boost::json::object body{{"started", started.toString(u"yyyy-MM-dd'T'HH:mm:ss.zzz+0000").toStdString()},
                                           {"timeSpentSeconds", 900 + 60 * (i % 7)},
                                           {"comment", "Worked on it"}};
            writes.addWorklog(full, body, estimates, {QStringLiteral("leave"), {}, {}, {}}, false);
        }
    }

    /// The worklogs' answer as the site sends it, for the bare read.
    QByteArray worklogsAnswer()
    {
        QNetworkAccessManager network;
        QNetworkRequest request(site.baseUrl().resolved(QUrl(QStringLiteral("/rest/api/2/issue/") + kFull + QStringLiteral("/worklog"))));
        request.setRawHeader("Authorization", site.basicAuthorization());
        std::unique_ptr<QNetworkReply> reply(network.get(request));
        spinUntil([&] { return reply->isFinished(); }, 30000);
        return reply->readAll();
    }

    void replayAnswers() { site.replayGets(); }

    /// From the screen's start to the first frame that draws its first day, or its empty message;
    /// -1 when it fails. Each round starts from a drawn window without the last round's screen.
    double open(const QString &key, bool withWorklogs)
    {
        Navigator &navigator = app->navigator();
        const QString name = log_work_history_screens::screenName;
        screen.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (!settle())
            return -1;
        const auto drawn = [&] {
            QQuickItem *shown = bench::itemNamed(window.contentItem(), withWorklogs ? QStringLiteral("logWorkHistoryHeader_0")
                                                                          : QStringLiteral("logWorkHistoryEmpty"));
            return shown && shown->isVisible();
        };
        double drawnAt = -1;
        // Read as each frame is swapped: a frame drawn in the turn the answer came would be missed between turns.
        const QMetaObject::Connection watch = QObject::connect(&window, &QQuickWindow::frameSwapped, &window, [&] {
            const double at = now();
            if (drawnAt < 0 && drawn())
                drawnAt = at;
        });
        const double begin = now();
        const bool made = show(navigator.screenSource(name), navigator.screenProperties(name, {{QStringLiteral("issueKey"), key}}));
        const bool done = made && spinUntil([&] { return drawnAt >= 0; }, 30000);
        QObject::disconnect(watch);
        return done ? drawnAt - begin : -1;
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
    HistoryBench run;
    run.seedWorklogs();
    if (!run.start())
        return 1;
    const QByteArray answer = run.worklogsAnswer();
    // The warm-up round makes the answers the later rounds get again.
    run.replayAnswers();
    if (run.open(kFull, true) < 0 || run.open(kEmpty, false) < 0) {
        std::fprintf(stderr, "the history did not load\n");
        return 2;
    }
    std::vector<double> full;
    std::vector<double> none;
    std::vector<double> parses;
    for (int round = 0; round < kRounds; ++round) {
        full.push_back(run.open(kFull, true));
        none.push_back(run.open(kEmpty, false));
        QElapsedTimer timer;
        timer.start();
        const model::WorkLog read = model::WorkLog::fromJson(boost::json::parse(answer.toStdString()));
        parses.push_back(double(timer.nsecsElapsed()) / 1e6);
        if (full.back() < 0 || none.back() < 0 || read.worklogs.size() != qsizetype(kWorklogs))
            return 3;
    }
    const double bare = median(parses) + median(none);
    std::printf("work-log history, %d worklogs over %d days, start to the first frame of its first day: %.1f ms; "
                "bare WorkLog::fromJson %.2f ms plus an empty history's first frame %.1f ms: %.2fx (target: at most 2; "
                "medians of %d, the fake's answers replayed)\n",
                kWorklogs, kDays, median(full), median(parses), median(none), median(full) / bare, kRounds);
    return 0;
}
