// The create component taking a form of 150 fields from the fake Data Center 9 site on loopback:
// from the form's start (server version, projects, their groups) through the create metadata and
// the quick-create field order (an edit HTML description per field) to its loaded state, with the
// screen's adapter reading every description, against the bare parse of the same two answers in
// the same run. The fake site serves from a thread of its own, as a real site serves from a machine
// of its own: making and writing its answers is not the app's time. Prints the medians and their
// ratio, beside bench_fields_form's builder alone, both with the fake building each answer and with
// its answers replayed; then the same for a screen of 10,002 fields, with the longest turn of the
// event loop while it loads.

#include "app/app_components.h"
#include "app/app_services.h"
#include "app/root_view.h"
#include "core/clock/clock.h"
#include "core/injections/component_scope.h"
#include "core/injections/get_it.h"
#include "local_data/preferences/shared_preference_wrapper.h"
#include "core_widgets/fields/widgets/field_form_view.h"
#include "network/app_service/api_service.h"
#include "screens/create_screen/bloc/create_screen_bloc.h"
#include "screens/create_screen/create_screen_services.h"
#include "screens/create_screen/widgets/create_screen_adapter.h"
#include "theme_manager/theme_manager.h"

#include "support/fake_jira/create_routes.h"
#include "support/fake_jira/fake_jira.h"
#include "support/fake_jira/seed_data.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <boost/json.hpp>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace json = boost::json;

constexpr int kFields = 150;
// A screen far beyond any real one: the form must still build without freezing the window.
constexpr int kHugeFields = 10002;
constexpr int kRuns = 15;
constexpr int kHugeRuns = 3;
constexpr int kParses = 200;

// The kinds a busy Jira screen mixes: selects with options, users, multi-selects, texts and dates.
json::object createField(int n)
{
    static const char *customs[] = {"select", "multiselect", "userpicker", "textfield", "datepicker",
                                    "float", "labels", "multiuserpicker", "textarea", "datetime"};
    const std::string id = "customfield_" + std::to_string(10000 + n);
    const std::string custom = std::string("com.atlassian.jira.plugin.system.customfieldtypes:") + customs[n % 10];
    json::array options;
    for (int o = 0; o < 12; ++o)
        options.push_back({{"self", "https://jira.example.com/rest/api/2/customFieldOption/" + std::to_string(n * 100 + o)},
                           {"value", "Option " + std::to_string(o)},
                           {"id", std::to_string(n * 100 + o)}});
    return {{"required", false},
            {"schema", {{"type", "option"}, {"custom", custom}, {"customId", 10000 + n}}},
            {"name", "Field " + std::to_string(n)},
            {"key", id},
            {"fieldId", id},
            {"hasDefaultValue", false},
            {"operations", {"set"}},
            {"allowedValues", std::move(options)}};
}

// The v9 create metadata of one issue type: the summary and `count - 1` custom fields.
const std::string &createMeta(int count)
{
    static std::map<int, std::string> texts;
    std::string &text = texts[count];
    if (text.empty()) {
        json::array values{json::parse(R"({"required":true,"schema":{"type":"string","system":"summary"},
            "name":"Summary","key":"summary","fieldId":"summary","hasDefaultValue":false,"operations":["set"]})")};
        for (int n = 1; n < count; ++n)
            values.push_back(createField(n));
        text = json::serialize(json::object{{"maxResults", count}, {"startAt", 0}, {"total", count},
                                            {"isLast", true}, {"values", std::move(values)}});
    }
    return text;
}

