/*
 * Calls the functions of jira_forms directly and compares their results with fixed values. JSON
 * literals become model objects through the small helpers at the top, and most tests walk a local
 * table of cases with one expectation per row. The expectations don't stop the test, so a wrong
 * row is reported by its name or input and the rows after it still run. The tests share no state
 * and can run in any order.
 */
#include "screens/issue_details_screen/view/issue_fields/jira_form_rules.h"
#include "screens/issue_details_screen/view/issue_fields/jira_form_calls.h"

#include <boost/json.hpp>

#include <gtest/gtest.h>

// The forms' rules as tables: answer texts, documents read at depths 2, 3 and 7 (and the
// bound), the question order, the required check of each kind, the answers body as sent, the
// titles and the export's file name.
namespace {

// A malformed literal makes the parse throw, so a typing error in a row ends its test with an
// exception instead of comparing a half-read form.
model::JiraAttachedFormDetails formOf(const char *json)
{
    return model::JiraAttachedFormDetails::fromJson(boost::json::parse(json));
}

model::JiraFormAnswer answerOf(const char *json)
{
    return model::JiraFormAnswer::fromJson(boost::json::parse(json));
}

model::AdfDoc docOf(const std::string &json)
{
    // Deeper than the parser's default allows.
    boost::json::parse_options options;
    // Each level of a document costs two levels of JSON, the node's object and its content array.
    // A text at depth 65 is an object at JSON level 131, far past the parser's default of 32.
    options.max_depth = 1000;
    // The empty second argument is the default storage; it is there only to reach the options
    // behind it.
    return model::AdfDoc::fromJson(boost::json::parse(json, {}, options));
}

/// A document whose one text lies `depth` levels down (its top-level node at depth 1).
std::string nestedDoc(int depth, const char *text)
{
    // The text is pasted in unescaped, so it must hold no quotes or backslashes.
    std::string node = std::string(R"({"type":"text","text":")") + text + R"("})";
    // Wraps from the inside out, so the top-level node is a bulletList whenever depth is 2 or
    // more. For depth 3, level 2 puts the text in a listItem and level 1 puts that in a
    // bulletList. At depth 1 the loop doesn't run and the text itself is the top-level node.
    for (int level = depth - 1; level >= 1; --level)
        node = std::string(R"({"type":")") + (level % 2 ? "bulletList" : "listItem") + R"(","content":[)" + node + "]}";
    return R"({"version":1,"type":"doc","content":[)" + node + "]}";
}

TEST(JiraFormRules, AnAnswerReadsAsItsChoicesDateTextOrDocument)
{
    const model::JiraFormQuestion colours = model::JiraFormQuestion::fromJson(boost::json::parse(
        R"({"type":"cd","choices":[{"id":"1","label":"Red"},{"id":"2","label":"Green"},{"id":"3","label":"Blue"}]})"));
    // The same kind of question with no choices to look ids up in.
    const model::JiraFormQuestion plain = model::JiraFormQuestion::fromJson(boost::json::parse(R"({"type":"cd"})"));
    struct Case
    {
        const char *name;
        const model::JiraFormQuestion *question;
        const char *answer;
        // No value means there is nothing to show, which is not the same as an empty string.
        std::optional<QString> shown;
    };
    // The rows also fix which part wins. Choice ids the question doesn't list are shown as they
    // are, so 7 and 9 stay "7, 9". When the question is absent or has no choices, the chosen ids
    // are passed over: the answer falls to its text if it has one, else to no value.
    const Case cases[] = {
        {"labels of the chosen", &colours, R"({"choices":["1","3"]})", QStringLiteral("Red, Blue")},
        {"ids when none is known", &colours, R"({"choices":["7","9"]})", QStringLiteral("7, 9")},
        {"choices of a question without any", &plain, R"({"choices":["1"],"text":"x"})", QStringLiteral("x")},
        {"no question", nullptr, R"({"choices":["1"]})", std::nullopt},
        {"date and time", nullptr, R"({"date":"2026-03-09","time":"09:30:00"})", QStringLiteral("2026-03-09 09:30:00")},
        {"date alone", nullptr, R"({"date":"2026-03-09"})", QStringLiteral("2026-03-09")},
        {"text trimmed", nullptr, R"({"text":"  Mia  "})", QStringLiteral("Mia")},
        {"blank text, no document", nullptr, R"({"text":"   "})", std::nullopt},
        {"document", nullptr,
         R"({"adf":{"version":1,"type":"doc","content":[{"type":"paragraph","content":[{"type":"text","text":"Hello"}]}]}})",
         QStringLiteral("Hello")},
        {"empty document", nullptr, R"({"adf":{"version":1,"type":"doc","content":[]}})", std::nullopt},
        {"nothing", nullptr, R"({})", std::nullopt},
    };
    for (const Case &c : cases)
        EXPECT_EQ(jira_forms::answerText(c.question, answerOf(c.answer)), c.shown) << c.name;
}

TEST(JiraFormRules, ADocumentsTextsAreReadAtEveryDepthUpToTheBound)
{
    // Depths 2 and 3 in document order, one blank apart, no blank at the end.
    const model::AdfDoc shallow = docOf(R"({"version":1,"type":"doc","content":[
        {"type":"paragraph","content":[{"type":"text","text":"one"},
            {"type":"mention","content":[{"type":"text","text":"two"}]}]}]})");
    EXPECT_EQ(jira_forms::adfText(shallow), QStringLiteral("one two"));
    struct Case
    {
        int depth;
        bool read;
    };
    // 64 is the last depth that is read. At 65 the text sits in 64 list nodes and the result is
    // empty; the comparison treats a null and an empty string alike.
    for (const Case c : {Case{2, true}, Case{3, true}, Case{7, true}, Case{64, true}, Case{65, false}})
        EXPECT_EQ(jira_forms::adfText(docOf(nestedDoc(c.depth, "deep"))), c.read ? QStringLiteral("deep") : QString())
            << c.depth;
    // A list nested in a list item keeps its text (it lies at depth 7).
    const model::AdfDoc nested = docOf(R"({"version":1,"type":"doc","content":[{"type":"bulletList","content":[
        {"type":"listItem","content":[{"type":"paragraph","content":[{"type":"text","text":"Laptop"}]},
          {"type":"bulletList","content":[{"type":"listItem","content":[
            {"type":"paragraph","content":[{"type":"text","text":"charger"}]}]}]}]}]}]})");
    // The two texts lie in different branches and at different depths, yet they come out in
    // document order with a single blank between them.
    EXPECT_EQ(jira_forms::adfText(nested), QStringLiteral("Laptop charger"));
    // An absent document reads as empty text, so a caller needn't test for it first.
    EXPECT_EQ(jira_forms::adfText(std::nullopt), QString());
}

