// The advanced search's builder on the fake Data Center site with long lists (500 projects, 60
// issue types, 300 statuses, 1,000 custom fields with their JQL autocomplete data): from
// GetAllAdvancedSearchData through the five answers on loopback to the loaded form with its rows
// made, against the bare parse of the same five answers in the same run. The load is timed twice:
// with the fake rendering each answer as asked, and with the same bytes replayed, which leaves
// the app's own work. Prints the medians and their ratios.

#include "app/app_components.h"
#include "app/app_services.h"
#include "app/root_view.h"
#include "core/clock/clock.h"
#include "core/injections/component_scope.h"
#include "core/injections/get_it.h"
#include "core_widgets/fields/widgets/field_form_view.h"
#include "network/app_service/api_service.h"
#include "screens/advance_search_screen/advance_search_screen_services.h"
#include "screens/advance_search_screen/bloc/advance_search_bloc.h"
#include "screens/advance_search_screen/view/advanced_search_screen_adapter.h"
#include "theme_manager/theme_manager.h"

#include "support/fake_jira/fake_jira.h"
#include "support/fake_jira/project_seed.h"
#include "support/fake_jira/reference_seed.h"
#include "support/fake_jira/seed_data.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTemporaryDir>

#include <boost/json.hpp>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace json = boost::json;

constexpr int kProjects = 500;
constexpr int kIssueTypes = 60;
constexpr int kStatuses = 300;
constexpr int kFields = 1000;
constexpr int kRuns = 9;
constexpr int kParses = 50;

// The answers the builder loads, in the order it asks for them.
const char *const kPaths[] = {"/rest/api/2/project", "/rest/api/2/issuetype", "/rest/api/2/status", "/rest/api/2/field",
                              "/rest/api/2/jql/autocompletedata"};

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

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

class SearchBench
{
public:
    SearchBench()
    {
        AppServices::registerIn(services, app);
        registerAppComponents(*components, services);
        registerScreenControllers(services, *components);
    }

