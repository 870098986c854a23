// The texts of an Assets activity entry: a comment's markdown, a history sentence, the
// relative and absolute times on a manual clock.
#include "app_util/time_ago.h"
#include "screens/asset_management/object_details_screen/activity_tab/activity_entry_text.h"

#include <boost/json.hpp>

#include <gtest/gtest.h>

namespace {

using namespace activity_entry_text;
using model::assets::response::Activities;

// Plays the translator the functions ask for wording: it ignores the key and hands back the
// English text, so the expected strings below are the built-in English.
QString english(const QString &, const QString &text)
{
    return text;
}

// Broken JSON makes boost's parse throw, so a typo in a case ends the test with an exception
// instead of comparing a half-read entry.
Activities entryOf(const std::string &json)
{
    return Activities::fromJson(boost::json::parse(json));
}

// The content must be a JSON array at the top level, as as_array() converts nothing.
QString markdownOf(const char *content)
{
    return parseDocContent(boost::json::parse(content).as_array());
}

TEST(ActivityEntryText, ADocumentBecomesMarkdown)
{
    // Spaces and line ends count in the expected texts: a paragraph closes with a space and a
    // newline, so "One" becomes "One \n". Marks wrap in the order they are listed, the first one
    // innermost: strong, then em, turns "  bold  " into "_**bold**_", with the outer blanks
    // trimmed before the signs go on.
    const struct
    {
        const char *name;
        const char *content;
        const char *markdown;
    } cases[] = {
        {"two paragraphs", R"([{"type":"paragraph","content":[{"type":"text","text":"One"}]},
                               {"type":"paragraph","content":[{"type":"text","text":"Two"}]}])",
         "One \nTwo \n"},
        {"strong then em, trimmed", R"([{"type":"paragraph","content":[{"type":"text","text":"  bold  ","marks":[{"type":"strong"},{"type":"em"}]}]}])",
         "_**bold**_ \n"},
        {"code and strike", R"([{"type":"paragraph","content":[{"type":"text","text":"x","marks":[{"type":"code"}]},
                                                              {"type":"text","text":"y","marks":[{"type":"strike"},{"type":"underline"}]}]}])",
         "`x` ~~y~~ \n"},
        {"a link", R"([{"type":"paragraph","content":[{"type":"text","text":" site ","marks":[{"type":"link","attrs":{"href":"https://a.example/x y"}}]}]}])",
         "[site](https://a.example/x%20y) \n"},
        {"a link without attrs", R"([{"type":"paragraph","content":[{"type":"text","text":"t","marks":[{"type":"link"}]}]}])", "[t]() \n"},
        {"markdown in the text stays text", R"([{"type":"paragraph","content":[{"type":"text","text":"[x](javascript:1) *y*"}]}])",
         "\\[x\\]\\(javascript:1\\) \\*y\\* \n"},
        {"a bullet list", R"([{"type":"bulletList","content":[{"type":"listItem","content":[{"type":"paragraph","content":[{"type":"text","text":"a"}]}]},
                                                             {"type":"listItem","content":[{"type":"paragraph","content":[{"type":"text","text":"b"}]}]}]}])",
         " \u2022 a \n\n \u2022 b \n\n"},
        {"a list item of two paragraphs", R"([{"type":"bulletList","content":[{"type":"listItem","content":[
            {"type":"paragraph","content":[{"type":"text","text":"a"}]},{"type":"paragraph","content":[{"type":"text","text":"b"}]}]}]}])",
         " \u2022 a \nb \n\n"},
        {"an ordered list from 3", R"([{"type":"orderedList","attrs":{"order":3},"content":[
            {"type":"listItem","content":[{"type":"paragraph","content":[{"type":"text","text":"a"}]}]},
            {"type":"listItem","content":[{"type":"paragraph","content":[{"type":"text","text":"b"}]}]},
            {"type":"listItem","content":[{"type":"paragraph","content":[{"type":"text","text":"c"}]}]}]}])",
         " 3. a \n\n 4. b \n\n 5. c \n\n"},
        {"a heading", R"([{"type":"heading","attrs":{"level":2},"content":[{"type":"text","text":"Title"}]}])", "\n## Title \n"},
        {"a code block", R"([{"type":"codeBlock","attrs":{"language":"cpp"},"content":[{"type":"text","text":"int x;"}]}])",
         "```cpp\nint x;\n```\n"},
        {"a quote", R"([{"type":"blockquote","content":[{"type":"paragraph","content":[{"type":"text","text":"q"}]}]}])", "> q \n"},
        {"tables, rules and mentions give nothing", R"([{"type":"table","content":[]},{"type":"rule"},
            {"type":"paragraph","content":[{"type":"mention","attrs":{"text":"@a"}},{"type":"text","text":"z"}]}])",
         "z \n"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // The list bullet takes three bytes in UTF-8, so reading the expected text as Latin-1
        // would break the list cases.
        EXPECT_EQ(markdownOf(c.content), QString::fromUtf8(c.markdown));
    }
    // The same document, now wrapped in a whole entry: the content is found under activity, body,
    // content and gives the same paragraph text.
    EXPECT_EQ(parseCommentActivity(entryOf(R"({"activityType":"comment","activity":{"body":{"content":[
        {"type":"paragraph","content":[{"type":"text","text":"Hi"}]}]}}})")),
              QStringLiteral("Hi \n"));
    // QString() equals any empty string, so this asks for no text, not for a null string.
    EXPECT_EQ(parseCommentActivity(entryOf(R"({"activityType":"history","activity":{"affectedAttribute":"Name"}})")), QString());
}

