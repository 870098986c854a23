// The card's colours, texts and extra-field lines, and the lists' layouts and drag scrolling, as
// tables.
#include "screens/board_screen/common/board_card_view.h"
#include "screens/board_screen/common/board_list_rules.h"
#include "screens/board_screen/common/card_colors.h"
#include "screens/board_screen/common/card_texts.h"

#include <boost/json.hpp>

#include <gtest/gtest.h>

using namespace model;

namespace {

// Throws on malformed JSON, which fails the test that calls it. Each call gives a separate object,
// so two issues from the same text are equal at most by value.
IssuePtr issueFrom(const char *json)
{
    return Issue::fromJson(boost::json::parse(json));
}

TEST(BoardCardColors, EveryEpicKeyIsOpaqueAndAnUnknownKeyIsBlue)
{
    struct Case
    {
        const char *key;
        QRgb argb;
    };
    // The expected values are 0xAARRGGBB, and each has alpha 0xFF. The last three rows take the
    // fallback: color_15 is one past the known keys, the empty key matches nothing, and COLOR_1
    // shows that case matters.
    const Case cases[] = {
        {"color_1", 0xFF243859},  {"color_2", 0xFFFA9920},  {"color_3", 0xFFFAC304}, {"color_4", 0xFF2A53CC},
        {"color_5", 0xFF2AA3BF},  {"color_6", 0xFF58D8A4},  {"color_7", 0xFF8677D9}, {"color_8", 0xFF5244AA},
        {"color_9", 0xFFFA7353},  {"color_10", 0xFF3884FF}, {"color_11", 0xFF34C7E6}, {"color_12", 0xFF6B778C},
        {"color_13", 0xFF128759}, {"color_14", 0xFFDD350D}, {"color_15", 0xFF2196F3}, {"", 0xFF2196F3},
        {"COLOR_1", 0xFF2196F3},
    };
    for (const Case &c : cases)
        EXPECT_EQ(getColorFromKey(QString::fromLatin1(c.key)).rgba(), c.argb) << c.key;
    // Only the real keys count, so the fallback blue is not an entry.
    EXPECT_EQ(jiraEpicColors().size(), 14);
}

TEST(BoardCardColors, CardColoursOfSixAndEightDigitsAndNoneForAnythingElse)
{
    struct Case
    {
        const char *text;
        std::optional<QRgb> argb;
    };
    // With eight digits the alpha comes first: #8000FF00 is green at alpha 0x80. The hash may be
    // missing and case is free, but five, seven and nine digits are refused, and so is a colour
    // name. In the last two rows a plus sign or a space fills a digit's place; the length is
    // right, but these are not hex digits, although number parsers may let them pass.
    const Case cases[] = {
        {"#00FF00", 0xFF00FF00},   {"#8000FF00", 0x8000FF00}, {"#ff5630", 0xFFFF5630}, {"00875A", 0xFF00875A},
        {"#GG0000", std::nullopt}, {"#12345", std::nullopt},  {"", std::nullopt},       {"#", std::nullopt},
        {"red", std::nullopt},     {"#1234567", std::nullopt}, {"#123456789", std::nullopt},
        {"#+12345", std::nullopt}, {"# 12345", std::nullopt},
    };
    for (const Case &c : cases) {
        const std::optional<QColor> colour = hexToColor(QString::fromLatin1(c.text));
        // An assertion, because the comparison below dereferences the expected value and needs
        // both sides to be present or absent together.
        ASSERT_EQ(colour.has_value(), c.argb.has_value()) << c.text;
        if (colour)
            EXPECT_EQ(colour->rgba(), *c.argb) << c.text;
    }
}

TEST(BoardCardTexts, CutsAtTheLimitOnCharacterBoundaries)
{
    const QString eighty(80, QLatin1Char('a'));
    EXPECT_EQ(board_card_texts::cut(eighty, 80), eighty);
    // The ellipsis counts towards the limit: 81 characters become 79 and the ellipsis, 80 in all.
    EXPECT_EQ(board_card_texts::cut(eighty + QLatin1Char('b'), 80), QString(79, QLatin1Char('a')) + QStringLiteral("\u2026"));
    EXPECT_EQ(board_card_texts::cut(QString(), 80), QString());
    // An emoji is two UTF-16 units and a flag four: each counts as one character and is never split.
    const QString smile = QStringLiteral("\U0001F600");
    QString emojis;
    for (int i = 0; i < 80; ++i)
        emojis += smile;
    // These 80 emojis take 160 UTF-16 units, so a limit counted in units would cut them.
    EXPECT_EQ(board_card_texts::cut(emojis, 80), emojis);
    const QString cutEmojis = board_card_texts::cut(emojis + smile, 80);
    // One emoji more makes 81 characters. 79 are kept, which is 158 units, hence the doubled
    // length.
    EXPECT_EQ(cutEmojis, emojis.left(2 * 79) + QStringLiteral("\u2026"));
    const QString flag = QStringLiteral("\U0001F1E9\U0001F1EA");
    // 78 letters and three flags are 81 characters. The cut keeps 79, so the first flag stays
    // whole and the other two give way to the ellipsis.
    const QString flags = QString(78, QLatin1Char('x')) + flag + flag + flag;
    EXPECT_EQ(board_card_texts::cut(flags, 80), QString(78, QLatin1Char('x')) + flag + QStringLiteral("\u2026"));
    // A letter with a combining accent is one character.
    const QString accented = QString(79, QLatin1Char('e')) + QStringLiteral("e\u0301") + QStringLiteral("zz");
    // The text has 82 characters: 79 letters, the accented one and two more. Exactly the first 79
    // remain, and no accent is left without its letter.
    EXPECT_EQ(board_card_texts::cut(accented, 80), QString(79, QLatin1Char('e')) + QStringLiteral("\u2026"));
    // Exactly 50 characters, so nothing is cut, although the accented letter takes two bytes in
    // UTF-8.
    EXPECT_EQ(board_card_texts::cut(QString(49, QLatin1Char('a')) + QStringLiteral("\u00e9"), 50),
              QString(49, QLatin1Char('a')) + QStringLiteral("\u00e9"));
}

TEST(BoardCardTexts, SummaryAndParentLine)
{
    const QString long81(81, QLatin1Char('s'));
    // The JSON is joined from raw string pieces around the long summary, which needs no escaping
    // as it is all one letter.
    const std::string json = R"({"key": "TRL-2", "fields": {"summary": ")" + long81.toStdString()
                             + R"(", "parent": {"key": "TRL-1", "fields": {"summary": "Parent work"}}}})";
    const IssuePtr issue = Issue::fromJson(boost::json::parse(json));
    // The model keeps all 81 characters. Shortening happens only in the text made for the card.
    ASSERT_EQ(issue->fields->summary, long81);
    EXPECT_EQ(board_card_texts::summary(*issue), QString(79, QLatin1Char('s')) + QStringLiteral("\u2026"));
    EXPECT_EQ(board_card_texts::parentLine(*issue), QStringLiteral("TRL-1 :Parent work"));

    // Without a parent summary the colon goes too and the key keeps its trailing space. With no
    // parent at all, that space is the whole line.
    EXPECT_EQ(board_card_texts::parentLine(*issueFrom(R"({"fields": {"parent": {"key": "TRL-1"}}})")), QStringLiteral("TRL-1 "));
    EXPECT_EQ(board_card_texts::parentLine(*issueFrom(R"({"fields": {}})")), QStringLiteral(" "));
    EXPECT_EQ(board_card_texts::summary(*issueFrom(R"({"fields": {}})")), QString());
    const QString longParent = board_card_texts::parentLine(*issueFrom(
        R"({"fields": {"parent": {"key": "TRL-1", "fields": {"summary": "An overly long summary of the parent issue that goes on"}}}})"));
    // The limit of 50 covers the whole line, key and separator included. size() counts UTF-16
    // units, which equals characters here, since the text is ASCII and the ellipsis is one unit.
    EXPECT_EQ(longParent.size(), 50);
    EXPECT_TRUE(longParent.endsWith(QStringLiteral("\u2026")));
}

