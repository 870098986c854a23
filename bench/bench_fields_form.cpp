// Building a create form from a create-meta answer of 150 fields, against the bare parse of the
// same answer.
#include "core_widgets/fields/builders/handle_fields_screen.h"
#include "core_widgets/fields/skeletons/field_analytics.h"
#include "core_widgets/fields/skeletons/field_dates.h"
#include "core_widgets/fields/skeletons/field_session.h"
#include "core_widgets/fields/skeletons/form_host.h"
#include "core/clock/clock.h"
#include "network/app_service/api_service.h"
#include "network/extensions/attachments/issue_links_api_calls.h"
#include "network/extensions/search/element_connect_api_calls.h"
#include "network/extensions/search/search_api_calls.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QEventLoop>

#include <boost/json/parse.hpp>
#include <boost/json/serialize.hpp>

#include <cstdio>
#include <map>
#include <string>

namespace {

namespace json = boost::json;

// The kinds a busy Jira screen mixes: selects with options, users, multi-selects, texts and dates.
json::object fieldOf(int n)
{
    // The index n picks the kind by its last digit, so 150 fields hold 15 of each of the ten
    // kinds; field 12 is a userpicker.
    static const char *customs[] = {"select", "multiselect", "userpicker", "textfield", "datepicker",
                                    "float", "labels", "multiuserpicker", "textarea", "datetime"};
    const std::string id = "customfield_" + std::to_string(10000 + n);
    const std::string custom = std::string("com.atlassian.jira.plugin.system.customfieldtypes:") + customs[n % 10];
    json::array options;
    // Option ids start at n * 100 and each field has 12 options, so ids never meet between fields:
    // field 3 has 300 to 311, field 4 starts at 400.
    for (int o = 0; o < 12; ++o)
        options.push_back({{"self", "https://jira.example.com/rest/api/2/customFieldOption/" + std::to_string(n * 100 + o)},
                           {"value", "Option " + std::to_string(o)},
                           {"id", std::to_string(n * 100 + o)}});
    // Flags follow n, so each run gets the same mix: field 21 is required (21 % 7 is 0) and has a
    // default (21 % 3 is 0), option 2100. That default is a copy of the first option, made before
    // the array is moved into allowedValues.
    return {{"required", n % 7 == 0},
            {"schema", {{"type", "option"}, {"custom", custom}, {"customId", 10000 + n}}},
            {"name", "Field " + std::to_string(n)},
            {"key", id},
            {"fieldId", id},
            {"autoCompleteUrl", "https://jira.example.com/rest/api/2/user/picker?query="},
            {"hasDefaultValue", n % 3 == 0},
            {"defaultValue", n % 3 == 0 ? json::value(options[0]) : json::value(nullptr)},
            {"operations", {"set"}},
            {"allowedValues", std::move(options)}};
}

const std::string &createMeta()
{
    // Built on the first call and kept until exit, so both benchmarks read the same bytes and the
    // returned reference stays valid.
    static const std::string text = [] {
        json::object fields;
        for (int n = 0; n < 150; ++n) {
            json::object field = fieldOf(n);
            // The key is copied out because the field it comes from is moved away next. Keys run
            // from customfield_10000 to customfield_10149 without repeats, so the object ends with
            // 150 entries.
            const std::string key(field.at("key").as_string());
            fields[key] = std::move(field);
        }
        // The issue type id and the project id below must match the ones BM_BuildForm puts in its
        // input.
        json::object issueType{{"id", "10001"}, {"name", "Task"}, {"fields", std::move(fields)}};
        json::object project{{"id", "10000"}, {"key", "OPS"}, {"issuetypes", json::array{std::move(issueType)}}};
        return json::serialize(json::object{{"projects", json::array{std::move(project)}}});
    }();
    return text;
}

class BenchSession final : public FieldSession
{
public:
    bool isCloud() const override { return true; }
    QString baseUrl() const override { return QStringLiteral("https://jira.example.com"); }
    FieldUser currentUser() const override { return {}; }
    std::optional<QString> translate(const QString &) const override { return std::nullopt; }
};

// UTC and unformatted dates keep the machine's time zone out of the work measured.
class BenchDates final : public FieldDates
{
public:
    QTimeZone timeZone() const override { return QTimeZone::utc(); }
    QString formatCommonDate(const QString &isoText, bool) const override { return isoText; }
    QString shortTime(QTime time) const override { return time.toString(); }
};

class BenchAnalytics final : public FieldAnalytics
{
public:
    void logEvent(const QString &, const QVariantMap &) override {}
};

class BenchHost final : public FormHost
{
public:
    // Overwritten by each fieldsBuilt call, so after the timing loop it holds the count of the
    // last form handed over.
    size_t built = 0;
    void fieldsBuilt(ScreensEnum, FieldModels models, const QList<model::screen_order::SortedTabs> &,
                     std::function<void()>) override
    {
        built = models.size();
    }
    void fieldUpdated(ScreensEnum, int, FieldModelPtr) override {}
    FieldModels formModels(ScreensEnum) const override { return {}; }
    void rebuildFields(ScreensEnum, FieldModels) override {}
};

void BM_BareParse(benchmark::State &state)
{
    const std::string &text = createMeta();
    // The parsed value is a temporary, so freeing it counts in each iteration's time as well.
    for (auto _ : state)
        benchmark::DoNotOptimize(json::parse(text));
}
BENCHMARK(BM_BareParse)->Unit(benchmark::kMillisecond);

// The services are made once, outside the timed loop. The parse is inside it, so the form's time
// contains the work BM_BareParse measures.
void BM_BuildForm(benchmark::State &state)
{
    const std::string &text = createMeta();
    BenchSession session;
    BenchDates dates;
    BenchAnalytics analytics;
    BenchHost host;
    ApiService api;
    SearchApiCalls searches(api);
    IssueLinksApiCalls issueLinks(api);
    ElementConnectApiCalls elementConnect(api);
    SystemClock clock;
    for (auto _ : state) {
        // Made anew in each iteration because the builder takes it by move.
        FieldsScreenInput input;
        input.createMeta = model::field_meta::ScreenMetaResponse::fromJson(json::parse(text));
        input.projectId = QStringLiteral("10000");
        input.issueTypeId = QStringLiteral("10001");
        HandleFieldsScreen builder(std::move(input), FieldContext{session, dates, analytics, host, searches, issueLinks, elementConnect, clock});
        // No field of this form waits for a request; the field list is read on a worker and the
        // form gives the event loop a turn every so many fields, so the loop runs until it is built.
        QCoro::Task<> build = builder.showScreenFields();
        // Readiness is tested first, so a form that finishes without suspending never waits for an
        // event. Otherwise the call sleeps until events arrive instead of spinning.
        while (!build.isReady())
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        benchmark::DoNotOptimize(host.built);
    }
    // The number must stay equal to the field count of createMeta, or the benchmark reports an
    // error.
    if (host.built != 150)
        state.SkipWithError("the form did not hold every field");
}
BENCHMARK(BM_BuildForm)->Unit(benchmark::kMillisecond);

/// Prints as usual and remembers each run's time per iteration, for the ratio at the end.
class RatioReporter : public benchmark::ConsoleReporter
{
public:
    // Keyed by the bare function name, which main uses to look the times up.
    std::map<std::string, double> times;

