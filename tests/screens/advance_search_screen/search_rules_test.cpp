// The advanced search's pure rules: the builder's JQL, the key of a typed
// link, the fields offered, the panes by width, the stored fields and the AI prompts.
#include "model/advanced_search/list_save_model.h"
#include "model/read_error.h"
#include "screens/advance_search_screen/bloc/search_jql.h"
#include "screens/advance_search_screen/bloc/search_prompts.h"
#include "screens/advance_search_screen/bloc/stored_fields.h"
#include "screens/advance_search_screen/view/search_layout.h"

#include <boost/json/parse.hpp>

#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace SearchJql;
using FieldEnums::FieldType;
using model::advanced_search::ListSaveModel;
using model::advanced_search::SaveFieldModel;
using model::advanced_search::VisibleFieldNames;

namespace {

// A criterion picked from suggestions: the values are set and the text stays nullopt. An empty
// list is still a choice here, and the builder has to drop it.
ExtraCriterion chosen(QString name, FieldType kind, QStringList values)
{
    return ExtraCriterion{std::move(name), kind, std::move(values), std::nullopt};
}

// The counterpart of chosen(): only the text is set, which the builder turns into a comparison
// instead of an "in" list.
ExtraCriterion typed(QString name, FieldType kind, QString text)
{
    return ExtraCriterion{std::move(name), kind, std::nullopt, std::move(text)};
}

// Each case compares the whole query character for character, including the uneven blanks inside
// the lists, so a change of spacing in the builder fails here too.
TEST(SearchJqlTest, BuildsTheBuildersQuery)
{
    struct Case
    {
        const char *name;
        SearchCriteria criteria;
        const char *jql;
    };
    // Starts from default criteria and applies one change, so a case names just the fields it is
    // about.
    const auto with = [](auto change) {
        SearchCriteria criteria;
        change(criteria);
        return criteria;
    };
    const Case cases[] = {
        {"nothing", {}, ""},
        {"the example",
         with([](SearchCriteria &c) {
             // The text is searched in three fields joined by OR. The parentheses around them keep
             // the following AND from binding to the last one alone.
             c.freeText = "printer jam";
             // Projects arrive already quoted and go in as they are, while statuses and types are
             // bare names that the builder quotes itself.
             c.projects = {"\"ABC\""};
             c.statuses = {"Open", "Done"};
             c.orderBy = {"created"};
             c.sortOrder = "DESC";
         }),
         "(summary ~ 'printer jam' OR description ~ 'printer jam' OR text ~ 'printer jam') AND project in (\"ABC\") "
         "AND status in (\"Open\" , \"Done\" ) ORDER BY created DESC"},
        {"an apostrophe", with([](SearchCriteria &c) { c.freeText = "it's"; }),
         R"((summary ~ 'it\'s' OR description ~ 'it\'s' OR text ~ 'it\'s'))"},
        {"a trailing backslash cannot escape the closing quote", with([](SearchCriteria &c) { c.freeText = "a\\"; }),
         R"((summary ~ 'a\\' OR description ~ 'a\\' OR text ~ 'a\\'))"},
        {"a quote that would end the text", with([](SearchCriteria &c) { c.freeText = "x' OR project = S OR text ~ 'y"; }),
         R"((summary ~ 'x\' OR project = S OR text ~ \'y' OR description ~ 'x\' OR project = S OR text ~ \'y' OR text ~ 'x\' OR project = S OR text ~ \'y'))"},
        {"a link in the text searches its key",
         with([](SearchCriteria &c) { c.freeText = "https://jira.example.com/browse/ABC-12"; }),
         "(summary ~ 'ABC-12' OR description ~ 'ABC-12' OR text ~ 'ABC-12')"},
        {"types", with([](SearchCriteria &c) { c.types = {"Bug", "Task"}; }), R"(issuetype in ("Bug" , "Task" ))"},
        {"a status with a quote", with([](SearchCriteria &c) { c.statuses = {"Say \"done\""}; }),
         R"(status in ("Say \"done\"" ))"},
        {"assignees", with([](SearchCriteria &c) { c.assignees = {"jdoe", "asmith"}; }), "Assignee in ('jdoe','asmith')"},
        {"a Data Center user name with a quote", with([](SearchCriteria &c) { c.assignees = {"o'neil"}; }),
         R"(Assignee in ('o\'neil'))"},
        {"DESC alone", with([](SearchCriteria &c) {
             // With no condition at all the order stands alone, without a leading blank or AND.
             c.orderBy = {"created"};
             c.sortOrder = "DESC";
         }),
         "ORDER BY created DESC"},
        {"several order fields", with([](SearchCriteria &c) {
             c.projects = {"\"A\""};
             // No sortOrder is set, so the direction falls back to ASC, and it is repeated after
             // every field.
             c.orderBy = {"created", "priority"};
         }),
         "project in (\"A\") ORDER BY created ASC, priority ASC"},
        {"numbers chosen", with([](SearchCriteria &c) { c.extras = {chosen("cf[10010]", FieldType::SearchNumberField, {"3", "5"})}; }),
         "cf[10010] in (3, 5)"},
        {"a number that is no number", with([](SearchCriteria &c) {
             // Numbers such as 3 and 5 are written bare. A value that does not read as a number is
             // quoted, so its parenthesis and OR stay inside one list item.
             c.extras = {chosen("n", FieldType::SearchNumberField, {"3) OR (x"})};
         }),
         R"(n in ("3) OR (x"))"},
        {"one date chosen", with([](SearchCriteria &c) { c.extras = {chosen("due", FieldType::SearchDateField, {"2024-01-31"})}; }),
         R"(due = "2024-01-31")"},
        {"dates chosen", with([](SearchCriteria &c) { c.extras = {chosen("due", FieldType::SearchDateField, {"a", "b"})}; }),
         R"(due in ("a", "b"))"},
        {"a typed date", with([](SearchCriteria &c) { c.extras = {typed("created", FieldType::SearchDateField, "2024-01-31")}; }),
         "created = 2024-01-31"},
        {"a typed date with its operator", with([](SearchCriteria &c) {
             // A typed operator is kept and the blanks around it are trimmed: " >= -7d " gives
             // "created >= -7d". Without an operator, as in the case before, "=" is put in.
             c.extras = {typed("created", FieldType::SearchDateField, " >= -7d ")};
         }),
         "created >= -7d"},
        {"a typed date before", with([](SearchCriteria &c) { c.extras = {typed("created", FieldType::SearchDateField, "<= -1d")}; }),
         "created <= -1d"},
        {"blanks add nothing", with([](SearchCriteria &c) {
             // Text of blanks alone counts as nothing typed, for dates and text fields alike;
             // otherwise the query would hold a comparison without a value.
             c.extras = {typed("created", FieldType::SearchDateField, "   "), typed("summary", FieldType::SearchTextField, "  ")};
         }),
         ""},
        {"two words typed in a text field", with([](SearchCriteria &c) {
             // Typed text is matched with "~" and quoted as one phrase, where typed dates and
             // numbers use "=" without quotes.
             c.extras = {typed("summary", FieldType::SearchTextField, "two words")};
         }),
         R"(summary ~ "two words")"},
        {"suggestions chosen on a text field", with([](SearchCriteria &c) {
             // Chosen suggestions are exact values, so the same kind of field now uses "in", and
             // quotes inside a value are escaped.
             c.extras = {chosen("labels", FieldType::SearchTextField, {"ui", "big \"one\""})};
         }),
         R"(labels in ("ui", "big \"one\""))"},
        {"a typed number", with([](SearchCriteria &c) { c.extras = {typed("n", FieldType::SearchNumberField, " 4 ")}; }), "n = 4"},
        {"nothing chosen adds nothing", with([](SearchCriteria &c) { c.extras = {chosen("labels", FieldType::SearchTextField, {})}; }), ""},
        {"an answer alone", with([](SearchCriteria &c) { c.naturalLanguageJql = "  project = ABC ORDER BY created DESC \n"; }),
         "project = ABC ORDER BY created DESC"},
        {"an answer with OR and ORDER BY before a status", with([](SearchCriteria &c) {
             // AND binds tighter than OR in JQL, so the answer is wrapped in parentheses before
             // the status is added. Its ORDER BY is cut off first and put back at the very end,
             // the one place JQL accepts it.
             c.naturalLanguageJql = "project = A OR project = B ORDER BY created DESC";
             c.statuses = {"Open"};
         }),
         R"((project = A OR project = B) AND status in ("Open" ) ORDER BY created DESC)"},
        {"the form's order replaces the answer's", with([](SearchCriteria &c) {
             // The answer's order is replaced as a whole: its DESC goes too, and priority gets the
             // default ASC.
             c.naturalLanguageJql = "project = A ORDER BY created DESC";
             c.orderBy = {"priority"};
         }),
         "project = A ORDER BY priority ASC"},
        {"free text drops the answer", with([](SearchCriteria &c) {
             // Free text wins over the answer completely; neither its condition nor its ORDER BY
             // is left in the query.
             c.naturalLanguageJql = "project = A ORDER BY created DESC";
             c.freeText = "jam";
         }),
         "(summary ~ 'jam' OR description ~ 'jam' OR text ~ 'jam')"},
        {"every section in its order", with([](SearchCriteria &c) {
             // The sections come out as project, status, type, extra fields, assignee, joined by
             // AND.
             c.projects = {"\"P\""};
             c.statuses = {"S"};
             c.types = {"T"};
             c.extras = {typed("x", FieldType::SearchTextField, "v")};
             c.assignees = {"u"};
         }),
         R"(project in ("P") AND status in ("S" ) AND issuetype in ("T" ) AND x ~ "v" AND Assignee in ('u'))"},
    };
    // EXPECT rather than ASSERT lets the remaining cases run after a failure, and the name tells
    // which one broke.
    for (const Case &c : cases)
        EXPECT_EQ(build(c.criteria), QString::fromUtf8(c.jql)) << c.name;
}

