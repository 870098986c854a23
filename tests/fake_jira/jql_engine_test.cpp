/*
 * Runs JQL text through parse, match and sort, and checks the issue keys that come out or the
 * exact error. TestCatalog tells the parser which fields, values, functions and saved filters
 * exist, while Issue hands the parsed query its values during matching, so the two must agree on
 * field ids and on spellings. search() joins the steps: it keeps what the query matches, then
 * sorts only if the query has an order. The expected keys in the search table rest on the fixed
 * clock kNow and on the five issues of makeIssues(), so moving either changes many rows. Two
 * tables hold most cases, and the tests after them vary the clock, the caller, the catalog, the
 * volume and the shape of the input.
 */
#include "support/fake_jira/jql/jql_engine.h"

#include <QTimeZone>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>

using fake_jira::jql::Catalog;
using fake_jira::jql::Context;
using fake_jira::jql::Error;
using fake_jira::jql::FieldInfo;
using fake_jira::jql::FieldValue;
using fake_jira::jql::Query;
using fake_jira::jql::SavedQuery;
using fake_jira::jql::Subject;

namespace {

using Kind = FieldInfo::Kind;

// The explicit UTC zone keeps the expected results independent of the time zone of the machine
// that runs the tests.
QDateTime utc(int year, int month, int day, int hour = 0, int minute = 0)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute), QTimeZone::utc());
}

// A Wednesday afternoon; the week started on Monday 16 March.
const QDateTime kNow = utc(2026, 3, 18, 15, 30);

// names() lists every spelling by which a query may name the user. Both Issue::value and the
// catalog's known values take it from here, so a spelling the parser accepts is also one an issue
// can match.
struct User {
    QString accountId, name, email, displayName;
    QStringList names() const { return {accountId, name, email, displayName}; }
};

const User kAlice{"acc-alice", "alice", "alice@example.com", "Alice Smith"};
const User kBob{"acc-bob", "bob", "bob@example.com", "Bob Jones"};
// The apostrophe in the display name serves the quoting rows: it stands bare inside double quotes
// but needs a backslash inside single quotes or in an unquoted word.
const User kCarol{"acc-carol", "carol", "carol@example.com", "Carol O'Neil"};

// The name answers comparisons such as priority = Highest, the sequence gives the sort order.
// Sorting by name would put High before Highest and Low before Medium.
struct Priority {
    QString name;
    int sequence; // 1 is the highest
};

// Every member has an initializer so that the table below names only what it needs.
struct IssueFields {
    // An empty resolution or parent means that the issue has none; Issue::value then reports an
    // empty field rather than an empty name.
    QString key{}, id{}, project{}, type{}, status{}, resolution{}, parent{};
    std::optional<User> assignee{};
    Priority priority{};
    QStringList labels{};
    QString summary{}, description{};
    QDateTime created{};
    // A default, invalid date means no due date. Set dates are midnight UTC of the day.
    QDateTime due{};
    // Optional, so that zero points differ from no estimate. ORDER BY "Story Points" DESC expects
    // ABC-10, which has none, ahead of XYZ-3 with 8.
    std::optional<double> storyPoints{};
    QStringList sprints{};
    // A lower rank sorts first: ABC-2 has 1 and leads ABC-1 with 3 in the rows that order by rank.
    double rank = 0;
};

// The data sits in the separate base IssueFields because designated initializers need an
// aggregate, and a class with a virtual base method and its own constructors is none.
struct Issue final : Subject, IssueFields {
    Issue() = default;
    // Not explicit, so the IssueFields items listed in makeIssues() convert to Issue inside the
    // vector's initializer list.
    Issue(IssueFields fields) : IssueFields(std::move(fields)) {}

    // Chooses by the field's id, never by the spelling typed in the query. Named values go to
    // names, dates and numbers to number, prose to text. A field left without any of them counts
    // as empty, which is also the answer for an id that no branch handles.
    FieldValue value(const FieldInfo &field) const override
    {
        FieldValue value;
        // Each call adds one value, and the strings passed together are alternative spellings of
        // that one value. Two labels therefore need two calls, while a key and its id share one.
        const auto one = [&](const QStringList &names) { value.names.push_back(names); };
        const auto at = [&](const QDateTime &when) {
            // An invalid date leaves number unset, which is how "duedate is empty" comes to find
            // ABC-10. A valid one becomes milliseconds since the epoch, the same instant whatever
            // its zone.
            if (when.isValid())
                value.number = double(when.toMSecsSinceEpoch());
        };
        if (field.id == QLatin1String("key")) {
            // With the id as a second spelling, "issue = 20004" finds XYZ-4.
            one({key, id});
        } else if (field.id == QLatin1String("project")) {
            // Every project other than ABC is given the long name Xylo, so a third project would
            // need its own case here and in the catalog's values.
            one({project, project == QLatin1String("ABC") ? QStringLiteral("Alpha") : QStringLiteral("Xylo")});
        } else if (field.id == QLatin1String("issuetype")) {
            one({type});
        } else if (field.id == QLatin1String("status")) {
            one({status});
        } else if (field.id == QLatin1String("resolution") && !resolution.isEmpty()) {
            // With an empty resolution the condition fails, no later branch has this id, and the
            // field stays empty. That is what "resolution = Unresolved" matches for the four open
            // issues.
            one({resolution});
        } else if (field.id == QLatin1String("parent") && !parent.isEmpty()) {
            one({parent});
        } else if (field.id == QLatin1String("assignee") && assignee) {
            // All four spellings go in as one value, so an account id, a login name, an email or a
            // display name finds the same issue. Without an assignee nothing is added and
            // "assignee is EMPTY" matches.
            one(assignee->names());
        } else if (field.id == QLatin1String("priority")) {
            one({priority.name});
            // The name serves equality and the number serves ordering. ORDER BY priority expects
            // XYZ-4 (1), ABC-1 and ABC-10 (2), ABC-2 (3), XYZ-3 (4). Status sets no number and is
            // expected in name order: Done, In Progress, To Do.
            value.number = priority.sequence;
        } else if (field.id == QLatin1String("labels")) {
            // One value per label: ABC-1 has backend and urgent, and "labels = backend" needs just
            // one of them to match.
            for (const QString &label : labels)
                one({label});
        } else if (field.id == QLatin1String("summary")) {
            value.text = summary;
        } else if (field.id == QLatin1String("description")) {
            // An empty string counts as an empty field here: "description is EMPTY" finds ABC-2,
            // which sets no description.
            value.text = description;
        } else if (field.id == QLatin1String("text")) {
            // The newline keeps the last word of the summary and the first of the description
            // apart, since the search works on whole words. "crash*" reaches ABC-1 only through
            // its description.
            value.text = summary + QLatin1Char('\n') + description;
        } else if (field.id == QLatin1String("created")) {
            at(created);
        } else if (field.id == QLatin1String("duedate")) {
            at(due);
        } else if (field.id == QLatin1String("customfield_10016")) {
            // Copies the optional as it is, so a missing estimate stays unset instead of turning
            // into 0.
            value.number = storyPoints;
        } else if (field.id == QLatin1String("customfield_10020")) {
            // The bare id is what the catalog's sprint functions return, and the longer form is
            // the name a query may quote. Both must be present for openSprints() and "Sprint 3" to
            // match.
            for (const QString &sprint : sprints)
                one({sprint, QStringLiteral("Sprint ") + sprint});
        } else if (field.id == QLatin1String("customfield_10019")) {
            value.number = rank;
        }
        return value;
    }
};