    void ReportRuns(const std::vector<Run> &runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        // Plain runs and the mean are stored, other aggregates such as the median or deviation are
        // not. A later entry of the same name replaces the earlier one.
        for (const Run &run : runs)
            if (run.run_type != Run::RT_Aggregate || run.aggregate_name == "mean")
                times[run.run_name.function_name] = run.GetAdjustedRealTime();
    }
};

} // namespace

int main(int argc, char **argv)
{
    // Takes the benchmark library's own flags out of argv before Qt reads the rest.
    benchmark::Initialize(&argc, argv);
    // The HTTP service hangs its network parts on the application object.
    QCoreApplication app(argc, argv);
    // This first call builds the text, so its cost falls before any timing.
    std::printf("create-meta answer: %zu bytes, 150 fields\n", createMeta().size());
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // A benchmark left out by a filter has no entry, and the lookup then gives 0.
    const double bare = reporter.times["BM_BareParse"];
    const double form = reporter.times["BM_BuildForm"];
    // Without both times there is no ratio, and no division by zero. Both benchmarks report in
    // milliseconds, as the text says: 2 ms bare and 5 ms for the form print 2.50x.
    if (bare > 0 && form > 0)
        std::printf("bare parse %.2f ms, form (parse + records + models) %.2f ms, form / bare-parse %.2fx\n", bare,
                    form, form / bare);
    benchmark::Shutdown();
    return 0;
}