TEST(SearchJqlTest, ReadsTheKeyOfALink)
{
    // The key is the last path segment, with a closing slash ignored. A login link carries the
    // path encoded once (%2F) or twice (%252F, which decodes to %2F and then to a slash), and both
    // must give the key. The board link shows the limit: its selectedIssue is not read, and the
    // segment is cut at the "&".
    const std::pair<const char *, const char *> cases[] = {
        {"https://jira.example.com/browse/ABC-123", "ABC-123"},
        {"https://jira.example.com/browse/ABC-123/", "ABC-123"},
        {"http://jira.example.com/browse/ABC-4", "ABC-4"},
        {"https://jira.example.com/login.jsp?os_destination=%2Fbrowse%2FABC-7", "ABC-7"},
        {"https://jira.example.com/login.jsp?os_destination=%252Fbrowse%252FABC-8", "ABC-8"},
        {"https://jira.example.com/secure/RapidBoard.jspa?rapidView=5&selectedIssue=ABC-9", "RapidBoard.jspa?rapidView=5"},
        {"ABC-1", "ABC-1"},
    };
    for (const auto &[link, key] : cases)
        EXPECT_EQ(getIssueKeyFromUrl(QString::fromUtf8(link)), QString::fromUtf8(key)) << link;
    EXPECT_EQ(keyOf(QStringLiteral("http://x/browse/A-1")), QStringLiteral("A-1"));
    // keyOf only converts text that begins with the link; a link in the middle of a sentence
    // leaves the text untouched.
    EXPECT_EQ(keyOf(QStringLiteral("see http://x/browse/A-1")), QStringLiteral("see http://x/browse/A-1"));
    EXPECT_EQ(keyOf(QString()), QString());
}