TEST(BoardCardTexts, ExtraFieldLines)
{
    struct Case
    {
        const char *field;
        // No value means that the field gives no line at all, while an empty string means a line
        // that is empty.
        std::optional<const char *> line;
    };
    // Text wins over html, even when it is empty, as row b shows. Html that is empty, the word
    // null or only non-breaking spaces gives no line. In other html those spaces are dropped, so
    // A&nbsp;B becomes AB. Row i is decoded twice, from R&amp;amp;D over R&amp;D to R&D. Row k
    // keeps its escaped tags as visible text, so real tags are removed before the escaped ones are
    // decoded.
    const Case cases[] = {
        {R"({"id": "a", "text": "Plain"})", "Plain"},
        {R"({"id": "a2", "text": "R&amp;D &lt;b&gt; &#8364;5 &quot;q&quot;"})", "R&D <b> \u20AC5 \"q\""},
        {R"({"id": "b", "text": "", "html": "ignored"})", ""},
        {R"({"id": "c", "html": "&nbsp;"})", std::nullopt},
        {R"({"id": "d", "html": "&nbsp;&nbsp;"})", std::nullopt},
        {R"({"id": "e", "html": "null"})", std::nullopt},
        {R"({"id": "f"})", std::nullopt},
        {R"({"id": "g", "html": ""})", std::nullopt},
        {R"({"id": "h", "html": "<b>Bold</b> and <i>more</i>"})", "Bold and more"},
        {R"({"id": "i", "html": "R&amp;amp;D"})", "R&D"},
        {R"({"id": "j", "html": "A&nbsp;B"})", "AB"},
        {R"({"id": "k", "html": "&lt;script&gt;x&lt;/script&gt;"})", "<script>x</script>"},
    };
    for (const Case &c : cases) {
        // A new issue for each row, so no row sees another's extra fields.
        const IssuePtr issue = issueFrom(R"({"key": "TRL-1", "fields": {}})");
        issue->extraFields = QList<ExtraFields>{ExtraFields::fromJson(boost::json::parse(c.field))};
        const QStringList lines = board_card_texts::extraFieldLines(*issue);
        if (c.line)
            EXPECT_EQ(lines, QStringList{QString::fromUtf8(*c.line)}) << c.field;
        else
            EXPECT_TRUE(lines.isEmpty()) << c.field;
    }
    // An issue on which no extra fields were set must give an empty list too.
    const IssuePtr none = issueFrom(R"({"key": "TRL-1", "fields": {}})");
    EXPECT_TRUE(board_card_texts::extraFieldLines(*none).isEmpty());
}

TEST(BoardCardView, WhatTheCardShows)
{
    // The epic has a summary but no name, which brings out the fallback checked below.
    const IssuePtr issue = issueFrom(R"({"id": "10001", "key": "TRL-1", "fields": {
        "summary": "Fix login", "flagged": true,
        "epic": {"id": 7, "key": "TRL-9", "color": {"key": "color_10"}, "summary": "Epic summary"},
        "issuetype": {"id": "10003", "iconUrl": "http://site/type.png", "subtask": true},
        "priority": {"iconUrl": "http://site/priority.svg"},
        "assignee": {"avatarUrls": {"48x48": "http://site/avatar.png"}}}})");
    issue->color = QStringLiteral("#8000FF00");
    const QVariantMap card = boardCardView(*issue, true);
    EXPECT_EQ(card.value("key"), QStringLiteral("TRL-1"));
    EXPECT_EQ(card.value("id"), QStringLiteral("10001"));
    EXPECT_EQ(card.value("summary"), QStringLiteral("Fix login"));
    EXPECT_TRUE(card.value("flagged").toBool());
    // The stripe is a string with the alpha first, like the input, but in lower case.
    EXPECT_EQ(card.value("stripe"), QStringLiteral("#8000ff00"));
    EXPECT_TRUE(card.value("hasEpic").toBool());
    EXPECT_EQ(card.value("epicName"), QStringLiteral("Epic summary")) << "without a name, the summary";
    // The epic's key goes through the same colour table as above: color_10 is 0xFF3884FF.
    EXPECT_EQ(card.value("epicColor").value<QColor>().rgba(), 0xFF3884FFu);
    // Follows the second argument, not the issue; the same issue viewed with false below is not
    // bold.
    EXPECT_TRUE(card.value("epicBold").toBool());
    EXPECT_EQ(card.value("typeIcon"), QStringLiteral("http://site/type.png"));
    EXPECT_EQ(card.value("priorityIcon"), QStringLiteral("http://site/priority.svg"));
    EXPECT_EQ(card.value("avatar"), QStringLiteral("http://site/avatar.png"));
    EXPECT_TRUE(card.value("isSubTask").toBool());

    issue->color = QStringLiteral("#nothex");
    const QVariantMap bad = boardCardView(*issue, false);
    EXPECT_EQ(bad.value("stripe"), QString()) << "a colour the board cannot read draws no stripe";
    EXPECT_FALSE(bad.value("epicBold").toBool());
    // An issue with empty fields must still give a view. A missing key also reads as false through
    // toBool(), so these checks accept either.
    const QVariantMap bare = boardCardView(*issueFrom(R"({"key": "TRL-2", "fields": {}})"), false);
    EXPECT_FALSE(bare.value("flagged").toBool());
    EXPECT_FALSE(bare.value("hasEpic").toBool());
    EXPECT_EQ(bare.value("avatar"), QString());
    EXPECT_FALSE(bare.value("isSubTask").toBool());
}