TEST(JiraFormRules, QuestionsFollowTheLayoutElseTheirIds)
{
    struct Case
    {
        const char *name;
        const char *design;
        QStringList order;
    };
    // In the first row the first document gives 3, then 1 from inside the paragraph, and the
    // second 3 is dropped; the second document adds 2. Ids may be numbers or strings. Question 9
    // stays out although it exists, because its node has another extensionKey: once the layout
    // names questions, it also decides which ones appear. Without a layout a plain text sort would
    // give 1, 10, 2, so numeric ids are compared by value.
    const Case cases[] = {
        {"layout order, repeats once at their first place",
         R"({"layout":[{"version":1,"type":"doc","content":[
             {"type":"extension","attrs":{"extensionKey":"question","parameters":{"id":3}}},
             {"type":"paragraph","content":[{"type":"extension","attrs":{"extensionKey":"question","parameters":{"id":"1"}}}]},
             {"type":"extension","attrs":{"extensionKey":"question","parameters":{"id":3}}},
             {"type":"extension","attrs":{"extensionKey":"other","parameters":{"id":9}}}]},
           {"version":1,"type":"doc","content":[{"type":"extension","attrs":{"extensionKey":"question","parameters":{"id":2}}}]}],
           "questions":{"1":{},"2":{},"3":{},"9":{}}})",
         {QStringLiteral("3"), QStringLiteral("1"), QStringLiteral("2")}},
        {"no ids in the layout: numbers by value, 2 before 10",
         R"({"layout":[],"questions":{"10":{},"2":{},"1":{}}})",
         {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("10")}},
        {"numbers before texts", R"({"questions":{"b":{},"10":{},"a":{},"9":{}}})",
         {QStringLiteral("9"), QStringLiteral("10"), QStringLiteral("a"), QStringLiteral("b")}},
        {"nothing", R"({})", {}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(jira_forms::orderedQuestionIds(model::JiraFormDesign::fromJson(boost::json::parse(c.design))), c.order)
            << c.name;
}