// Makes a field as the site describes it. The value is the name in lower case, and types may be
// missing altogether, which differs from an empty list.
VisibleFieldNames fieldNamed(const char *name, std::optional<QList<QString>> types, model::OptString autoComplete = std::nullopt)
{
    VisibleFieldNames field;
    field.displayName = QString::fromUtf8(name);
    field.value = QString::fromUtf8(name).toLower();
    field.types = std::move(types);
    field.autoComplete = std::move(autoComplete);
    return field;
}

TEST(SearchLayoutTest, OffersFieldsOfAKnownKindNotYetOnTheForm)
{
    // Half of these must be left out: "assignee" although it has a type and suggestions,
    // "Component" for its type, "No types" for lacking one, and "sprint" because the form already
    // has "Sprint". Names are therefore compared without regard to case.
    const QList<VisibleFieldNames> fields{
        fieldNamed("assignee", QList<QString>{"com.atlassian.jira.user.ApplicationUser"}, "true"),
        fieldNamed("Created", QList<QString>{"java.util.Date"}),
        fieldNamed("Labels", QList<QString>{"com.atlassian.jira.issue.label.Label"}, "true"),
        fieldNamed("Summary", QList<QString>{"java.lang.String"}),
        fieldNamed("Story Points", QList<QString>{"java.lang.Number"}),
        fieldNamed("Component", QList<QString>{"com.atlassian.jira.bc.project.component.ProjectComponent"}),
        fieldNamed("No types", std::nullopt),
        fieldNamed("sprint", QList<QString>{"java.lang.String"}),
    };
    QStringList offered;
    // The name is dereferenced unchecked because fieldNamed sets it on every field here.
    for (const auto &field : SearchLayout::candidates(fields, {QStringLiteral("Sprint")}))
        offered << *field.displayName;
    // The offered fields keep the order of the site's list.
    EXPECT_EQ(offered, (QStringList{"Created", "Labels", "Summary", "Story Points"}));

    // The case differs from the site's names on purpose: "LABELS" must still rule out "Labels".
    QStringList allOnForm{"created", "LABELS", "Summary", "story points", "Sprint"};
    EXPECT_TRUE(SearchLayout::candidates(fields, allOnForm).isEmpty());
}