// Given in this order to every search; ties in ORDER BY keep it.
std::vector<Issue> makeIssues()
{
    // The gaps matter as much as the values. ABC-10 has no assignee, labels, due date or points
    // and is the only resolved issue; ABC-2 has no description; XYZ-4 has no sprint; XYZ-3 alone
    // has a parent. Filling one of them breaks the rows on EMPTY and on the negations.
    return {
        IssueFields{.key = "ABC-1", .id = "10001", .project = "ABC", .type = "Bug", .status = "To Do", .assignee = kAlice,
                    .priority = {"High", 2}, .labels = {"backend", "urgent"}, .summary = "Login fails on Safari",
                    .description = "The login page crashes after submitting", .created = utc(2026, 3, 18, 9),
                    .due = utc(2026, 3, 18), .storyPoints = 3, .sprints = {"1"}, .rank = 3},
        IssueFields{.key = "ABC-2", .id = "10002", .project = "ABC", .type = "Story", .status = "In Progress",
                    .assignee = kBob,
                    .priority = {"Medium", 3}, .labels = {"frontend"}, .summary = "Dark mode colours",
                    .created = utc(2026, 3, 17, 12), .due = utc(2026, 3, 25), .storyPoints = 5, .sprints = {"1"},
                    .rank = 1},
        IssueFields{.key = "ABC-10", .id = "10010", .project = "ABC", .type = "Task", .status = "Done",
                    .resolution = "Done", .priority = {"High", 2},
                    .summary = "Export to CSV", .description = "Users want to export issue lists",
                    .created = utc(2026, 3, 1, 10), .sprints = {"2"}, .rank = 2},
        IssueFields{.key = "XYZ-3", .id = "20003", .project = "XYZ", .type = "Sub-task", .status = "To Do",
                    .parent = "XYZ-4", .assignee = kAlice,
                    .priority = {"Low", 4}, .labels = {"backend"}, .summary = "Disk full warning",
                    .description = "Show a warning when the disk is full", .created = utc(2026, 3, 11, 8),
                    .due = utc(2026, 3, 17), .storyPoints = 8, .sprints = {"3"}, .rank = 5},
        IssueFields{.key = "XYZ-4", .id = "20004", .project = "XYZ", .type = "Bug", .status = "In Progress",
                    .assignee = kCarol,
                    .priority = {"Highest", 1}, .labels = {"needs review"},
                    .summary = "Crash when saving \"draft\" notes", .description = "crashes",
                    .created = utc(2026, 2, 27, 17), .due = utc(2026, 4, 1), .storyPoints = 3, .rank = 4},
    };
}

// Answers the parser's questions from fixed tables. Spellings are matched without regard to case,
// and an unknown one gives an empty optional or false, which the parser turns into an error
// message.
class TestCatalog final : public Catalog {
public:
    // The first flag after the kind is set only for labels and sprint, which can hold several
    // values. The second is false for description, text and filter; ORDER BY on description or
    // filter is expected to be refused.
    TestCatalog()
    {
        add({"project", "Project", Kind::Project}, {"project"});
        // Keys compare by project and number, not as text: ORDER BY key puts ABC-2 before ABC-10,
        // and "key > ABC-2" yields ABC-10 but no XYZ key.
        add({"key", "Key", Kind::Key}, {"key", "issuekey", "issue"});
        add({"issuetype", "Issue Type", Kind::Option}, {"issuetype", "type"});
        add({"status", "Status", Kind::Option}, {"status"});
        add({"resolution", "Resolution", Kind::Option}, {"resolution"});
        add({"parent", "Parent", Kind::Key}, {"parent"});
        add({"assignee", "Assignee", Kind::User}, {"assignee"});
        add({"priority", "Priority", Kind::Option}, {"priority"});
        add({"labels", "Labels", Kind::Labels, true}, {"labels"});
        add({"summary", "Summary", Kind::Text}, {"summary"});
        add({"description", "Description", Kind::Text, false, false}, {"description"});
        add({"text", "Text", Kind::Text, false, false}, {"text"});
        add({"created", "Created", Kind::DateTime}, {"created", "createdDate"});
        // A Date compares by whole days, unlike the DateTime of created. ABC-1 is due on 18 March,
        // stored as 00:00, and the clock says 15:30 that day, yet "due < now()" finds only XYZ-3,
        // due on the 17th.
        add({"duedate", "Due date", Kind::Date}, {"duedate", "due"});
        // A custom field answers to its display name and to the cf[...] form. Both lead to the
        // same id, the one Issue::value tests for.
        add({"customfield_10016", "Story Points", Kind::Number}, {"cf[10016]"});
        add({"customfield_10020", "Sprint", Kind::Sprint, true}, {"cf[10020]"});
        add({"customfield_10019", "Rank", Kind::Rank}, {"cf[10019]"});
        // Has no entry in m_values: the names and ids of filters are looked up through
        // savedFilter() instead.
        add({"filter", "filter", Kind::Filter, false, false}, {"request", "savedFilter"});
        // The known keys come from the issues themselves, so an issue added there is accepted here
        // as well, while ABC-999 is refused as nonexistent.
        for (const Issue &issue : makeIssues())
            m_values[QStringLiteral("key")] << issue.key << issue.id;
        // Must follow the loop, as it copies the finished list. Any known issue may then be named
        // as a parent, even one without children.
        m_values[QStringLiteral("parent")] = m_values[QStringLiteral("key")];
        m_values[QStringLiteral("issuetype")] = QStringList{"Bug", "Story", "Task", "Sub-task"};
        // "Won't Do" is valid though no issue has it. "Unresolved" is not listed, yet queries may
        // use it, so the engine itself has to understand that word.
        m_values[QStringLiteral("resolution")] = QStringList{"Done", "Won't Do"};
        // The long names must stay the same as those Issue::value reports; a name known only here
        // would parse and then match nothing.
        m_values[QStringLiteral("project")] = QStringList{"ABC", "XYZ", "Alpha", "Xylo"};
        m_values[QStringLiteral("status")] = QStringList{"To Do", "In Progress", "Done"};
        m_values[QStringLiteral("priority")] = QStringList{"Highest", "High", "Medium", "Low"};
        m_values[QStringLiteral("assignee")] = kAlice.names() + kBob.names() + kCarol.names();
        m_values[QStringLiteral("customfield_10020")] = QStringList{"1", "2", "3", "Sprint 1", "Sprint 2", "Sprint 3"};
    }