    ~SearchBench()
    {
        adapter.reset();
        components.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    bool start()
    {
        fake_jira::SeedData &seed = *site.seed();
        fake_jira::ProjectSeed::add(seed, kProjects);
        fake_jira::ReferenceSeed::addIssueTypes(seed, kIssueTypes);
        fake_jira::ReferenceSeed::addStatuses(seed, kStatuses);
        fake_jira::ReferenceSeed::addFields(seed, kFields);
        if (!site.start())
            return false;
        User me;
        me.userId = 1;
        me.baseUrl = site.baseUrl().toString();
        me.username = QStringLiteral("demo");
        me.authenticationType = QStringLiteral("Basic");
        me.authentication = QString::fromLatin1(site.basicAuthorization());
        me.isCloud = false;
        app->session.currentUser = me;
        app->api().resetSharedClient();
        return fetchAnswers();
    }

    /// From GetAllAdvancedSearchData to the loaded form with its rows made: the milliseconds, negative on failure.
    double run()
    {
        AdvanceSearchScreenServices &search = *services.get<AdvanceSearchScreenServices>();
        AdvanceSearchBloc &bloc = search.bloc();
        bool restarted = false;
        const QMetaObject::Connection watch = QObject::connect(&bloc, &BlocBase::stateChanged, [&] {
            if (std::holds_alternative<LoadAdvancedSearchData>(bloc.state()))
                restarted = true;
        });
        QElapsedTimer timer;
        timer.start();
        if (!adapter) {
            adapter = std::make_unique<AdvancedSearchScreenAdapter>(search);
            adapter->start();
        } else {
            adapter->refresh();
        }
        const auto drawn = [&] {
            const auto *loaded = std::get_if<AdvancedSearchDataLoaded>(&bloc.state());
            return restarted && loaded && adapter->form() && adapter->form()->fields().size() >= 6;
        };
        const bool done = spinUntil(drawn);
        const double ms = double(timer.nsecsElapsed()) / 1e6;
        QObject::disconnect(watch);
        if (!done) {
            std::fprintf(stderr, "the form did not load (state %zu)\n", bloc.state().index());
            return -1;
        }
        const auto &data = std::get<AdvancedSearchDataLoaded>(bloc.state()).data;
        if (data.projects.size() < kProjects || data.statuses.size() < kStatuses || !data.autocompleteData) {
            std::fprintf(stderr, "the form lacks the site's lists (%lld projects, %lld statuses)\n",
                         qlonglong(data.projects.size()), qlonglong(data.statuses.size()));
            return -1;
        }
        return ms;
    }

    /// The five answers parsed bare: the milliseconds.
    double parse() const
    {
        QElapsedTimer timer;
        timer.start();
        std::size_t values = 0;
        for (const std::string &answer : answers) {
            const json::value parsed = json::parse(answer);
            values += parsed.is_array() ? parsed.get_array().size() : parsed.get_object().size();
        }
        const double ms = double(timer.nsecsElapsed()) / 1e6;
        return values > 0 ? ms : -1;
    }

    /// From here on the site answers the five requests with the bytes it sent in a first load
    /// (run here): a run then times the app alone, since the fake renders each answer on the app's
    /// own thread while the app waits for it (a real site does that on a machine of its own).
    bool replayAnswers()
    {
        site.replayGets();
        return run() >= 0;
    }

    std::size_t answerBytes() const
    {
        std::size_t bytes = 0;
        for (const std::string &answer : answers)
            bytes += answer.size();
        return bytes;
    }

private:
    // The same answers the builder gets, read once with a plain client.
    bool fetchAnswers()
    {
        QNetworkAccessManager plain;
        for (const char *path : kPaths) {
            QNetworkRequest request(QUrl(site.baseUrl().toString() + QString::fromLatin1(path)));
            request.setRawHeader("Authorization", site.basicAuthorization());
            QNetworkReply *reply = plain.get(request);
            if (!spinUntil([reply] { return reply->isFinished(); }) || reply->error() != QNetworkReply::NoError) {
                std::fprintf(stderr, "%s did not answer\n", path);
                return false;
            }
            answers.push_back(reply->readAll().toStdString());
            reply->deleteLater();
        }
        return true;
    }

    SystemClock clock;
    ThemeManager themeManager;
    QTemporaryDir folder;
    GetIt services;
    std::shared_ptr<AppServices> app = std::make_shared<AppServices>(clock, themeManager,
                                                                     folder.filePath(QStringLiteral("db.sqlite")));
    std::optional<ComponentScope> components{std::in_place};
    fake_jira::FakeJira site{fake_jira::FakeJira::Options{fake_jira::FakeJira::Deployment::DataCenter}};
    std::unique_ptr<AdvancedSearchScreenAdapter> adapter;
    std::vector<std::string> answers;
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
    QGuiApplication application(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Trelliq"));
    QCoreApplication::setApplicationName(QStringLiteral("trelliq-bench"));
    SearchBench bench;
    if (!bench.start()) {
        std::fprintf(stderr, "the fake site did not start\n");
        return 1;
    }
    const auto loads = [&bench](std::vector<double> &into) {
        for (int i = 0; i < kRuns; ++i) {
            const double ms = bench.run();
            if (ms < 0)
                return false;
            into.push_back(ms);
        }
        return true;
    };
    std::vector<double> forms;
    std::vector<double> replayed;
    if (!loads(forms))
        return 1;
    if (!bench.replayAnswers() || !loads(replayed))
        return 1;
    std::vector<double> parses;
    for (int i = 0; i < kParses; ++i) {
        const double ms = bench.parse();
        if (ms < 0)
            return 1;
        parses.push_back(ms);
    }
    const double formMs = median(forms);
    const double replayedMs = median(replayed);
    const double parseMs = median(parses);
    std::printf("advanced search builder: %d projects, %d issue types, %d statuses, %d fields; five answers of %zu bytes\n",
                kProjects, kIssueTypes, kStatuses, kFields, bench.answerBytes());
    std::printf("  load to the loaded form, the fake rendering each answer: %.2f ms (median of %d), %.1fx\n", formMs,
                kRuns, formMs / parseMs);
    std::printf("  load to the loaded form, the answers replayed:          %.2f ms (median of %d)\n", replayedMs, kRuns);
    std::printf("  bare parse of the five answers:                         %.2f ms (median of %d)\n", parseMs, kParses);
    std::printf("  ratio, the app alone: %.1fx (target: at most 5x)\n", replayedMs / parseMs);
    return 0;
}