TEST(BoardListRules, LayoutsOfColumnsAndSections)
{
    using board_list_rules::Layout;
    // The held card and its copy share id and key but differ in their fields and are separate
    // objects. Finding the copy therefore shows that neither the pointer nor the summary decides.
    const IssuePtr held = issueFrom(R"({"id": "1", "key": "TRL-1"})");
    const IssuePtr heldCopy = issueFrom(R"({"id": "1", "key": "TRL-1", "fields": {"summary": "other"}})");
    const IssuePtr other = issueFrom(R"({"id": "2", "key": "TRL-2"})");
    BoardColumn holding;
    holding.issues = QList<IssuePtr>{other, heldCopy};
    BoardColumn taking;
    taking.canAcceptDrop = true;
    taking.issues = QList<IssuePtr>{other};
    BoardColumn neither;
    neither.issues = QList<IssuePtr>{other};

    // A column that holds the dragged card offers ranking; otherwise one that accepts the drop
    // offers transitions. Without a drag, or with no card held, the layout stays normal, whatever
    // the column could take.
    EXPECT_EQ(board_list_rules::columnLayout(holding, true, held), Layout::Ranking) << "equal by value";
    EXPECT_EQ(board_list_rules::columnLayout(taking, true, held), Layout::Transitions);
    EXPECT_EQ(board_list_rules::columnLayout(neither, true, held), Layout::Normal);
    EXPECT_EQ(board_list_rules::columnLayout(holding, false, held), Layout::Normal);
    EXPECT_EQ(board_list_rules::columnLayout(taking, false, held), Layout::Normal);
    EXPECT_EQ(board_list_rules::columnLayout(holding, true, nullptr), Layout::Normal);

    Sprint holds;
    holds.issues = QList<IssuePtr>{heldCopy};
    Sprint others;
    others.issues = QList<IssuePtr>{other};
    // Sections are decided in this order: holding the dragged card, then loading, then a drag in
    // progress. So a loading section shows placeholders even during a drag, unless the card is its
    // own.
    EXPECT_EQ(board_list_rules::sectionLayout(holds, true, held, true), Layout::Ranking) << "even while loading";
    EXPECT_EQ(board_list_rules::sectionLayout(others, true, held, false), Layout::AddToSprint);
    EXPECT_EQ(board_list_rules::sectionLayout(others, true, held, true), Layout::Placeholders);
    EXPECT_EQ(board_list_rules::sectionLayout(others, false, held, true), Layout::Placeholders);
    EXPECT_EQ(board_list_rules::sectionLayout(others, false, held, false), Layout::Normal);

    // Slots appear unless the dragged card is last in the list, compared by value again, or the
    // list is empty.
    EXPECT_TRUE(board_list_rules::hasDropSlots({held, other}, held));
    EXPECT_FALSE(board_list_rules::hasDropSlots({other, heldCopy}, held)) << "the dragged card is the last one";
    EXPECT_FALSE(board_list_rules::hasDropSlots({}, held));
}