    std::optional<FieldInfo> field(const QString &typed) const override
    {
        // add() stores its keys in lower case, so lowering the typed name is enough to make
        // "PROJECT" and "createdDate" work.
        const auto found = m_fields.find(typed.toLower());
        if (found == m_fields.end())
            return std::nullopt;
        return found->second;
    }

    // A field without a list, such as labels, knows no value at all. "labels = backend" must parse
    // all the same, so the engine cannot depend on a yes from here for that field.
    bool knowsValue(const FieldInfo &field, const QString &value) const override
    {
        const auto values = m_values.find(field.id);
        return values != m_values.end() && values->second.contains(value, Qt::CaseInsensitive);
    }

    // These three return sprint ids, which match the first spelling in Issue::value. Sprint 1
    // holds ABC-1 and ABC-2, sprint 3 holds XYZ-3 and sprint 2 holds ABC-10, so each function has
    // its own answer.
    QStringList openSprints() const override { return {"1"}; }
    QStringList futureSprints() const override { return {"3"}; }
    QStringList closedSprints() const override { return {"2"}; }

    // Supplies only the functions for issue types and ignores their arguments. An empty optional
    // means that the catalog has no such function for the field, so "type in membersOf(x)" ends as
    // "Unable to find JQL function".
    std::optional<QStringList> functionValues(const QString &function, const QStringList &,
                                              const FieldInfo &field) const override
    {
        if (field.id != QLatin1String("issuetype"))
            return std::nullopt;
        if (function.compare(QLatin1String("standardIssueTypes"), Qt::CaseInsensitive) == 0)
            return QStringList{"Bug", "Story", "Task"};
        if (function.compare(QLatin1String("subTaskIssueTypes"), Qt::CaseInsensitive) == 0)
            return QStringList{"Sub-task"};
        return std::nullopt;
    }

    // Looks a filter up by id or by name. The id is returned either way, so a filter reached by
    // different spellings can be recognized as the same one.
    std::optional<SavedQuery> savedFilter(const QString &idOrName) const override
    {
        struct Saved {
            const char *id, *name, *jql;
        };
        // The filters refer to each other on purpose. 102 leads to 103 by id, and 103 leads back
        // to 102 by name, which makes a cycle. 104 parses as text but names an unknown status, and
        // that inner error is what its user sees. 105 contains 100, so it finds ABC-1 through the
        // nested filter and ABC-2 through the label. The ORDER BY in 100 and 101 must have no
        // effect on the outer query.
        static const Saved saved[] = {
            {"100", "Alice's bugs", "assignee = alice AND type = Bug ORDER BY key DESC"},
            {"101", "Everything", "ORDER BY key DESC"},
            {"102", "Loop", "filter = 103"},
            {"103", "Loop back", "status = Done OR filter = Loop"},
            {"104", "Broken", "status = Nowhere"},
            {"105", "Bugs or front end", "filter = 100 OR labels = frontend"},
        };
        for (const Saved &each : saved) {
            if (idOrName == QLatin1String(each.id) || idOrName.compare(QLatin1String(each.name), Qt::CaseInsensitive) == 0)
                return SavedQuery{QLatin1String(each.id), QLatin1String(each.jql)};
        }
        return std::nullopt;
    }

private:
    // Stores a copy of the field under its display name and under each alias. A key that is
    // already present is overwritten, so an alias shared by two fields would go to the one added
    // last.
    void add(const FieldInfo &field, const QStringList &aliases)
    {
        m_fields[field.name.toLower()] = field;
        for (const QString &alias : aliases)
            m_fields[alias.toLower()] = field;
    }

    // Keyed by lower-case spelling, with several keys per field.
    std::map<QString, FieldInfo> m_fields;
    // Keyed by field id, not by spelling, so a lookup here needs the FieldInfo that field()
    // returned.
    std::map<QString, QStringList> m_values;
};

// For queries that must parse. On an error the message is recorded as a failure first, then
// std::get throws bad_variant_access, so the caller never goes on without a query.
Query parsed(const QString &jql, const Catalog &catalog)
{
    auto result = Query::parse(jql, catalog);
    if (auto *error = std::get_if<Error>(&result))
        ADD_FAILURE() << "unexpected error for " << jql.toStdString() << ": " << error->message.toStdString();
    return std::move(std::get<Query>(result));
}

// The keys a search answers, in the order it lists them.
QStringList search(const Query &query, const std::vector<Issue> &issues, const Context &context)
{
    // Pointers into the caller's vector, so that sorting moves no issues. They are used only
    // within this call, while the vector is alive and unchanged.
    std::vector<const Issue *> hits;
    for (const Issue &issue : issues) {
        if (query.matches(issue, context))
            hits.push_back(&issue);
    }
    // Without ORDER BY the hits keep the order in which the issues were given.
    if (query.hasOrder()) {
        // The sort has to be stable: ABC-1 and ABC-10 tie on priority 2, and the table expects
        // them in their given order. before() must be a strict ordering, false for two equal
        // issues.
        std::stable_sort(hits.begin(), hits.end(),
                         [&](const Issue *a, const Issue *b) { return query.before(*a, *b, context); });
    }
    QStringList keys;
    for (const Issue *hit : hits)
        keys << hit->key;
    return keys;
}

// The keys are listed in the expected order, which counts even for a query without ORDER BY.
struct SearchCase {
    const char *jql;
    QStringList keys;
};

// GoogleTest finds this through the type's namespace and shows the query when it prints a case. It
// has to stay in the same namespace as SearchCase.
void PrintTo(const SearchCase &c, std::ostream *out) { *out << c.jql; }

class JqlSearch : public ::testing::TestWithParam<SearchCase> {
};

// Runs once for each row of the table below, with a new catalog and new issues each time.
TEST_P(JqlSearch, FindsAndOrdersTheIssues)
{
    const TestCatalog catalog;
    const std::vector<Issue> issues = makeIssues();
    const Query query = parsed(QString::fromUtf8(GetParam().jql), catalog);
    // The caller, the clock and the recently viewed issues. The last feed issueHistory(), whose
    // row expects ABC-2 before XYZ-4: the history selects issues but does not order them.
    const Context alice{kAlice.accountId, kNow, {"XYZ-4", "ABC-2"}};
    // Joining the keys compares content and order in one step and prints both lists readably on
    // failure.
    EXPECT_EQ(search(query, issues, alice).join(QLatin1Char(' ')).toStdString(),
              GetParam().keys.join(QLatin1Char(' ')).toStdString());
}