// The quick-create order of the same fields, each with its description in its edit HTML.
const std::string &fieldOrder(int count)
{
    static std::map<int, std::string> texts;
    std::string &text = texts[count];
    if (text.empty()) {
        json::array fields;
        json::array listed;
        for (int n = 0; n < count; ++n) {
            const std::string id = n == 0 ? std::string("summary") : "customfield_" + std::to_string(10000 + n);
            const std::string html = "<div class=\"field-group\"><label for=\"" + id + "\">Field " + std::to_string(n)
                                     + "</label><select id=\"" + id + "\"></select><div class=\"description\"><p>What "
                                     + "field " + std::to_string(n) + " holds &amp; who sets it</p></div></div>";
            fields.push_back({{"id", id}, {"label", "Field " + std::to_string(n)}, {"required", n == 0},
                              {"editHtml", html}, {"tab", {{"label", "Field Tab"}}}});
            listed.push_back(json::object{{"id", id}});
        }
        text = json::serialize(json::object{{"fields", std::move(fields)},
                                            {"sortedTabs", json::array{{{"label", "Field Tab"}, {"fields", listed}}}},
                                            {"userPreferences", {{"useQuickForm", true}}}});
    }
    return text;
}

// The quick-create form without a project: the given project in one group.
std::string projectGroups(const std::string &projectId)
{
        const QString suggestions = QString::fromStdString(json::serialize(json::array{
            {{"label", "All Projects"}, {"items", json::array{{{"value", projectId}, {"label", "Project"}}}}}}));
        const QString html = QStringLiteral("<div class=\"field-group\"><label for=\"project-field\">Project</label>"
                                            "<div id=\"project-options\" data-suggestions=\"%1\"></div></div>")
                                 .arg(suggestions.toHtmlEscaped());
        return json::serialize(json::object{
            {"fields", json::array{{{"id", "project"}, {"label", "Project"}, {"editHtml", html.toStdString()}}}}});
}