// The days are the account's: a sprint started at 23:00 UTC on 29 December
// started on the 30th in Berlin, and still on the 29th in New York.
TEST(BoardListRules, ARunningSprintsDatesAreTheAccountsDays)
{
    const QTimeZone utc = QTimeZone::utc();
    Sprint sprint;
    sprint.state = QStringLiteral("active");
    sprint.startDate = QStringLiteral("2024-03-04T09:00:00.000Z");
    sprint.endDate = QStringLiteral("2024-03-18T09:00:00.000Z");
    EXPECT_EQ(board_list_rules::activeDates(sprint, utc), QStringLiteral("2024-03-04 - 2024-03-18"));
    sprint.startDate = QStringLiteral("2026-12-29T23:00:00.000Z");
    sprint.endDate = QStringLiteral("2027-01-12T22:30:00.000Z");
    EXPECT_EQ(board_list_rules::activeDates(sprint, QTimeZone("Europe/Berlin")), QStringLiteral("2026-12-30 - 2027-01-12"));
    EXPECT_EQ(board_list_rules::activeDates(sprint, QTimeZone("America/New_York")), QStringLiteral("2026-12-29 - 2027-01-12"));
    // Tokyo is nine hours ahead, so the end at 22:30 UTC on 12 January falls at 07:30 on the 13th.
    // In Berlin it is 23:30, still the 12th.
    EXPECT_EQ(board_list_rules::activeDates(sprint, QTimeZone("Asia/Tokyo")), QStringLiteral("2026-12-30 - 2027-01-13"));
    // A date without a time is not moved between zones. With no end date the separator stays, with
    // nothing after it.
    sprint.startDate = QStringLiteral("2024-03-04");
    sprint.endDate.reset();
    EXPECT_EQ(board_list_rules::activeDates(sprint, utc), QStringLiteral("2024-03-04 - ")) << "a bare day stays";
    // The start date is still set, so the empty result comes from the state alone. Only the exact
    // lower-case word active counts.
    for (const char *state : {"ACTIVE", "closed", "future"}) {
        sprint.state = QString::fromLatin1(state);
        EXPECT_EQ(board_list_rules::activeDates(sprint, utc), QString()) << state;
    }
}