// Must list the keys of makeIssues() in the same order.
const QStringList kAll{"ABC-1", "ABC-2", "ABC-10", "XYZ-3", "XYZ-4"};

// The date rows count back from 18 March, 15:30. "-1d" gives 17 March 15:30, which leaves out
// ABC-2, created at 12:00 that day. "-390m" is six and a half hours and lands exactly on 09:00,
// when ABC-1 was created, so ">=" keeps it. In "-2w 4d" the sign covers both parts: 18 days back
// is 28 February 15:30, which lets in ABC-10 of 1 March but not XYZ-4 of 27 February.
INSTANTIATE_TEST_SUITE_P(
    Table, JqlSearch,
    ::testing::Values(
        SearchCase{"", kAll},
        SearchCase{"   ", kAll},
        SearchCase{"project = ABC", {"ABC-1", "ABC-2", "ABC-10"}},
        SearchCase{"PROJECT = abc", {"ABC-1", "ABC-2", "ABC-10"}},
        SearchCase{"project = Alpha", {"ABC-1", "ABC-2", "ABC-10"}},
        // AND binds tighter than OR, NOT tighter than AND.
        SearchCase{"project = ABC AND status = \"To Do\" OR project = XYZ and priority = Highest", {"ABC-1", "XYZ-4"}},
        SearchCase{"project = ABC AND (status = \"To Do\" OR status = Done)", {"ABC-1", "ABC-10"}},
        SearchCase{"NOT project = ABC AND status = 'To Do'", {"XYZ-3"}},
        SearchCase{"not (project = ABC AND status = 'To Do')", {"ABC-2", "ABC-10", "XYZ-3", "XYZ-4"}},
        SearchCase{"!(project = ABC)", {"XYZ-3", "XYZ-4"}},
        SearchCase{"project = xyz && status = 'To Do' || key = ABC-2", {"ABC-2", "XYZ-3"}},
        SearchCase{"project = ABC\nAND\tstatus = Done", {"ABC-10"}},
        SearchCase{"status in ('To Do', \"In Progress\")", {"ABC-1", "ABC-2", "XYZ-3", "XYZ-4"}},
        SearchCase{"status NOT IN (Done)", {"ABC-1", "ABC-2", "XYZ-3", "XYZ-4"}},
        // EMPTY and the negations, which never match an empty field.
        SearchCase{"assignee is EMPTY", {"ABC-10"}},
        SearchCase{"assignee = null", {"ABC-10"}},
        SearchCase{"assignee is not null", {"ABC-1", "ABC-2", "XYZ-3", "XYZ-4"}},
        SearchCase{"assignee != bob", {"ABC-1", "XYZ-3", "XYZ-4"}},
        SearchCase{"assignee in (bob, EMPTY)", {"ABC-2", "ABC-10"}},
        SearchCase{"assignee = currentUser()", {"ABC-1", "XYZ-3"}},
        SearchCase{"assignee in (currentUser(), \"Bob Jones\")", {"ABC-1", "ABC-2", "XYZ-3"}},
        SearchCase{"assignee = \"alice@example.com\"", {"ABC-1", "XYZ-3"}},
        SearchCase{"assignee = \"Carol O'Neil\"", {"XYZ-4"}},
        SearchCase{"assignee = 'Carol O\\'Neil'", {"XYZ-4"}},
        SearchCase{"assignee = Carol\\ O\\'Neil", {"XYZ-4"}},
        SearchCase{"labels = backend", {"ABC-1", "XYZ-3"}},
        SearchCase{"labels in (frontend, \"needs review\")", {"ABC-2", "XYZ-4"}},
        SearchCase{"labels not in (backend)", {"ABC-2", "XYZ-4"}},
        SearchCase{"labels is EMPTY", {"ABC-10"}},
        // Text search: every term, in any order, whole words unless a trailing wildcard.
        SearchCase{"summary ~ crash", {"XYZ-4"}},
        SearchCase{"summary ~ \"CRASH*\"", {"XYZ-4"}},
        SearchCase{"text ~ \"crash*\"", {"ABC-1", "XYZ-4"}},
        SearchCase{"summary ~ \"safari login\"", {"ABC-1"}},
        SearchCase{"summary ~ \"\\\"fails on safari\\\"\"", {"ABC-1"}},
        SearchCase{"summary ~ '\"safari on\"'", {}},
        SearchCase{"summary ~ draft", {"XYZ-4"}},
        SearchCase{"summary ~ \"\\u0044isk\"", {"XYZ-3"}},
        SearchCase{"summary !~ disk", {"ABC-1", "ABC-2", "ABC-10", "XYZ-4"}},
        SearchCase{"description is EMPTY", {"ABC-2"}},
        // Dates, relative to the clock.
        SearchCase{"created >= -1d", {"ABC-1"}},
        SearchCase{"created > -7h", {"ABC-1"}},
        SearchCase{"created >= \"-390m\"", {"ABC-1"}},
        SearchCase{"created >= -2w", {"ABC-1", "ABC-2", "XYZ-3"}},
        SearchCase{"created >= \"-2w 4d\"", {"ABC-1", "ABC-2", "ABC-10", "XYZ-3"}},
        SearchCase{"created >= startOfDay(-1)", {"ABC-1", "ABC-2"}},
        SearchCase{"created < startOfWeek()", {"ABC-10", "XYZ-3", "XYZ-4"}},
        SearchCase{"created >= startOfMonth() AND created <= endOfMonth()", {"ABC-1", "ABC-2", "ABC-10", "XYZ-3"}},
        SearchCase{"created >= startOfMonth(\"-1M\") and created < startOfMonth()", {"XYZ-4"}},
        SearchCase{"created > \"2026/03/17 12:00\"", {"ABC-1"}},
        SearchCase{"created >= '2026-03-11' AND created < '2026-03-12'", {"XYZ-3"}},
        SearchCase{"createdDate >= startOfYear() AND created <= endOfYear()", kAll},
        SearchCase{"duedate = 2026-03-18", {"ABC-1"}},
        SearchCase{"due < now()", {"XYZ-3"}},
        SearchCase{"duedate <= endOfDay(\"+1w\")", {"ABC-1", "ABC-2", "XYZ-3"}},
        SearchCase{"duedate > endOfWeek()", {"ABC-2", "XYZ-4"}},
        SearchCase{"duedate is empty", {"ABC-10"}},
        // Numbers, custom fields by name and by id, sprints, keys.
        SearchCase{"\"Story Points\" > 3", {"ABC-2", "XYZ-3"}},
        SearchCase{"cf[10016] = 3", {"ABC-1", "XYZ-4"}},
        SearchCase{"'story points' in (3, 8)", {"ABC-1", "XYZ-3", "XYZ-4"}},
        SearchCase{"cf[10016] <= 3.5", {"ABC-1", "XYZ-4"}},
        SearchCase{"\"Story Points\" is EMPTY", {"ABC-10"}},
        SearchCase{"sprint in openSprints()", {"ABC-1", "ABC-2"}},
        SearchCase{"Sprint in futureSprints() OR cf[10020] in closedSprints()", {"ABC-10", "XYZ-3"}},
        SearchCase{"sprint = \"Sprint 3\"", {"XYZ-3"}},
        SearchCase{"sprint is EMPTY", {"XYZ-4"}},
        SearchCase{"sprint not in openSprints()", {"ABC-10", "XYZ-3"}},
        SearchCase{"key = ABC-10", {"ABC-10"}},
        SearchCase{"issuekey in issueHistory()", {"ABC-2", "XYZ-4"}},
        SearchCase{"parent = XYZ-4", {"XYZ-3"}},
        SearchCase{"type in standardIssueTypes()", {"ABC-1", "ABC-2", "ABC-10", "XYZ-4"}},
        SearchCase{"issuetype in subTaskIssueTypes()", {"XYZ-3"}},
        SearchCase{"resolution = Unresolved", {"ABC-1", "ABC-2", "XYZ-3", "XYZ-4"}},
        SearchCase{"resolution != unresolved", {"ABC-10"}},
        SearchCase{"issue = 20004", {"XYZ-4"}},
        SearchCase{"key > ABC-2", {"ABC-10"}},
        SearchCase{"issuekey in (ABC-1, xyz-4)", {"ABC-1", "XYZ-4"}},
        SearchCase{"rank < 3", {"ABC-2", "ABC-10"}},
        // Saved filters by id or name stand for their queries; their own order does not apply.
        SearchCase{"filter = 100", {"ABC-1"}},
        SearchCase{"filter = \"alice's bugs\"", {"ABC-1"}},
        SearchCase{"request = 101", kAll},
        SearchCase{"savedFilter in (100, 105)", {"ABC-1", "ABC-2"}},
        SearchCase{"filter != 100", {"ABC-2", "ABC-10", "XYZ-3", "XYZ-4"}},
        SearchCase{"filter = 100 OR priority = Highest", {"ABC-1", "XYZ-4"}},
        SearchCase{"project = XYZ AND filter not in (Everything)", {}},
        SearchCase{"filter = 105 ORDER BY key DESC", {"ABC-2", "ABC-1"}},
        // ORDER BY: several keys, ties in the given order, empty values last when ascending.
        SearchCase{"project = ABC ORDER BY key DESC", {"ABC-10", "ABC-2", "ABC-1"}},
        SearchCase{"ORDER BY key", {"ABC-1", "ABC-2", "ABC-10", "XYZ-3", "XYZ-4"}},
        SearchCase{"ORDER BY priority", {"XYZ-4", "ABC-1", "ABC-10", "ABC-2", "XYZ-3"}},
        SearchCase{"order by priority desc, created asc", {"XYZ-3", "ABC-2", "ABC-10", "ABC-1", "XYZ-4"}},
        SearchCase{"ORDER BY duedate ASC", {"XYZ-3", "ABC-1", "ABC-2", "XYZ-4", "ABC-10"}},
        SearchCase{"ORDER BY duedate DESC", {"ABC-10", "XYZ-4", "ABC-2", "ABC-1", "XYZ-3"}},
        SearchCase{"order by status, Rank", {"ABC-10", "ABC-2", "XYZ-4", "ABC-1", "XYZ-3"}},
        // What the app itself sends.
        SearchCase{"assignee = currentUser() order by created DESC", {"ABC-1", "XYZ-3"}},
        SearchCase{"assignee in (currentUser()) AND resolution = Unresolved order by created DESC", {"ABC-1", "XYZ-3"}},
        SearchCase{"created >= -1w order by created DESC", {"ABC-1", "ABC-2"}},
        SearchCase{"due >= startOfWeek() AND due <= endOfWeek()", {"ABC-1", "XYZ-3"}},
        SearchCase{"project = \"XYZ\" AND (parent IS EMPTY OR (parent IS NOT EMPTY AND parent != \"XYZ-4\")) AND type "
                   "in standardIssueTypes() ORDER BY Rank ASC",
                   {"XYZ-4"}},
        SearchCase{"sprint in openSprints() and project = ABC order by rank", {"ABC-2", "ABC-1"}},
        SearchCase{"ORDER BY \"Story Points\" DESC, key", {"ABC-10", "XYZ-3", "ABC-2", "ABC-1", "XYZ-4"}}));