TEST(ActivityEntryText, AHistoryEntryReadsAsASentence)
{
    // An empty old value and an absent one both read as "added", but only the empty one gets the
    // second line with None. The second line also goes when the new value is empty. Without an
    // attribute, a new value alone means an attachment and type 0 means creation. Both spaces in
    // "added  an" and "created  this" are part of the comparison.
    const struct
    {
        const char *activity;
        const char *sentence;
    } cases[] = {
        {R"({"affectedAttribute":"Serial","oldValue":"SN-1","newValue":"SN-2"})", "\tupdated the Serial attribute\nSN-1 \u2192 SN-2"},
        {R"({"affectedAttribute":"Serial","oldValue":"","newValue":"SN-2"})", "\tadded Serial to this object\nNone \u2192 SN-2"},
        {R"({"affectedAttribute":"Serial","newValue":"SN-2"})", "\tadded Serial to this object"},
        {R"({"affectedAttribute":"Serial","oldValue":"SN-1","newValue":""})", "\tupdated the Serial attribute"},
        {R"({"newValue":"file.pdf"})", "\tadded  an attachment"},
        {R"({"type":0})", "\tcreated  this object"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.activity);
        // The cases hold only the inner activity object; the entry around it is joined on as text
        // here.
        const Activities entry = entryOf(std::string(R"({"activityType":"history","activity":)") + c.activity + "}");
        EXPECT_EQ(parseHistoryActivity(entry, english), QString::fromUtf8(c.sentence));
    }
    EXPECT_EQ(parseHistoryActivity(entryOf(R"({"activityType":"comment","activity":{}})"), english), QString());
    // The translator below answers with the key in angle brackets, which shows what passes through
    // it: added, toThisObject and none do, while the attribute name A and the value n stay as
    // sent.
    const Activities translated = entryOf(R"({"activityType":"history","activity":{"affectedAttribute":"A","oldValue":"","newValue":"n"}})");
    EXPECT_EQ(parseHistoryActivity(translated, [](const QString &key, const QString &) { return QLatin1Char('<') + key + QLatin1Char('>'); }),
              QStringLiteral("\t<added> A <toThisObject>\n<none> \u2192 n"));
}

TEST(ActivityEntryText, RelativeTimesCountOneUnit)
{
    const QDateTime now(QDate(2026, 12, 30), QTime(12, 0), Qt::UTC);
    // The largest unit that fits is shown, rounded down: 47 hours is 1 day, not 2, and 61 minutes
    // is 1 hour. A negative value puts the moment in the future, which reads as "Just now".
    const struct
    {
        qint64 secondsAgo;
        const char *text;
    } cases[] = {{59, "Just now"},           {60, "1 minute/s ago"},  {61 * 60, "1 hour/s ago"},
                 {47 * 3600, "1 day/s ago"}, {25 * 3600, "1 day/s ago"}, {3 * 86400 + 5, "3 day/s ago"},
                 {-86400, "Just now"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.secondsAgo);
        // The present is passed in as epoch milliseconds, so the result does not depend on when
        // the test runs.
        EXPECT_EQ(calculateTimeAgo(now.addSecs(-c.secondsAgo), now.toMSecsSinceEpoch(), english), QString::fromLatin1(c.text));
    }
    // A translation may carry its own %1. For the hours key 7200 seconds fill it with 2; other
    // keys fall back to the English.
    const auto withCount = [](const QString &key, const QString &english) {
        return key == QLatin1String("hoursAgo") ? QStringLiteral("%1 hours ago") : english;
    };
    EXPECT_EQ(calculateTimeAgo(now.addSecs(-7200), now.toMSecsSinceEpoch(), withCount), QStringLiteral("2 hours ago"));
    // 13:00 at +02:00 is 11:00 UTC, one hour before now. Comparing the clock faces instead would
    // put it an hour ahead and give "Just now".
    const QDateTime zoned = QDateTime::fromString(QStringLiteral("2026-12-30T13:00:00.000+02:00"), Qt::ISODateWithMs);
    EXPECT_EQ(calculateTimeAgo(zoned, now.toMSecsSinceEpoch(), english), QStringLiteral("1 hour/s ago")) << "instants, whatever the zone";
}

TEST(ActivityEntryText, AbsoluteTimesShowInTheAccountsZone)
{
    // In December Berlin is one hour ahead of UTC and New York five behind, so 09:05 becomes 10:05
    // and 4:05, the hour without a leading zero.
    const Activities comment = entryOf(R"({"activityType":"comment","activity":{"created":"2026-12-30T09:05:00.000Z"}})");
    const Activities history = entryOf(R"({"activityType":"history","activity":{"created":"2026-12-30T21:30:00.000Z"}})");
    const QTimeZone berlin("Europe/Berlin");
    const QTimeZone newYork("America/New_York");
    EXPECT_EQ(getCommentBottom(comment, english, berlin), QStringLiteral("Created on: 30/Dec/26 10:05 AM"));
    EXPECT_EQ(getCommentBottom(comment, english, newYork), QStringLiteral("Created on: 30/Dec/26 4:05 AM"));
    // The history label has a space before its colon and the comment label has none.
    EXPECT_EQ(historyBottom(history, english, berlin), QStringLiteral("Created on : 30/Dec/26 10:30 PM"));
    EXPECT_EQ(getCommentBottom(history, english, berlin), QString()) << "only comments";
    // Text that is no date gives an empty string, not a made-up time.
    EXPECT_EQ(createdText(QStringLiteral("yesterday"), berlin), QString());
}

} // namespace