TEST(JiraFormRules, ARequiredQuestionIsMissingByItsKind)
{
    struct Case
    {
        const char *kind;
        const char *answer;
        // The text in the input, handed over apart from the stored answer.
        const char *text;
        bool missing;
    };
    // Each kind looks at its own part. "cd" needs at least one choice, "da" a date that isn't
    // empty, and "dt" both date and time. "rt" goes by the text argument alone: a stored "kept"
    // doesn't count once the input is blank, while " typed " is enough with an empty answer. "at"
    // and "ts" are not reported even when the answer is empty.
    const Case cases[] = {
        {"cd", R"({})", "", true},
        {"cd", R"({"choices":[]})", "", true},
        {"cd", R"({"choices":["1"]})", "", false},
        {"rt", R"({"text":"kept"})", "  \n ", true},
        {"rt", R"({})", " typed ", false},
        {"da", R"({})", "", true},
        {"da", R"({"date":""})", "", true},
        {"da", R"({"date":"2026-03-09"})", "", false},
        {"dt", R"({"date":"2026-03-09"})", "", true},
        {"dt", R"({"time":"09:00:00"})", "", true},
        {"dt", R"({"date":"2026-03-09","time":"09:00:00"})", "", false},
        {"at", R"({})", "", false},
        {"ts", R"({})", "", false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(jira_forms::missingRequired(QString::fromLatin1(c.kind), answerOf(c.answer), QString::fromLatin1(c.text)),
                  c.missing)
            << c.kind << " " << c.answer << " '" << c.text << "'";
}

TEST(JiraFormRules, TheAnswersBodyHoldsWhatEachAnswerHas)
{
    const model::JiraFormState state = model::JiraFormState::fromJson(boost::json::parse(R"({"answers":{
        "1":{"text":"Mia"},
        "2":{"choices":["3"],"date":"2026-03-09","time":"09:30:00"},
        "3":{"files":[{"id":"b1c","name":"contract.pdf","type":"application/pdf","size":20480,"creationDate":1772705730123},
                      {"id":"c2d"}]},
        "4":{"text":"Notes","adf":{"version":1,"type":"doc","content":[{"type":"paragraph","content":[{"type":"text","text":"Notes"}]}]}},
        "5":{}}})"));
    // Answer 5 has nothing set and is left out altogether. In the same way the file c2d is sent
    // with its id alone, without nulls for the fields it lacks. The creation time doesn't fit in
    // 32 bits, so this also shows that it is carried whole.
    const boost::json::value expected = boost::json::parse(R"({"answers":{
        "1":{"text":"Mia"},
        "2":{"date":"2026-03-09","time":"09:30:00","choices":["3"]},
        "3":{"files":[{"id":"b1c","name":"contract.pdf","type":"application/pdf","size":20480,"creationDate":1772705730123},
                      {"id":"c2d"}]},
        "4":{"text":"Notes","adf":{"version":1,"type":"doc","content":[{"type":"paragraph","content":[{"type":"text","text":"Notes"}]}]}}}})");
    const boost::json::object body = jira_forms::answersBody(*state.answers);
    // Objects compare equal whatever the order of their members, so the order gets its own check
    // below.
    EXPECT_EQ(boost::json::value(body), expected) << boost::json::serialize(body);
    // Members in the stated order.
    const boost::json::object &two = body.at("answers").at("2").as_object();
    std::vector<std::string> keys;
    for (const auto &member : two)
        keys.emplace_back(member.key());
    EXPECT_EQ(keys, (std::vector<std::string>{"date", "time", "choices"}));
}