// Line and position count from 1, and the position restarts on each line. Both are 0 when the
// error names no place, as at the end of the query or for an unknown field or value.
struct ErrorCase {
    const char *jql;
    const char *message;
    int line;
    int position;
};

// Shows the query when GoogleTest prints a case, like the overload for SearchCase.
void PrintTo(const ErrorCase &c, std::ostream *out) { *out << c.jql; }

class JqlErrors : public ::testing::TestWithParam<ErrorCase> {
};

// The place is checked twice, inside the message and in the separate numbers, so the two cannot
// drift apart.
TEST_P(JqlErrors, AnswerInJirasWordsAtThePlaceNamed)
{
    const TestCatalog catalog;
    const auto result = Query::parse(QString::fromUtf8(GetParam().jql), catalog);
    // ASSERT rather than EXPECT: if the query parsed after all, the std::get below would throw.
    ASSERT_TRUE(std::holds_alternative<Error>(result)) << GetParam().jql;
    const Error &error = std::get<Error>(result);
    EXPECT_EQ(error.message.toStdString(), GetParam().message) << GetParam().jql;
    EXPECT_EQ(error.line, GetParam().line) << GetParam().jql;
    EXPECT_EQ(error.position, GetParam().position) << GetParam().jql;
}

// A macro because the compiler joins only adjacent string literals; a constant could not be placed
// between the pieces of a message. It is undefined again after the table.
#define OPERATORS \
    "The valid operators are '=', '!=', '<', '>', '<=', '>=', '~', '!~', 'IN', 'NOT IN', 'IS' and 'IS NOT'."