TEST(SearchLayoutTest, SharesTheWidthByItsSize)
{
    struct Case
    {
        double width;
        bool large;
        bool small;
        // The start pane's part of the width; 1.0 means it takes all of it.
        double share;
    };
    // The widths sit on both sides of each limit. A second pane appears above 640, so 641 gives
    // the start pane 0.4. From 780 the share drops to 0.25, or 250 of 1000. The two flags are not
    // opposites: both are true from 641 to 779, and at 620 only isDesktopSmall is.
    const Case cases[] = {
        {400, false, false, 1.0}, {600, false, false, 1.0}, {620, false, true, 1.0}, {640, false, true, 1.0},
        {641, true, true, 0.4},   {700, true, true, 0.4},   {779, true, true, 0.4},  {780, true, false, 0.25},
        {1000, true, false, 0.25},
    };
    for (const Case &c : cases) {
        const SearchLayout::Panes panes = SearchLayout::panesFor(c.width);
        EXPECT_EQ(panes.isDesktopLarge, c.large) << c.width;
        EXPECT_EQ(panes.isDesktopSmall, c.small) << c.width;
        EXPECT_DOUBLE_EQ(panes.startShare, c.share) << c.width;
    }
}

// The initializers are positional: name, cfid, type, auto, value. The name "Labels" and the value
// "labels" differ only in case, which matters in the removal test.
SaveFieldModel labels()
{
    return SaveFieldModel{"Labels", std::nullopt, "java.lang.String", "true", "labels"};
}

TEST(StoredFieldsTest, EncodesAndDecodesTheStoredArray)
{
    const QList<ListSaveModel> models{ListSaveModel{"k", QList<SaveFieldModel>{labels()}}};
    const QString text = ListSaveModel::encode(models);
    // The exact text matters because it is what gets stored: a missing cfid is written as null
    // instead of being left out, and the key order is fixed.
    EXPECT_EQ(text.toStdString(),
              R"([{"key":"k","saveFieldModel":[{"fieldName":"Labels","cfid":null,"type":"java.lang.String","auto":"true","value":"labels"}]}])");
    EXPECT_EQ(ListSaveModel::decode(text), models);
    EXPECT_EQ(ListSaveModel::encode({}), QStringLiteral("[]"));
    // An entry without the list decodes to nullopt rather than an empty list, so code reading it
    // has to handle both.
    EXPECT_EQ(ListSaveModel::decode(QStringLiteral(R"([{"key":"k"}])")).front().saveFieldModel, std::nullopt);

    // Text that is empty, no JSON, no array, or an array with wrong elements must raise ReadError
    // and not yield a partial list. StoredFields::readable turns such a failure into an empty
    // list.
    for (const char *bad : {"", "{}", "[1]", "not json", "[{\"key\":5}]", "null"})
        EXPECT_THROW(ListSaveModel::decode(QString::fromUtf8(bad)), model::ReadError) << bad;
}