TEST(JiraFormRules, TitlesAndExportNames)
{
    struct Title
    {
        const char *form;
        QString title;
    };
    // An empty name and a missing one differ: "" gives the untitled text, while no name falls back
    // to the id, and to plain "Form" when there is no id either.
    for (const Title &c : {Title{R"({"id":"f-9","design":{"settings":{"name":"Onboarding"}}})", QStringLiteral("Onboarding")},
                           Title{R"({"id":"f-9","design":{"settings":{"name":""}}})", QStringLiteral("(Untitled Form)")},
                           Title{R"({"id":"f-9","design":{"settings":{}}})", QStringLiteral("Form f-9")},
                           Title{R"({})", QStringLiteral("Form")}})
        EXPECT_EQ(jira_forms::formTitle(formOf(c.form)), c.title) << c.form;

    struct Name
    {
        std::optional<QString> name;
        QString file;
    };
    // The extension is added after the name is cleaned and cut. The six characters of "../../"
    // each become an underscore, as do the colon and the question mark, while blanks and the
    // umlaut stay. A blank or missing name becomes "form". 200 letters are cut to 80, so that file
    // name is 84 characters long.
    const Name names[] = {
        {QStringLiteral("Onboarding"), QStringLiteral("Onboarding.pdf")},
        {QStringLiteral("../../Q1 report: final?"), QStringLiteral("______Q1 report_ final_.pdf")},
        {QStringLiteral("/etc/passwd"), QStringLiteral("_etc_passwd.pdf")},
        {QStringLiteral(".hidden"), QStringLiteral("_hidden.pdf")},
        {QStringLiteral("Zeiterfassung März"), QStringLiteral("Zeiterfassung März.pdf")},
        {QStringLiteral("   "), QStringLiteral("form.pdf")},
        {std::nullopt, QStringLiteral("form.pdf")},
        {QString(200, QLatin1Char('a')), QString(80, QLatin1Char('a')) + QStringLiteral(".pdf")},
    };
    for (const Name &c : names)
        EXPECT_EQ(jira_forms::exportFileName(c.name, QStringLiteral(".pdf")), c.file) << c.name.value_or(QStringLiteral("<none>")).toStdString();
}

TEST(JiraFormRules, PickedDatesAndTimesAreWrittenPadded)
{
    // The year is padded to four digits and taken literally: 26 is the year 26, not 2026.
    EXPECT_EQ(jira_forms::dateText(26, 3, 9), QStringLiteral("0026-03-09"));
    EXPECT_EQ(jira_forms::timeText(9, 5), QStringLiteral("09:05:00"));
    EXPECT_EQ(jira_forms::dateOf(QStringLiteral("2026-03-09")), QDate(2026, 3, 9));
    EXPECT_EQ(jira_forms::dateOf(QStringLiteral("2026-03")), std::nullopt);
    // A day the calendar doesn't have gives no value; it doesn't roll over into March.
    EXPECT_EQ(jira_forms::dateOf(QStringLiteral("2026-02-30")), std::nullopt);
    EXPECT_EQ(jira_forms::dateOf(QStringLiteral("a-b-c")), std::nullopt);
}

} // namespace

namespace {

// A form file's picture is read from the account's own site by its attachment id; without
// either there is nothing to read.
TEST(JiraFormRules, AFormFilesPictureIsReadFromTheAccountsSiteByItsAttachmentId)
{
    struct Case
    {
        const char *name;
        std::optional<QString> baseUrl;
        std::optional<int> attachmentId;
        QString url;
    };
    // Slashes at the end of the site's address are removed before the path is joined, so "//" at
    // the end still gives a single slash before "rest".
    const Case cases[] = {
        {"site and id", QStringLiteral("https://team.atlassian.net"), 10010,
         QStringLiteral("https://team.atlassian.net/rest/api/3/attachment/content/10010")},
        {"site with trailing slashes", QStringLiteral("https://team.atlassian.net//"), 7,
         QStringLiteral("https://team.atlassian.net/rest/api/3/attachment/content/7")},
        {"no id", QStringLiteral("https://team.atlassian.net"), std::nullopt, QString()},
    };
    for (const Case &c : cases) {
        // A new user and file for each row, so nothing set by one row reaches the next.
        User user;
        user.baseUrl = c.baseUrl;
        model::JiraAttachedFormAttachment file;
        file.attachmentId = c.attachmentId;
        EXPECT_EQ(jira_forms::attachmentUrl(user, file), c.url) << c.name;
    }
    model::JiraAttachedFormAttachment file;
    file.attachmentId = 1;
    // Without a user there is no site, so the id alone gives an empty address.
    EXPECT_EQ(jira_forms::attachmentUrl(std::nullopt, file), QString());
}

} // namespace