INSTANTIATE_TEST_SUITE_P(
    Table, JqlErrors,
    ::testing::Values(
        ErrorCase{"summary ~ \"abc",
                  "Error in the JQL Query: The quoted string 'abc' has not been completed. (line 1, character 11)", 1,
                  11},
        ErrorCase{"project = ABC AND\nstatus = 'To Do",
                  "Error in the JQL Query: The quoted string 'To Do' has not been completed. (line 2, character 10)",
                  2, 10},
        ErrorCase{"summary ~ \"a\\qb\"",
                  "Error in the JQL Query: '\\q' is an illegal JQL escape sequence. The valid escape sequences are "
                  "\\', \\\", \\t, \\n, \\r, \\\\, '\\ ' and \\uXXXX. (line 1, character 13)",
                  1, 13},
        ErrorCase{"summary ~ \"\\u12\"",
                  "Error in the JQL Query: '\\u12\"' is an illegal JQL escape sequence. The valid escape sequences "
                  "are \\', \\\", \\t, \\n, \\r, \\\\, '\\ ' and \\uXXXX. (line 1, character 12)",
                  1, 12},
        ErrorCase{"assignee = alice@example.com",
                  "Error in the JQL Query: The character '@' is a reserved JQL character. You must enclose it in a "
                  "string or use the escape '\\u0040' instead. (line 1, character 17)",
                  1, 17},
        ErrorCase{"cf[abc] = 1",
                  "Error in the JQL Query: The character '[' is a reserved JQL character. You must enclose it in a "
                  "string or use the escape '\\u005b' instead. (line 1, character 3)",
                  1, 3},
        ErrorCase{"status = End",
                  "Error in the JQL Query: 'End' is a reserved JQL word. You must surround it in quotation marks to "
                  "use it in a query. (line 1, character 10)",
                  1, 10},
        ErrorCase{"project ABC", "Error in the JQL Query: Expecting operator but got 'ABC'. " OPERATORS
                                 " (line 1, character 9)",
                  1, 9},
        ErrorCase{"status was Open", "Error in the JQL Query: Expecting operator but got 'was'. " OPERATORS
                                     " (line 1, character 8)",
                  1, 8},
        ErrorCase{"project", "Error in the JQL Query: Expecting operator before the end of the query. " OPERATORS, 0,
                  0},
        ErrorCase{"project =",
                  "Error in the JQL Query: Expecting either a value, list or function before the end of the query.",
                  0, 0},
        ErrorCase{"project = OR",
                  "Error in the JQL Query: Expecting either a value, list or function but got 'OR'. You must "
                  "surround 'OR' in quotation marks to use it as a value. (line 1, character 11)",
                  1, 11},
        ErrorCase{"AND project = ABC",
                  "Error in the JQL Query: Expecting a field name but got 'AND'. You must surround 'AND' in "
                  "quotation marks to use it as a field name. (line 1, character 1)",
                  1, 1},
        ErrorCase{"project = ABC AND", "Error in the JQL Query: Expecting a field name at the end of the query.", 0, 0},
        ErrorCase{"(project = ABC", "Error in the JQL Query: Expecting ')' but reached the end of the query.", 0, 0},
        ErrorCase{"project = ABC status = Done",
                  "Error in the JQL Query: Expecting either 'OR' or 'AND' but got 'status'. (line 1, character 15)", 1,
                  15},
        ErrorCase{"project = ABC)",
                  "Error in the JQL Query: Expecting either 'OR' or 'AND' but got ')'. (line 1, character 14)", 1, 14},
        ErrorCase{"project in (ABC XYZ)",
                  "Error in the JQL Query: Expecting ',' or ')' but got 'XYZ'. (line 1, character 17)", 1, 17},
        ErrorCase{"order created", "Error in the JQL Query: Expecting 'by' but got 'created'. (line 1, character 7)",
                  1, 7},
        ErrorCase{"order by created sideways",
                  "Error in the JQL Query: Expecting either 'ASC' or 'DESC' but got 'sideways'. (line 1, character 18)",
                  1, 18},
        // A syntax error anywhere wins over an unknown field before it.
        ErrorCase{"foo = bar AND (", "Error in the JQL Query: Expecting a field name at the end of the query.", 0, 0},
        ErrorCase{"foo = bar", "Field 'foo' does not exist or you do not have permission to view it.", 0, 0},
        ErrorCase{"cf[99999] = 1", "Field 'cf[99999]' does not exist or you do not have permission to view it.", 0, 0},
        ErrorCase{"project = NOPE", "The value 'NOPE' does not exist for the field 'project'.", 0, 0},
        ErrorCase{"status in (Done, Nowhere)", "The value 'Nowhere' does not exist for the field 'status'.", 0, 0},
        ErrorCase{"assignee = mallory", "The value 'mallory' does not exist for the field 'assignee'.", 0, 0},
        ErrorCase{"key = ABC-999", "An issue with key 'ABC-999' does not exist for field 'key'.", 0, 0},
        ErrorCase{"status ~ Done", "The operator '~' is not supported by the 'status' field.", 0, 0},
        ErrorCase{"summary = x", "The operator '=' is not supported by the 'summary' field.", 0, 0},
        ErrorCase{"labels > x", "The operator '>' is not supported by the 'labels' field.", 0, 0},
        ErrorCase{"assignee is bob",
                  "The operator 'is' can only be used with the value EMPTY or NULL for the field 'assignee'.", 0, 0},
        ErrorCase{"\"Story Points\" > lots", "The value 'lots' is invalid for the field 'Story Points'.", 0, 0},
        ErrorCase{"created > 2026-13-45",
                  "Date value '2026-13-45' for field 'created' is invalid. Valid formats include: 'yyyy/MM/dd HH:mm', "
                  "'yyyy-MM-dd HH:mm', 'yyyy/MM/dd', 'yyyy-MM-dd', or a period format e.g. '-5d', '4w 2d'.",
                  0, 0},
        ErrorCase{"created > startOfDay(-1x)",
                  "Date value '-1x' for field 'created' is invalid. Valid formats include: 'yyyy/MM/dd HH:mm', "
                  "'yyyy-MM-dd HH:mm', 'yyyy/MM/dd', 'yyyy-MM-dd', or a period format e.g. '-5d', '4w 2d'.",
                  0, 0},
        ErrorCase{"created > yesterday()", "Unable to find JQL function 'yesterday()'.", 0, 0},
        ErrorCase{"type in membersOf(x)", "Unable to find JQL function 'membersOf()'.", 0, 0},
        ErrorCase{"status in issueHistory()",
                  "A value provided by the function 'issueHistory' is invalid for the field 'status'.", 0, 0},
        ErrorCase{"created > now(1d)", "Function 'now' expected at most '0' arguments but got '1'.", 0, 0},
        ErrorCase{"status = currentUser()",
                  "A value provided by the function 'currentUser' is invalid for the field 'status'.", 0, 0},
        ErrorCase{"summary ~ \"*ash\"",
                  "The text query '*ash' for field 'summary' is not allowed to start with a wildcard character.", 0, 0},
        ErrorCase{"ORDER BY description", "Field 'description' does not support sorting.", 0, 0},
        ErrorCase{"filter = 999", "The value '999' does not exist for the field 'filter'.", 0, 0},
        ErrorCase{"filter in (100, EMPTY)", "The value 'EMPTY' does not exist for the field 'filter'.", 0, 0},
        ErrorCase{"filter ~ 100", "The operator '~' is not supported by the 'filter' field.", 0, 0},
        ErrorCase{"filter is EMPTY", "The operator 'is' is not supported by the 'filter' field.", 0, 0},
        ErrorCase{"filter = Loop", "The filter 'Loop' cannot be used: its query refers back to itself.", 0, 0},
        ErrorCase{"filter = Broken", "The value 'Nowhere' does not exist for the field 'status'.", 0, 0},
        ErrorCase{"ORDER BY filter", "Field 'filter' does not support sorting.", 0, 0},
        ErrorCase{"project = ABC ORDER BY nothing",
                  "Field 'nothing' does not exist or you do not have permission to view it.", 0, 0}));