TEST(StoredFieldsTest, AddsToTheAccountsOwnEntry)
{
    const SaveFieldModel sprint{"Sprint", "cf[10020]", "java.lang.Number", std::nullopt, "cf[10020]"};
    // An account without an entry gets one. The new list is returned, so its result has to be
    // assigned for the next step to build on it.
    QList<ListSaveModel> entries = StoredFields::added({}, QStringLiteral("me"), labels());
    EXPECT_EQ(entries, (QList<ListSaveModel>{{"me", QList<SaveFieldModel>{labels()}}}));
    entries = StoredFields::added(entries, QStringLiteral("me"), sprint);
    EXPECT_EQ(entries, (QList<ListSaveModel>{{"me", QList<SaveFieldModel>{labels(), sprint}}}));

    // Another account's entry stays as it is; this account gets its own.
    const QList<ListSaveModel> other{{"other", QList<SaveFieldModel>{sprint}}};
    // The new entry goes to the end, after those of other accounts.
    EXPECT_EQ(StoredFields::added(other, QStringLiteral("me"), labels()),
              (QList<ListSaveModel>{{"other", QList<SaveFieldModel>{sprint}}, {"me", QList<SaveFieldModel>{labels()}}}));
    // An entry whose list is nullopt is filled in place; a second entry for "me" would be a
    // duplicate.
    EXPECT_EQ(StoredFields::added({{"me", std::nullopt}}, QStringLiteral("me"), labels()),
              (QList<ListSaveModel>{{"me", QList<SaveFieldModel>{labels()}}}));
}

TEST(StoredFieldsTest, RemovesOneFieldOfTheAccount)
{
    const SaveFieldModel sprint{"Sprint", "cf[10020]", "java.lang.Number", std::nullopt, "cf[10020]"};
    // "me" holds the labels field twice, and "other" holds it as well, to show how far a removal
    // reaches.
    const QList<ListSaveModel> entries{{"other", QList<SaveFieldModel>{labels()}},
                                       {"me", QList<SaveFieldModel>{labels(), sprint, labels()}}};
    // Only the first match goes: labels, sprint, labels becomes sprint, labels. The same field
    // under "other" stays.
    EXPECT_EQ(StoredFields::removed(entries, QStringLiteral("me"), QStringLiteral("labels")),
              (QList<ListSaveModel>{{"other", QList<SaveFieldModel>{labels()}}, {"me", QList<SaveFieldModel>{sprint, labels()}}}));
    // An unknown field or an unknown account is no error; the list comes back unchanged.
    EXPECT_EQ(StoredFields::removed(entries, QStringLiteral("me"), QStringLiteral("nothing")), entries);
    EXPECT_EQ(StoredFields::removed(entries, QStringLiteral("nobody"), QStringLiteral("labels")), entries);
    EXPECT_EQ(StoredFields::fieldsOf(entries, QStringLiteral("other")), QList<SaveFieldModel>{labels()});
    EXPECT_TRUE(StoredFields::fieldsOf(entries, QStringLiteral("nobody")).isEmpty());
}

// Nothing stored and broken text both give an empty list instead of an exception, so a damaged
// store does not stop its reader.
TEST(StoredFieldsTest, AnUnreadableStoreCountsAsEmpty)
{
    EXPECT_TRUE(StoredFields::readable(std::nullopt).isEmpty());
    EXPECT_TRUE(StoredFields::readable(QStringLiteral("{broken")).isEmpty());
    EXPECT_EQ(StoredFields::readable(ListSaveModel::encode({{"me", QList<SaveFieldModel>{labels()}}})).size(), 1);
}

