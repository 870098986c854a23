// Reading a large search answer into records, against the bare Boost.JSON parse of the same bytes
// and against Node's JSON.parse, the parse an untyped JavaScript client relies on.
#include "model/issue_list.h"
#include "model/pooled_json.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryFile>

#include <benchmark/benchmark.h>

#include <boost/json/parse.hpp>
#include <boost/json/serialize.hpp>

#include <cstdio>
#include <map>
#include <optional>
#include <string>

namespace {

boost::json::object user(int n)
{
    const std::string name = "user" + std::to_string(n);
    return {{"self", "https://jira.example.com/rest/api/2/user?username=" + name},
            {"name", name},
            {"key", "JIRAUSER" + std::to_string(10000 + n)},
            {"emailAddress", name + "@example.com"},
            {"avatarUrls",
             {{"48x48", "https://jira.example.com/secure/useravatar?avatarId=" + std::to_string(n)},
              {"24x24", "https://jira.example.com/secure/useravatar?size=small&avatarId=" + std::to_string(n)},
              {"16x16", "https://jira.example.com/secure/useravatar?size=xsmall&avatarId=" + std::to_string(n)},
              {"32x32", "https://jira.example.com/secure/useravatar?size=medium&avatarId=" + std::to_string(n)}}},
            {"displayName", "User Number " + std::to_string(n)},
            {"active", true},
            {"timeZone", "Europe/Berlin"}};
}

boost::json::value customValue(int issue, int field)
{
    switch (field % 10) {
    case 0:
        return boost::json::value("Free text value " + std::to_string(issue * 1000 + field));
    case 1:
        return boost::json::value(double(field) + 0.5);
    case 2:
        return boost::json::object{{"self", "https://jira.example.com/rest/api/2/customFieldOption/" + std::to_string(field)},
                                   {"value", "Option " + std::to_string(field)},
                                   {"id", std::to_string(10000 + field)}};
    case 3:
        return boost::json::array{"label-a", "label-b", "label-" + std::to_string(field)};
    case 4:
        return boost::json::value(nullptr);
    case 5:
        return field % 20 == 5 ? boost::json::value(user(field)) : boost::json::value("user" + std::to_string(field));
    case 6:
        return boost::json::value(field * 3);
    case 7:
        return boost::json::value("2024-03-08");
    default:
        return boost::json::value(field % 2 == 0);
    }
}

boost::json::object issue(int n)
{
    boost::json::object fields;
    fields["summary"] = "Issue number " + std::to_string(n) + " needs attention";
    fields["status"] = {{"self", "https://jira.example.com/rest/api/2/status/3"},
                        {"description", "In progress"},
                        {"iconUrl", "https://jira.example.com/images/icons/statuses/inprogress.png"},
                        {"name", "In Progress"},
                        {"id", "3"},
                        {"statusCategory",
                         {{"self", "https://jira.example.com/rest/api/2/statuscategory/4"},
                          {"id", 4},
                          {"key", "indeterminate"},
                          {"colorName", "yellow"},
                          {"name", "In Progress"}}}};
    fields["priority"] = {{"self", "https://jira.example.com/rest/api/2/priority/3"},
                          {"iconUrl", "https://jira.example.com/images/icons/priorities/medium.svg"},
                          {"name", "Medium"},
                          {"id", "3"}};
    fields["issuetype"] = {{"self", "https://jira.example.com/rest/api/2/issuetype/10001"},
                           {"id", "10001"},
                           {"description", "A task that needs to be done."},
                           {"iconUrl", "https://jira.example.com/secure/viewavatar?size=xsmall&avatarId=10318"},
                           {"name", "Task"},
                           {"subtask", false},
                           {"avatarId", 10318}};
    fields["project"] = {{"self", "https://jira.example.com/rest/api/2/project/10000"},
                         {"id", "10000"},
                         {"key", "OPS"},
                         {"name", "Operations"},
                         {"projectTypeKey", "software"}};
    fields["assignee"] = user(n % 7);
    fields["reporter"] = user(n % 5 + 10);
    fields["duedate"] = "2024-03-08";
    fields["votes"] = {{"self", "https://jira.example.com/rest/api/2/issue/OPS-1/votes"}, {"votes", 1}, {"hasVoted", false}};
    fields["watches"] = {{"self", "https://jira.example.com/rest/api/2/issue/OPS-1/watchers"},
                         {"watchCount", 2},
                         {"isWatching", true}};
    boost::json::array attachments;
    for (int a = 0; a < 2; ++a) {
        attachments.push_back({{"self", "https://jira.example.com/rest/api/2/attachment/" + std::to_string(n * 10 + a)},
                               {"id", std::to_string(n * 10 + a)},
                               {"filename", "screenshot-" + std::to_string(a) + ".png"},
                               {"author", user(a)},
                               {"created", "2024-03-05T10:15:30.000+0100"},
                               {"size", 204800 + a},
                               {"mimeType", "image/png"},
                               {"content", "https://jira.example.com/secure/attachment/" + std::to_string(n * 10 + a)},
                               {"thumbnail", "https://jira.example.com/secure/thumbnail/" + std::to_string(n * 10 + a)}});
    }
    fields["attachment"] = std::move(attachments);
    boost::json::array comments;
    for (int c = 0; c < 3; ++c) {
        comments.push_back({{"self", "https://jira.example.com/rest/api/2/issue/1/comment/" + std::to_string(c)},
                            {"id", std::to_string(n * 100 + c)},
                            {"author", user(c)},
                            {"body", "This is comment " + std::to_string(c) + " with some *wiki* markup and a link."},
                            {"created", "2024-03-05T10:15:30.000+0100"},
                            {"updated", "2024-03-05T10:15:30.000+0100"}});
    }
    fields["comment"] = {{"comments", std::move(comments)}, {"maxResults", 3}, {"total", 3}, {"startAt", 0}};
    boost::json::array links;
    for (int l = 0; l < 2; ++l) {
        links.push_back({{"id", std::to_string(n * 10 + l)},
                         {"type", {{"id", "10000"}, {"name", "Blocks"}, {"inward", "is blocked by"}, {"outward", "blocks"}}},
                         {"outwardIssue",
                          {{"id", "2"}, {"key", "OPS-2"}, {"fields", {{"summary", "Linked"}, {"status", {{"id", "1"}}}}}}}});
    }
    fields["issuelinks"] = std::move(links);
    for (int f = 0; f < 150; ++f)
        fields["customfield_" + std::to_string(10000 + f)] = customValue(n, f);
    return {{"expand", "operations,versionedRepresentations,editmeta,changelog,renderedFields"},
            {"id", std::to_string(20000 + n)},
            {"self", "https://jira.example.com/rest/api/2/issue/" + std::to_string(20000 + n)},
            {"key", "OPS-" + std::to_string(n + 1)},
            {"fields", std::move(fields)}};
}

const std::string &searchAnswer()
{
    static const std::string text = [] {
        boost::json::array issues;
        for (int n = 0; n < 100; ++n)
            issues.push_back(issue(n));
        return boost::json::serialize(boost::json::object{
            {"expand", "schema,names"}, {"startAt", 0}, {"maxResults", 100}, {"total", 100}, {"issues", std::move(issues)}});
    }();
    return text;
}

void BM_BoostJsonParse(benchmark::State &state)
{
    const std::string &text = searchAnswer();
    for (auto _ : state) {
        boost::json::value json = boost::json::parse(text);
        benchmark::DoNotOptimize(json);
    }
    state.SetBytesProcessed(qint64(state.iterations()) * qint64(text.size()));
}
BENCHMARK(BM_BoostJsonParse)->Unit(benchmark::kMillisecond);

void BM_PooledParse(benchmark::State &state)
{
    const std::string &text = searchAnswer();
    for (auto _ : state) {
        boost::system::error_code error;
        boost::json::value json = model::PooledJson::parse(text, error);
        benchmark::DoNotOptimize(json);
    }
    state.SetBytesProcessed(qint64(state.iterations()) * qint64(text.size()));
}
BENCHMARK(BM_PooledParse)->Unit(benchmark::kMillisecond);

void BM_IssueListFromJson(benchmark::State &state)
{
    const std::string &text = searchAnswer();
    for (auto _ : state) {
        boost::system::error_code error;
        model::IssueList list = model::IssueList::fromJson(model::PooledJson::parse(text, error));
        benchmark::DoNotOptimize(list);
    }
    state.SetBytesProcessed(qint64(state.iterations()) * qint64(text.size()));
}
BENCHMARK(BM_IssueListFromJson)->Unit(benchmark::kMillisecond);

// The untyped peer: JSON.parse of the same bytes and a walk of what a list shows (key, summary,
// status, assignee), timed inside Node after a warm-up so that its start-up is not counted.
constexpr const char *kNodeScript = R"(
const text = require('fs').readFileSync(process.argv[1], 'utf8');
let sink = 0;
const once = () => {
  const answer = JSON.parse(text);
  for (const issue of answer.issues) {
    const f = issue.fields;
    sink += issue.key.length + f.summary.length;
    if (f.status) sink += f.status.name.length;
    if (f.assignee) sink += f.assignee.displayName.length;
  }
};
for (let i = 0; i < 30; ++i) once();
let runs = 0;
const start = process.hrtime.bigint();
let elapsed = 0n;
while (runs < 50 || elapsed < 1000000000n) {
  once();
  ++runs;
  elapsed = process.hrtime.bigint() - start;
}
console.log(`${Number(elapsed) / 1e6 / runs} ${runs} ${sink}`);
)";