// One pass of the event loop between checks: given a time, each pass would run that long while
// any event is pending (the turn timer always is), and the form would be seen done only then.
bool spinUntil(const std::function<bool()> &done, int ms = 60000)
{
    const QDeadlineTimer deadline(ms);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
    return true;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// What one form load took, and the longest turn of the event loop meanwhile.
struct FormRun
{
    double ms = -1;
    double longestTurnMs = 0;
};

class CreateBench
{
public:
    explicit CreateBench(int fields)
        : m_fields(fields)
    {
        AppServices::registerIn(services, app);
        registerAppComponents(*components, services);
        registerScreenControllers(services, *components);
    }

    ~CreateBench()
    {
        adapter.reset();
        components.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The site comes back to this thread to be freed with its sockets.
        if (server.isRunning()) {
            QThread *here = QThread::currentThread();
            QMetaObject::invokeMethod(site.get(), [this, here] { site->moveToThread(here); },
                                      Qt::BlockingQueuedConnection);
        }
        site.reset();
        server.quit();
        server.wait();
    }

    bool start()
    {
        fake_jira::CreateRoutes::install(*site);
        fake_jira::CreateRoutes::setServerVersion(*site, {9, 4, 0});
        // The store's first project (by its key, as the openers name it) and its first issue type.
        const json::object &project = site->seed()->projects.at(0).as_object();
        projectKey = QString::fromUtf8(project.at("key").as_string().c_str());
        issueTypeName = QString::fromUtf8(project.at("issueTypes").as_array().at(0).at("name").as_string().c_str());
        const std::string groups = projectGroups(std::string(project.at("id").as_string()));
        // The answers are made once, before the runs.
        const QByteArray meta = QByteArray::fromStdString(createMeta(m_fields));
        const QByteArray order = QByteArray::fromStdString(fieldOrder(m_fields));
        site->route("GET", QStringLiteral("/rest/api/2/issue/createmeta/{project}/issuetypes/{type}"),
                    [meta](const fake_jira::RecordedRequest &, const fake_jira::RouteParams &) {
                        return fake_jira::FakeResponse::json(meta);
                    });
        site->route("GET", QStringLiteral("/secure/QuickCreateIssue!default.jspa"),
                    [groups, order](const fake_jira::RecordedRequest &request, const fake_jira::RouteParams &) {
                        return fake_jira::FakeResponse::json(request.hasQueryItem(QStringLiteral("pid"))
                                                                 ? order
                                                                 : QByteArray::fromStdString(groups));
                    });
        // Set up here, then served from its thread: from now on only that thread touches it.
        site->moveToThread(&server);
        server.start();
        bool listening = false;
        QMetaObject::invokeMethod(site.get(), [this, &listening] { listening = site->start(); },
                                  Qt::BlockingQueuedConnection);
        if (!listening)
            return false;
        User me;
        me.userId = 1;
        me.baseUrl = site->baseUrl().toString();
        me.username = QStringLiteral("demo");
        me.authenticationType = QStringLiteral("Basic");
        me.authentication = QString::fromLatin1(site->basicAuthorization());
        me.isCloud = false;
        app->session.currentUser = me;
        app->api().resetSharedClient();
        // The app-wide form starts from the recent project and type, as when Create is opened again.
        QCoro::waitFor(app->preferences().setRecentProject(projectKey));
        QCoro::waitFor(app->preferences().setRecentIssueType(issueTypeName));
        return true;
    }

    /// From the form's start to its loaded state with every description read and every row made: the
    /// milliseconds (negative on failure) and the longest turn of the event loop.
    FormRun run()
    {
        CreateScreenServices &create = *services.get<CreateScreenServices>();
        CreateScreenBloc &bloc = create.bloc();
        if (!adapter) {
            // The screen's adapter starts a form whenever the component is back at its start.
            adapter = std::make_unique<CreateScreenAdapter>(create);
        }
        // The earlier run's form is still loaded until the reset reaches the component.
        bool restarted = !started;
        const QMetaObject::Connection watch = QObject::connect(&bloc, &BlocBase::stateChanged, [&] {
            if (!std::holds_alternative<CreateScreenLoaded>(bloc.state()))
                restarted = true;
        });
        const auto loaded = [&] {
            const auto *state = std::get_if<CreateScreenLoaded>(&bloc.state());
            return restarted && state && state->fieldsSection.size() == std::size_t(m_fields) && !bloc.showStackLoader();
        };
        QElapsedTimer timer;
        qint64 lastTurn = 0;
        qint64 longestTurn = 0;
        QTimer turns;
        turns.setInterval(0);
        QObject::connect(&turns, &QTimer::timeout, [&] {
            const qint64 now = timer.nsecsElapsed();
            longestTurn = std::max(longestTurn, now - lastTurn);
            lastTurn = now;
        });
        turns.start();
        timer.start();
        if (started)
            bloc.add(InitCall{});
        else
            adapter->start();
        started = true;
        // Loaded, and every page's rows made: a long form gets them a slice a turn.
        const auto drawn = [&] {
            if (!loaded() || adapter->pages().isEmpty())
                return false;
            std::size_t rows = 0;
            for (const QVariant &page : adapter->pages())
                rows += std::size_t(qobject_cast<FieldFormView *>(page.value<QObject *>())->fields().size());
            return rows >= std::size_t(m_fields);
        };
        const bool done = spinUntil(drawn);
        QObject::disconnect(watch);
        turns.stop();
        if (!done || adapter->pages().isEmpty()) {
            const auto *state = std::get_if<CreateScreenLoaded>(&bloc.state());
            std::fprintf(stderr, "the form did not load its %d fields (state %zu, loaded %d, pages %lld)\n", m_fields,
                         bloc.state().index(), state ? int(state->fieldsSection.size()) : -1,
                         qlonglong(adapter->pages().size()));
            return {};
        }
        const double ms = double(timer.nsecsElapsed()) / 1e6;
        const auto &fields = std::get<CreateScreenLoaded>(bloc.state()).fieldsSection;
        const bool described = std::all_of(fields.begin(), fields.end(),
                                           [](const FieldModelPtr &field) { return field->description && !field->description->isEmpty(); });
        if (!described) {
            std::fprintf(stderr, "a field's description was not read\n");
            return {};
        }
        return {ms, double(longestTurn) / 1e6};
    }

    /// `count` form loads, their milliseconds appended to `ms`; false when one failed.
    bool runs(int count, std::vector<double> &ms)
    {
        for (int i = 0; i < count; ++i) {
            const FormRun form = run();
            if (form.ms < 0)
                return false;
            ms.push_back(form.ms);
        }
        return true;
    }

    void replayGets()
    {
        QMetaObject::invokeMethod(site.get(), [this] { site->replayGets(); }, Qt::BlockingQueuedConnection);
    }

private:
    SystemClock clock;
    ThemeManager themeManager;
    QTemporaryDir folder;
    GetIt services;
    std::shared_ptr<AppServices> app = std::make_shared<AppServices>(clock, themeManager,
                                                                     folder.filePath(QStringLiteral("db.sqlite")));
    std::optional<ComponentScope> components{std::in_place};
    QThread server;
    std::unique_ptr<fake_jira::FakeJira> site = std::make_unique<fake_jira::FakeJira>(
        fake_jira::FakeJira::Options{fake_jira::FakeJira::Deployment::DataCenter});
    std::unique_ptr<CreateScreenAdapter> adapter;
    QString projectKey;
    QString issueTypeName;
    bool started = false;
    int m_fields;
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
    CreateBench bench(kFields);
    if (!bench.start()) {
        std::fprintf(stderr, "the fake site did not start\n");
        return 1;
    }
    std::vector<double> forms;
    if (!bench.runs(kRuns, forms))
        return 1;
    // From here the fake answers each GET with the bytes it first made: after one warm-up run
    // (which makes them) the site only writes what it has, as a site with its answers cached.
    bench.replayGets();
    std::vector<double> warmUp;
    std::vector<double> replayed;
    if (!bench.runs(1, warmUp) || !bench.runs(kRuns, replayed))
        return 1;
    std::vector<double> parses;
    for (int i = 0; i < kParses; ++i) {
        QElapsedTimer timer;
        timer.start();
        json::value meta = json::parse(createMeta(kFields));
        json::value order = json::parse(fieldOrder(kFields));
        parses.push_back(double(timer.nsecsElapsed()) / 1e6);
        if (meta.is_null() || order.is_null())
            return 1;
    }
    const double formMs = median(forms);
    const double parseMs = median(parses);
    std::printf("create form of %d fields: create metadata %zu bytes, field order %zu bytes\n", kFields,
                createMeta(kFields).size(), fieldOrder(kFields).size());
    const double replayedMs = median(replayed);
    std::printf("  start to loaded, descriptions read (median of %d): %10.2f ms (the fake building its answers)\n",
                kRuns, formMs);
    std::printf("  the same, the fake's answers replayed (median of %d): %8.2f ms\n", kRuns, replayedMs);
    std::printf("  bare parse of both answers (median of %d):         %10.3f ms\n", kParses, parseMs);
    std::printf("  component / bare-parse, answers built:               %10.1fx\n", parseMs > 0 ? formMs / parseMs : 0.0);
    std::printf("  component / bare-parse, answers replayed:            %10.1fx (target: at most 5x)\n",
                parseMs > 0 ? replayedMs / parseMs : 0.0);

    CreateBench huge(kHugeFields);
    if (!huge.start()) {
        std::fprintf(stderr, "the fake site did not start\n");
        return 1;
    }
    std::vector<double> hugeForms;
    std::vector<double> longestTurns;
    for (int i = 0; i < kHugeRuns; ++i) {
        const FormRun form = huge.run();
        if (form.ms < 0)
            return 1;
        hugeForms.push_back(form.ms);
        longestTurns.push_back(form.longestTurnMs);
    }
    std::printf("create form of %d fields: create metadata %zu bytes, field order %zu bytes\n", kHugeFields,
                createMeta(kHugeFields).size(), fieldOrder(kHugeFields).size());
    std::printf("  start to loaded (median of %d):                    %10.2f ms\n", kHugeRuns, median(hugeForms));
    std::printf("  longest turn of the event loop (median of %d):     %10.2f ms (target: below 100 ms)\n", kHugeRuns,
                median(longestTurns));
    return 0;
}