TEST(BoardListRules, SidewaysAndVerticalScrollNearTheEdges)
{
    // A pointer position, the current scroll offset, the reading direction and the list's width,
    // with the offset expected after one step.
    struct Case
    {
        qreal x;
        qreal offset;
        bool rightToLeft;
        qreal width;
        qreal expected;
    };
    // The list starts at x 50.
    const Case cases[] = {
        {60, 30, false, 1000, 23},   {60, 3, false, 1000, 0},     {149, 30, false, 1000, 23}, {150, 30, false, 1000, 30},
        {951, 30, false, 1000, 37},  {950, 30, false, 1000, 30},  {500, 30, false, 1000, 30}, {951, 30, true, 1000, 23},
        {951, 3, true, 1000, 0},     {60, 30, true, 1000, 37},    {500, 30, true, 1000, 30},
        // Narrower than 200: both edges at once, and the steps cancel out.
        {101, 30, false, 150, 30},   {101, 30, true, 150, 30},
    };
    // Within 100 of an edge the offset moves by 7. With the list from 50 to 1050, that means x
    // below 150 or above 950, while 150 and 950 themselves do nothing. At x 60 an offset of 30
    // becomes 23, and 3 stops at 0 instead of going to -4. Right to left swaps the signs. At width
    // 150 the right zone starts above 100, so x 101 lies in both zones and stays at 30.
    for (const Case &c : cases)
        EXPECT_EQ(board_list_rules::sidewaysOffset(c.x, 50, c.width, c.offset, c.rightToLeft), c.expected)
            << c.x << " " << c.offset << " " << c.rightToLeft << " " << c.width;

    // Vertically the step is a fixed 20, negative towards the top. The limits 200 and 600 are
    // themselves still, and one unit beyond either starts the scrolling.
    EXPECT_EQ(board_list_rules::verticalStep(150, 100, 600), -20);
    EXPECT_EQ(board_list_rules::verticalStep(199, 100, 600), -20);
    EXPECT_EQ(board_list_rules::verticalStep(200, 100, 600), 0);
    EXPECT_EQ(board_list_rules::verticalStep(600, 100, 600), 0);
    EXPECT_EQ(board_list_rules::verticalStep(601, 100, 600), 20);
}

} // namespace