/// Node's time per parse and walk in milliseconds, or nothing when Node is not installed.
std::optional<double> nodeParseMs(const std::string &text)
{
    QString node = QStandardPaths::findExecutable(QStringLiteral("node"));
    if (node.isEmpty())
        node = QStandardPaths::findExecutable(QStringLiteral("nodejs"));
    if (node.isEmpty())
        return std::nullopt;
    QTemporaryFile file;
    if (!file.open() || file.write(text.data(), qint64(text.size())) != qint64(text.size()) || !file.flush())
        return std::nullopt;
    QProcess process;
    process.start(node, {QStringLiteral("-e"), QString::fromUtf8(kNodeScript), file.fileName()});
    if (!process.waitForFinished(120000) || process.exitCode() != 0) {
        std::fprintf(stderr, "node failed: %s\n", process.readAllStandardError().constData());
        return std::nullopt;
    }
    const QList<QByteArray> words = process.readAllStandardOutput().trimmed().split(' ');
    bool ok = false;
    const double ms = words.value(0).toDouble(&ok);
    if (!ok)
        return std::nullopt;
    std::printf("node %s: JSON.parse + walk %.2f ms (%s runs)\n", process.program().toUtf8().constData(), ms,
                words.value(1).constData());
    return ms;
}

/// Prints as usual and remembers each run's time per iteration, for the ratio at the end.
class RatioReporter : public benchmark::ConsoleReporter
{
public:
    std::map<std::string, double> times;

    void ReportRuns(const std::vector<Run> &runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run &run : runs) {
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name != "mean")
                continue;
            times[run.run_name.function_name] = run.GetAdjustedRealTime();
        }
    }
};

} // namespace

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    std::printf("search answer: %zu bytes, 100 issues\n", searchAnswer().size());
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double plain = reporter.times["BM_BoostJsonParse"];
    const double bare = reporter.times["BM_PooledParse"];
    const double records = reporter.times["BM_IssueListFromJson"];
    if (bare > 0 && records > 0)
        std::printf("bare parse %.2f ms (default allocator %.2f ms), records (parse + IssueList) %.2f ms, "
                    "records / bare-parse %.2fx (target 2x)\n",
                    bare, plain, records, records / bare);
    if (records > 0) {
        if (const auto node = nodeParseMs(searchAnswer()))
            std::printf("records / Node %.2f (target 0.5)\n", records / *node);
        else
            std::printf("records / Node not measured: Node is not installed\n");
    }
    benchmark::Shutdown();
    return 0;
}