#undef OPERATORS

// One parsed query is run under two clocks, so a date worked out during parsing would fail one of
// the two checks.
TEST(JqlEngine, RelativeDatesCountFromTheCallersClockNotTheParse)
{
    const TestCatalog catalog;
    const std::vector<Issue> issues = makeIssues();
    const Query query = parsed(QStringLiteral("created >= -1d"), catalog);
    EXPECT_EQ(search(query, issues, Context{kAlice.accountId, kNow}), QStringList{"ABC-1"});
    // Eight days earlier the clock reads 10 March 15:30, and the limit becomes 9 March 15:30.
    // XYZ-3 of 11 March now qualifies and ABC-10 of 1 March still does not. Issues created after
    // the clock match too, as the query sets no upper limit.
    EXPECT_EQ(search(query, issues, Context{kAlice.accountId, kNow.addDays(-8)}),
              (QStringList{"ABC-1", "ABC-2", "XYZ-3"}));
}

TEST(JqlEngine, DayFunctionsCountInTheClocksTimeZone)
{
    const TestCatalog catalog;
    const std::vector<Issue> issues = makeIssues();
    const Query query = parsed(QStringLiteral("created >= startOfDay()"), catalog);
    // 15:30 UTC is already the next day at UTC+10, whose day began at 14:00 UTC.
    const QDateTime east = kNow.toTimeZone(QTimeZone(10 * 3600));
    EXPECT_EQ(search(query, issues, Context{kAlice.accountId, kNow}), QStringList{"ABC-1"});
    // The instant is the same and only the zone differs. ABC-1 was created at 09:00 UTC, before
    // that eastern day began, so no issue is left.
    EXPECT_TRUE(search(query, issues, Context{kAlice.accountId, east}).isEmpty());
}

// The caller's identity comes from the Context at search time, not from the parsed query.
TEST(JqlEngine, CurrentUserMatchesNobodyForAnAnonymousCaller)
{
    const TestCatalog catalog;
    const std::vector<Issue> issues = makeIssues();
    const Query query = parsed(QStringLiteral("assignee = currentUser()"), catalog);
    // The caller is given by login name instead of account id; a match on any spelling of the
    // assignee is enough.
    EXPECT_EQ(search(query, issues, Context{kBob.name, kNow}), QStringList{"ABC-2"});
    // ABC-10 has no assignee. A null caller must not be taken for EMPTY, or that issue would turn
    // up here.
    EXPECT_TRUE(search(query, issues, Context{QString(), kNow}).isEmpty());
}

TEST(JqlEngine, ASprintFunctionWithNoSprintsMatchesNothing)
{
    // Wraps a TestCatalog because that class is final. Fields and values are passed on and only
    // the sprint lists are emptied; functions and saved filters keep what Catalog provides by
    // default.
    struct NoSprints final : Catalog {
        TestCatalog inner;
        std::optional<FieldInfo> field(const QString &typed) const override { return inner.field(typed); }
        bool knowsValue(const FieldInfo &f, const QString &v) const override { return inner.knowsValue(f, v); }
        QStringList openSprints() const override { return {}; }
        QStringList futureSprints() const override { return {}; }
        QStringList closedSprints() const override { return {}; }
    } catalog;
    const std::vector<Issue> issues = makeIssues();
    // parsed() records a failure if the query is refused, so an empty sprint list has to be a
    // valid query with no hits, not an error. Nor may an empty list be read as no restriction.
    EXPECT_TRUE(search(parsed(QStringLiteral("sprint in openSprints()"), catalog), issues, {kAlice.accountId, kNow})
                    .isEmpty());
}

// A thousand issues spread over two projects, statuses and dates, as the store serves them.
std::vector<Issue> manyIssues()
{
    // Each field depends only on the index i, mostly on its remainder by a small number, so a test
    // can work out the expected hits by arithmetic. The remainders by 2 and 4 are linked: ABC has
    // the even i and therefore only the priorities Highest and Medium.
    const QStringList statuses{"To Do", "In Progress", "Done"};
    const std::vector<Priority> priorities{{"Highest", 1}, {"High", 2}, {"Medium", 3}, {"Low", 4}};
    std::vector<Issue> issues(1000);
    for (int i = 0; i < 1000; ++i) {
        Issue &issue = issues[size_t(i)];
        issue.project = i % 2 ? QStringLiteral("XYZ") : QStringLiteral("ABC");
        // The number is i + 1, so i = 0 is ABC-1 and i = 1 is XYZ-2. Numbers run across both
        // projects and no key repeats.
        issue.key = issue.project + QLatin1Char('-') + QString::number(i + 1);
        issue.id = QString::number(10000 + i);
        issue.status = statuses[i % 3];
        issue.priority = priorities[size_t(i % 4)];
        // Remainder 0 leaves the issue unassigned, 1 gives it to the first user, and 2, 3 and 4
        // give it to the second.
        if (i % 5)
            issue.assignee = i % 5 == 1 ? kAlice : kBob;
        // Every seventh issue says "login", the others "logging". The two share a beginning, so a
        // search that ignored word ends would have to be noticed by the whole words it returns.
        issue.summary = QStringLiteral("Issue %1 about %2").arg(i).arg(i % 7 ? "logging" : "login");
        // Each issue is one hour older than the one before, so creation date descending is the
        // same as index ascending.
        issue.created = kNow.addSecs(-3600 * i);
        // Runs from 0 to 12, so some issues have a real estimate of zero.
        issue.storyPoints = i % 13;
    }
    return issues;
}