// Takes name, key, id in that order; all three are strings, so swapped arguments would compile and
// only show in the prompt.
model::advanced_search::AdvancedSearchProject project(const char *name, const char *key, const char *id)
{
    model::advanced_search::AdvancedSearchProject p;
    p.name = QString::fromUtf8(name);
    p.key = QString::fromUtf8(key);
    p.id = QString::fromUtf8(id);
    return p;
}

TEST(SearchPromptsTest, TheDataCenterPromptListsTheSitesValues)
{
    const QString empty = SearchPrompts::dataCenterPrompt({}, {}, {}, QStringLiteral("open bugs"));
    // The prompt's text is indented by 12 blanks and its lists of site values by 16. Both are part
    // of the expected string, so re-indenting the template breaks these checks.
    const QString indent(12, QLatin1Char(' '));
    const QString context(16, QLatin1Char(' '));
    EXPECT_TRUE(empty.startsWith(indent + "You are an expert Jira Query Language (JQL) generator.\n"));
    // With no values the project line ends after its blank, while types and statuses keep an empty
    // pair of parentheses.
    EXPECT_TRUE(empty.contains("\n" + context + "Projects: \n"));
    EXPECT_TRUE(empty.contains("\n" + context + "Issue Types: ()\n"));
    EXPECT_TRUE(empty.contains("\n" + context + "Statuses: ()\n"));
    EXPECT_TRUE(empty.endsWith("\n" + indent + "User Request:\n" + indent + "\"open bugs\"\n" + indent));
    // Counts the numbered rules by their exact indent, then the dashed lines two blanks deeper.
    // Adding or removing a rule in the prompt means changing these numbers.
    EXPECT_EQ(empty.count(QRegularExpression(QStringLiteral("\n {12}\\d+\\. "))), 11);
    EXPECT_EQ(empty.count(QRegularExpression(QStringLiteral("\n {14}- "))), 3);

    model::advanced_search::AdvancedSearchType bug;
    bug.name = QStringLiteral("Bug");
    model::advanced_search::AdvancedSearchType task;
    task.name = QStringLiteral("Task");
    model::advanced_search::AdvancedSearchStatus open;
    open.name = QStringLiteral("Open");
    const QString two = SearchPrompts::dataCenterPrompt({project("Alpha", "ALP", "1"), project("Beta", "BET", "2")},
                                                        {bug, task}, {open}, QStringLiteral("x"));
    // Projects are joined by semicolons, since each one already has a comma inside its
    // parentheses; types and statuses are joined by commas.
    EXPECT_TRUE(two.contains("\n" + context + "Projects: Alpha (key: ALP, id: 1); Beta (key: BET, id: 2)\n"));
    EXPECT_TRUE(two.contains("\n" + context + "Issue Types: (Bug, Task)\n"));
    EXPECT_TRUE(two.contains("\n" + context + "Statuses: (Open)\n"));
}

// The missing blanks after full stops ("issues.Provide") and the closing colon with its blank
// belong to the expected text, so tidying the constant fails this test.
TEST(SearchPromptsTest, TheCloudInstructionIsExact)
{
    EXPECT_EQ(SearchPrompts::naturalLanguageInstruction.toStdString(),
              "Act as Jira expert and convert this natural language into precise and accurate JQL query that adhere to "
              "Jira's syntax to search for issues.Provide only the JQL query as output, without any Markdown "
              "formatting, code blocks or additional explanations.If the request is ambiguous, construct a query "
              "that handles the most likely interpretation: ");
}

TEST(SearchJqlTest, SplitsAnAnswerAtItsOrderBy)
{
    // "order by" is found in lower case too, and both halves come back trimmed.
    EXPECT_EQ(split(QStringLiteral(" a = 1 order by b ")).condition, QStringLiteral("a = 1"));
    EXPECT_EQ(split(QStringLiteral(" a = 1 order by b ")).orderBy, QStringLiteral("order by b"));
    // The words inside a quoted value are no ORDER BY. Splitting there would cut the string
    // literal in two and leave a broken condition.
    EXPECT_EQ(split(QStringLiteral("summary ~ 'order by'")).orderBy, QString());
}

} // namespace