// Compares the engine with a plain loop that states the same conditions on the index.
TEST(JqlEngine, SearchesAndSortsAThousandIssues)
{
    const TestCatalog catalog;
    const std::vector<Issue> issues = manyIssues();
    const Query query = parsed(QStringLiteral("project = ABC AND status != Done AND (assignee = currentUser() OR "
                                              "assignee is EMPTY) AND summary ~ \"login\" AND created >= -30d "
                                              "ORDER BY priority ASC, created DESC"),
                               catalog);
    const QStringList keys = search(query, issues, Context{kAlice.accountId, kNow});
    QStringList expected;
    // The outer loop gives priority ascending, and the inner one walks from the newest issue to
    // the oldest, which together is the order the query asks for.
    for (int sequence = 1; sequence <= 4; ++sequence) {
        for (const Issue &issue : issues) {
            // The index comes from the address, so the loop variable has to be a reference into
            // the vector; a copy would give a meaningless difference.
            const int i = int(&issue - issues.data());
            const bool mine = !issue.assignee || issue.assignee->accountId == kAlice.accountId;
            // Term by term: even i is ABC, a remainder other than 2 by 3 is not Done, a multiple
            // of 7 says "login", and 720 hours are the 30 days, limit included. For i = 0 all hold
            // and ABC-1 comes first. The next with the top priority is i = 196: it is in progress,
            // has remainder 1 by 5 and so belongs to the caller, and gives ABC-197.
            if (issue.priority.sequence == sequence && i % 2 == 0 && i % 3 != 2 && mine && i % 7 == 0 && i <= 720)
                expected << issue.key;
        }
    }
    // Two empty lists would compare equal and prove nothing.
    EXPECT_FALSE(expected.isEmpty());
    EXPECT_EQ(keys, expected);
}

// Pieces of real queries, so that random strings reach past the lexer into the parser.
const std::vector<QString> kFragments{
    "project", "=", "ABC", "AND", "OR", "NOT", "(", ")", ",", "in", "not in", "is", "EMPTY", "\"", "'", "\\",
    "~", "!~", "!=", "<", ">=", "ORDER BY", "DESC", "cf[10016]", "cf[", "currentUser()", "startOfDay(", "-1d",
    "sprint", "openSprints()", "created", "2026-03-18", "summary", "*", "@", "\n", " ", "key", "ABC-1", "&&", "|",
    "!", "\"Story Points\"", "labels", "\\u00", "duedate", "now()", "rank"};

// Checks no particular answer, only what must hold for any input: parsing returns, an error has a
// message and a plausible place, and a query that parses can be run.
TEST(JqlEngine, NoInputCrashesItAndEveryErrorNamesAPlaceInTheQuery)
{
    const TestCatalog catalog;
    const std::vector<Issue> issues = makeIssues();
    // A fixed seed, with plain remainders instead of a library distribution, gives the same
    // strings on every platform, so a failure can be repeated.
    std::mt19937 random(20260318);
    int parsedCount = 0;
    for (int round = 0; round < 4000; ++round) {
        QString jql;
        // From 0 to 11 pieces; with 0 the query is empty, which is valid and matches every issue.
        const int pieces = int(random() % 12);
        for (int i = 0; i < pieces; ++i) {
            if (round % 2) {
                // Odd rounds use fragments. The space keeps neighbours from running together into
                // one word, so more of them arrive as separate tokens.
                jql += kFragments[random() % kFragments.size()] + QLatin1Char(' ');
            } else {
                // Even rounds use raw characters from U+0000 to U+024F, control characters and the
                // null character included.
                jql += QChar(char16_t(random() % 0x0250));
            }
        }
        const auto result = Query::parse(jql, catalog);
        if (const auto *error = std::get_if<Error>(&result)) {
            EXPECT_FALSE(error->message.isEmpty()) << jql.toStdString();
            EXPECT_GE(error->position, 0) << jql.toStdString();
            // Positions start at 1, so one past the length is the place just after the last
            // character.
            EXPECT_LE(error->position, jql.size() + 1) << jql.toStdString();
            // A position of 0 means that no place is named, and the message then need not end with
            // one.
            if (error->position > 0) {
                EXPECT_TRUE(error->message.endsWith(QStringLiteral("character %1)").arg(error->position)))
                    << jql.toStdString();
            }
            continue;
        }
        ++parsedCount;
        // The result does not matter here; the call drives matching and sorting with queries
        // nobody wrote by hand.
        search(std::get<Query>(result), issues, Context{kAlice.accountId, kNow});
    }
    // The fragments form valid queries often enough that evaluation is exercised too.
    EXPECT_GT(parsedCount, 100);
}

TEST(JqlEngine, APeriodBeyondTheCalendarIsAnInvalidDate)
{
    const TestCatalog catalog;
    // The second period repeats a term 3000 times. Each term is small enough on its own, but they
    // add up to 2,999,997,000 years, more than a signed 32-bit integer can hold, so the sum has to
    // be guarded as well as each number.
    for (const QString &period : {QStringLiteral("-10001y"), QStringLiteral("999999y").repeated(3000)}) {
        const auto result = Query::parse(QStringLiteral("created > \"%1\"").arg(period), catalog);
        ASSERT_TRUE(std::holds_alternative<Error>(result));
        // The message quotes the period in full, even the one of 21,000 characters.
        EXPECT_TRUE(std::get<Error>(result).message.startsWith(QStringLiteral("Date value '%1'").arg(period)));
    }
    // The counterpart that must still parse, so the limit lies above 9999 years and no higher than
    // 10001.
    EXPECT_TRUE(std::holds_alternative<Query>(Query::parse(QStringLiteral("created > -9999y"), catalog)));
}

// Each way of nesting gets 20,000 levels, enough to exhaust the stack if the parser recursed
// without a limit.
TEST(JqlEngine, DeepNestingIsAnErrorNotAStackOverflow)
{
    const TestCatalog catalog;
    // The parenthesis and both spellings of NOT are tried separately, since each can nest without
    // end on its own.
    for (const QString &prefix : {QStringLiteral("("), QStringLiteral("NOT "), QStringLiteral("!")}) {
        const QString jql = prefix.repeated(20000) + QStringLiteral("project = ABC");
        const auto result = Query::parse(jql, catalog);
        ASSERT_TRUE(std::holds_alternative<Error>(result));
        EXPECT_EQ(std::get<Error>(result).line, 1);
    }
    // Fifty balanced levels must still parse, so the limit cannot be set below that.
    const QString fine = QStringLiteral("(").repeated(50) + QStringLiteral("project = ABC") + QStringLiteral(")").repeated(50);
    EXPECT_TRUE(std::holds_alternative<Query>(Query::parse(fine, catalog)));
}

} // namespace
