/*
 * Checks the rules that turn an idea's JSON field values into what its views, editors and interval
 * dialog show, with plain values in and plain values out. The chip and rating cases build a field
 * with options or decorations, call a look function on a parsed value and compare text, colour,
 * width or count. Small helpers build decorated fields and reduce chip lists to their texts. The
 * last test sends labels through JpdFieldContext, which hands QML the chips as maps and raises a
 * revision when the screen or the opened idea changes.
 */
#include "engine_cards.h"

#include "screens/jira_product_discovery_screen/field_widget/types/jpd_chip_field_views.h"
#include "screens/jira_product_discovery_screen/field_widget/types/jpd_field_context.h"
#include "screens/jira_product_discovery_screen/view/jira_product_discovery_adapter.h"
#include "screens/jira_product_discovery_screen/field_widget/types/jpd_interval_field.h"
#include "screens/jira_product_discovery_screen/field_widget/types/jpd_simple_field_views.h"
#include "screens/jira_product_discovery_screen/view/widgets/jpd_editable_fields.h"

#include <boost/json.hpp>

#include <QTimeZone>

#include <functional>
#include <limits>

#include <gtest/gtest.h>

using namespace jpd_field_views;
using engine_cards::makeField;
namespace json = boost::json;

namespace {

// The logic takes the form {"<=": [atMost]}, the comparison the rating rules look for. The colour
// is set even when the text is empty, so a case can tell a decoration with an empty colour from no
// decoration at all.
model::jpd_fields::ValueDecoration ratingDecoration(json::value atMost, const char *color)
{
    return {QString::fromUtf8(color), std::nullopt, json::object{{"<=", json::array{std::move(atMost)}}}};
}

TEST(SimpleFieldViewRules, NumbersShowTheirWholePartAndAnythingElseZero)
{
    // The fraction is cut off towards zero, so -2.5 gives -2 and not the -3 that rounding down
    // would give. A number inside a JSON string is not read as a number: "12" shows 0.
    for (const auto &[value, text] : std::vector<std::pair<const char *, const char *>>{
             {"7.9", "7"}, {"7", "7"}, {"-2.5", "-2"}, {"0", "0"}, {"null", "0"}, {"\"12\"", "0"}, {"[]", "0"}}) {
        SCOPED_TRACE(value);
        EXPECT_EQ(wholeNumberText(json::parse(value)), QString::fromUtf8(text));
    }
    EXPECT_EQ(textOf(json::value("Team notes")), QStringLiteral("Team notes"));
    // A number is not turned into text here; a value that is no string reads as empty.
    EXPECT_EQ(textOf(json::value(3)), QString());
}

TEST(SimpleFieldViewRules, TheTypeIconAsksForPngThroughAQueryItem)
{
    // The separator depends on the address: one that already has a query gets "&format=png", one
    // without gets "?format=png".
    EXPECT_EQ(issueTypeIconUrl(json::value("https://pd.example/icon?size=medium")),
              QStringLiteral("https://pd.example/icon?size=medium&format=png"));
    EXPECT_EQ(issueTypeIconUrl(json::value("https://pd.example/icon")), QStringLiteral("https://pd.example/icon?format=png"));
    EXPECT_EQ(issueTypeIconUrl(json::value("")), QString()) << "an empty address asks nothing";
    EXPECT_EQ(issueTypeIconUrl(json::value()), QString());
}

TEST(SimpleFieldViewRules, TheSummaryFollowsTheScreen)
{
    // The first three members are the input of summaryLook and the rest is the look expected for
    // it.
    struct Case
    {
        double width, shortest;
        bool grouped;
        int lines;
        double textWidth, maxWidth;
        bool expand;
    };
    // Below 600 the text takes 0.74 of the width whether grouped or not: 400 gives 296. From 600
    // on a grouped summary is 240 wide at both 600 and 900, so that width does not scale with the
    // screen. The single line and the button come in only above 600, which is why 599, 600 and 700
    // are all tried.
    for (const Case &c : {Case{400, 400, false, 5, 296, -1, false}, Case{599, 599, true, 5, 599 * 0.74, -1, false},
                          // Exactly 600: the tablet's widths, the phone's lines and no button.
                          Case{600, 600, true, 5, 240, 640, false}, Case{900, 700, false, 1, -1, 640, true},
                          Case{900, 700, true, 1, 240, 640, true}}) {
        SCOPED_TRACE(c.shortest);
        // The shortest side is passed apart from the width, because the 900 wide cases are judged
        // by a shortest side of 700.
        const SummaryLook look = summaryLook({c.width, c.shortest, c.grouped});
        EXPECT_EQ(look.maxLines, c.lines);
        EXPECT_DOUBLE_EQ(look.width, c.textWidth);
        EXPECT_DOUBLE_EQ(look.maxWidth, c.maxWidth);
        EXPECT_EQ(look.expandButton, c.expand);
    }
}

TEST(SimpleFieldViewRules, TimesAreWrittenInTheZoneAndAnythingElseIsEmpty)
{
    const QTimeZone utc = QTimeZone::utc();
    // The number is milliseconds since the epoch and falls on 10:00 in UTC. Five hours to the west
    // the same instant reads 5:00 AM: the day keeps its leading zero and the hour has none.
    EXPECT_EQ(dateTimeText(json::value(1709632800000), utc), QStringLiteral("Mar 05, 2024 10:00 AM"));
    EXPECT_EQ(dateTimeText(json::value(1709632800000), QTimeZone(-5 * 3600)), QStringLiteral("Mar 05, 2024 5:00 AM"));
    EXPECT_EQ(dateTimeText(json::value("2024-03-05T14:30:00.000+0000"), utc), QStringLiteral("Mar 05, 2024 2:30 PM"));
    // A number with a fraction is no time stamp, so it gives an empty text rather than a date near
    // 1970.
    EXPECT_EQ(dateTimeText(json::value(17.5), utc), QString());
    EXPECT_EQ(dateTimeText(json::value("yesterday"), utc), QString());
    EXPECT_EQ(dateTimeText(json::value(), utc), QString());
}

TEST(SimpleFieldViewRules, ASelectChipTakesItsOptionAndItsDecorationsShade)
{
    auto roadmap = makeField("customfield_10103", "com.atlassian.jira.plugin.system.customfieldtypes:select", "Roadmap");
    // The third option has a null id. It must not be taken for the answer to a value that matches
    // nothing, as the case of 10299 below would show by its text.
    roadmap->options = QList<model::jpd_fields::Option>{engine_cards::option(json::value("10200"), "Now"),
                                                        engine_cards::option(json::value("10201"), "Next"),
                                                        engine_cards::option(json::value(), "no value")};
    roadmap->configuration = model::jpd_fields::Configuration{QList<model::jpd_fields::ValueDecoration>{
        engine_cards::decoration(json::value("10200"), QStringLiteral("#1F845A")),
        engine_cards::decoration(json::value("10201"), QStringLiteral("#123456"))}};

    // The value may be the option's object, as here, or its bare id, as in the next case; both
    // lead to the option through the id.
    const std::optional<ChipLook> now = selectLook(json::parse(R"({"id":"10200","value":"Now"})"), *roadmap, {400, 400, false});
    ASSERT_TRUE(now);
    EXPECT_EQ(now->text, QStringLiteral("Now"));
    EXPECT_EQ(now->background, QColor(0x1f, 0x84, 0x5a));
    EXPECT_EQ(now->foreground, QColor(0xdf, 0xfc, 0xf0)) << "the green family's partner of its fourth shade";
    // The width share depends on the screen and on the third argument. At 400 wide it is 168 with
    // false and 120 with true; at 1000 wide with a shortest side of 800 it is 110 with true and
    // the full 1000 with false.
    EXPECT_DOUBLE_EQ(now->maxWidth, 400 * 0.42);

    // A colour no family holds keeps the chip's own colours.
    const std::optional<ChipLook> next = selectLook(json::value("10201"), *roadmap, {1000, 800, true});
    ASSERT_TRUE(next);
    EXPECT_EQ(next->text, QStringLiteral("Next"));
    EXPECT_FALSE(next->background);
    EXPECT_DOUBLE_EQ(next->maxWidth, 1000 * 0.11);

    const std::optional<ChipLook> unknown = selectLook(json::value(10299), *roadmap, {400, 400, true});
    ASSERT_TRUE(unknown) << "an option the field lacks still draws a chip that edits";
    EXPECT_EQ(unknown->text, QString());
    EXPECT_FALSE(unknown->background);
    EXPECT_DOUBLE_EQ(unknown->maxWidth, 400 * 0.3);
    EXPECT_DOUBLE_EQ(selectLook(json::value("10200"), *roadmap, {1000, 800, false})->maxWidth, 1000);

    // Null gives no look at all, unlike an unknown id, which gives a look with an empty text. The
    // caller can so tell "nothing chosen" from "chosen but not known".
    EXPECT_FALSE(selectLook(json::value(), *roadmap, {400, 400, false}));
}

TEST(SimpleFieldViewRules, AStatusChipIsFoundByIdAndAnUnknownOneLeavesTheCaption)
{
    model::jpd_search::JPDStatus parking;
    parking.id = QStringLiteral("10300");
    parking.name = QStringLiteral("Parking lot");
    // The 2 is the category's id, which statusLook hands back as the look's category.
    parking.statusCategory = model::jpd_search::JPDStatusCategory{{}, 2, QStringLiteral("new"), {}, {}};
    model::jpd_search::JPDStatus bare;
    bare.id = QStringLiteral("10302");
    // The second status has neither name nor category, so it shows what the look falls back to: an
    // empty text and a category of -1.
    const QList<model::jpd_search::JPDStatus> statuses{parking, bare};

    const auto look = statusLook(json::parse(R"({"id":"10300"})"), statuses, {400, 400, false});
    ASSERT_TRUE(look);
    // The chip writes the status name in capitals, whatever its case in the list.
    EXPECT_EQ(look->text, QStringLiteral("PARKING LOT"));
    EXPECT_EQ(look->category, 2);
    EXPECT_DOUBLE_EQ(look->maxWidth, 200);
    const auto plain = statusLook(json::value("10302"), statuses, {1000, 600, false});
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->text, QString());
    EXPECT_EQ(plain->category, -1);
    EXPECT_DOUBLE_EQ(plain->maxWidth, 140);
    // An unknown status has no look, where selectLook still returns an empty chip for an unknown
    // option. Keep the two apart when changing either.
    EXPECT_FALSE(statusLook(json::value("99999"), statuses, {400, 400, false}));
    EXPECT_FALSE(statusLook(json::value(), statuses, {400, 400, false}));
}

TEST(SimpleFieldViewRules, APersonIsFoundByAccountIdAndAStrangerIsNone)
{
    model::jpd_search::JPDUsers demo;
    demo.accountId = QStringLiteral("5b10ac8d");
    demo.displayName = QStringLiteral("Demo User");
    demo.avatarUrls.x48 = QStringLiteral("https://pd.example/avatar/48");
    // The list may hold gaps. The empty entry stands first so that the search has to step over it
    // to reach the user.
    const QList<std::optional<model::jpd_search::JPDUsers>> users{std::nullopt, demo};

    const auto byId = userLook(json::value("5b10ac8d"), users);
    ASSERT_TRUE(byId);
    EXPECT_EQ(byId->displayName, QStringLiteral("Demo User"));
    EXPECT_EQ(byId->avatarUrl, QStringLiteral("https://pd.example/avatar/48"));
    // From an object only the account id is used for the search: the different display name does
    // not prevent the match.
    EXPECT_TRUE(userLook(json::parse(R"({"accountId":"5b10ac8d","displayName":"x"})"), users));
    EXPECT_FALSE(userLook(json::value("someone-else"), users));
    EXPECT_FALSE(userLook(json::value(), users));
    EXPECT_EQ(accountIdOf(json::value()), QString());
}

TEST(SimpleFieldViewRules, ARatingFillsThePositionsBelowItInItsDecorationsColour)
{
    // The "==" decoration stands first and also names 3, yet the case of 3 expects red. Here a
    // decoration with another comparison is passed over and the search goes on, unlike in
    // ratingEditorLook.
    auto impact = makeField("customfield_10100", "jira.polaris:rating", "Impact");
    impact->configuration = model::jpd_fields::Configuration{QList<model::jpd_fields::ValueDecoration>{
        model::jpd_fields::ValueDecoration{QStringLiteral("#000000"), std::nullopt, json::object{{"==", json::array{3}}}},
        ratingDecoration(json::value(3), "#FF0000"), ratingDecoration(json::value(5), "")}};
    // fromRgba is needed because the QColor constructor that takes a QRgb ignores alpha and would
    // give opaque white. Comparing with ==, QColor also tells this from Qt::transparent, which is
    // black with no alpha.
    const QColor transparentWhite = QColor::fromRgba(0x00FFFFFF);
    struct Case
    {
        const char *value;
        int filled;
        QColor color;
    };
    // Positions 0 to 4 are filled while they lie below the rating: 2.5 fills 0, 1 and 2, and 7
    // stops at five. A rating below 1 fills none, so 0.5 gives 0. The colour needs the
    // decoration's number to equal the rating: 2.5 does not take the red of "<= 3". The decoration
    // of 5 is found, but its empty colour leaves the dots transparent.
    for (const Case &c : {Case{"3", 3, QColor(Qt::red)}, Case{"2.5", 3, transparentWhite}, Case{"0", 0, QColor()},
                          Case{"0.5", 0, QColor()}, Case{"null", 0, QColor()}, Case{"5", 5, transparentWhite},
                          Case{"7", 5, transparentWhite}}) {
        SCOPED_TRACE(c.value);
        const RatingLook look = ratingLook(json::parse(c.value), *impact);
        EXPECT_EQ(look.filled, c.filled);
        EXPECT_EQ(look.color, c.color);
    }
    // Without decorations the dots are there but fully transparent.
    const RatingLook bare = ratingLook(json::value(3), *makeField("r", "jira.polaris:rating"));
    EXPECT_EQ(bare.filled, 3);
    EXPECT_EQ(bare.color.alpha(), 0);
}

// Keeps the order of the chips, so comparing the texts also checks where the count stands.
QStringList chipTexts(const QList<ValueChip> &chips)
{
    QStringList texts;
    for (const ValueChip &chip : chips)
        texts << chip.text;
    return texts;
}

// Builds a labels field with one decoration per label, in which the label itself is the compared
// value. The chip rules take their text from the decoration, so a label left out here shows no
// text. An empty colour stays an empty string and is not left unset.
model::jpd_fields::FieldPtr decoratedLabels(std::initializer_list<std::pair<const char *, const char *>> labels)
{
    auto field = makeField("labels", "labels", "Labels");
    QList<model::jpd_fields::ValueDecoration> decorations;
    for (const auto &[label, color] : labels)
        decorations << engine_cards::decoration(json::value(label), QString::fromUtf8(color));
    field->configuration = model::jpd_fields::Configuration{decorations};
    return field;
}

TEST(ChipFieldViewRules, OnATabletTheFirstValueAndTheCountOfTheRest)
{
    const auto labels = decoratedLabels({{"a", "#1F845A"}, {"b", ""}, {"c", "#123456"}});
    // The count is the number of values less the one shown: three values give "a" and "+2". With a
    // single value no count chip follows.
    const QList<ValueChip> three = tabletChips(ChipField::labels, json::parse(R"(["a","b","c"])"), *labels);
    EXPECT_EQ(chipTexts(three), (QStringList{"a", "+2"}));
    EXPECT_EQ(three.front().background, QColor(0x1f, 0x84, 0x5a));
    EXPECT_TRUE(three.back().summary);
    // The count chip has a fixed grey of its own and does not take the colour of the values it
    // stands for.
    EXPECT_EQ(three.back().background, QColor(0xe0, 0xe0, 0xe0));
    EXPECT_EQ(chipTexts(tabletChips(ChipField::labels, json::parse(R"(["b"])"), *labels)), (QStringList{"b"}));
    // No colour, one outside the palette, no decoration: the chip's default colours.
    for (const char *label : {R"(["b"])", R"(["c"])", R"(["zzz"])"}) {
        SCOPED_TRACE(label);
        const QList<ValueChip> chips = tabletChips(ChipField::labels, json::parse(label), *labels);
        ASSERT_EQ(chips.size(), 1);
        EXPECT_FALSE(chips.front().background);
    }
    EXPECT_EQ(tabletChips(ChipField::labels, json::parse(R"(["zzz"])"), *labels).front().text, QString())
        << "a label without a decoration shows an empty chip";
    EXPECT_TRUE(tabletChips(ChipField::labels, json::parse("[]"), *labels).isEmpty());
    EXPECT_TRUE(tabletChips(ChipField::labels, json::value(), *labels).isEmpty());
}

TEST(ChipFieldViewRules, OnAPhoneTheChipsThatFitTheRoomThenTheCountLeft)
{
    // By the numbers below, ten characters take 116 and twenty take 196, that is 8 for each
    // character and 36 around them. The room is the width given less 100: 400 leaves 300.
    const auto labels = decoratedLabels({{"aaaaaaaaaa", "#1F845A"}, {"bbbbbbbbbb", "#123456"}, {"cccccccccccccccccccc", ""}});
    // Room 300: 116 and 116 fit (242 after the second), 196 more does not.
    const QList<ValueChip> chips =
        phoneChips(ChipField::labels, json::parse(R"(["aaaaaaaaaa","bbbbbbbbbb","cccccccccccccccccccc"])"), *labels, 400, 400);
    // The third chip would bring 242 to well over 300, so it is dropped and counted. A chip is
    // shown whole or not at all.
    EXPECT_EQ(chipTexts(chips), (QStringList{"aaaaaaaaaa", "bbbbbbbbbb", "+1"}));
    EXPECT_EQ(chips.at(0).background, QColor(0x1f, 0x84, 0x5a));
    EXPECT_EQ(chips.at(0).foreground, QColor(0xdf, 0xfc, 0xf0));
    // The tablet's rule leaves the background unset for the same colour, so the two layouts have
    // different fallbacks.
    EXPECT_EQ(chips.at(1).background, QColor(0xbd, 0xbd, 0xbd)) << "a colour outside the palette is grey 400";
    EXPECT_EQ(chips.at(1).foreground, QColor(Qt::black));
    EXPECT_TRUE(chips.at(2).summary);
    // Exactly enough room for the first: 116 wide in a room of 116.
    EXPECT_EQ(chipTexts(phoneChips(ChipField::labels, json::parse(R"(["aaaaaaaaaa"])"), *labels, 216, 400)),
              (QStringList{"aaaaaaaaaa"}));
    // A width of 215 leaves 115, one less than the 116 the first chip needs. Both values are then
    // counted, so the text is "+2" and not "+1".
    EXPECT_EQ(chipTexts(phoneChips(ChipField::labels, json::parse(R"(["aaaaaaaaaa","bbbbbbbbbb"])"), *labels, 215, 400)),
              (QStringList{"+2"}))
        << "a first chip that does not fit leaves the count alone";
    EXPECT_TRUE(phoneChips(ChipField::labels, json::parse("[]"), *labels, 400, 400).isEmpty());
}

TEST(ChipFieldViewRules, CheckBoxChipsTakeTheirOptionsTextAndOnATabletTheirEmoji)
{
    auto goals = makeField("customfield_10102", "com.atlassian.jira.plugin.system.customfieldtypes:multicheckboxes", "Goals");
    // The options carry numeric ids while the decorations and the first value use strings. The ids
    // have to match across both JSON types, or neither text nor colour would be found.
    goals->options = QList<model::jpd_fields::Option>{engine_cards::option(json::value(10200), "Retention"),
                                                      engine_cards::option(json::value(10201), "Revenue")};
    // The emoji is the hexadecimal code point written as text. The second one, "zz", cannot be
    // read as hexadecimal.
    goals->configuration = model::jpd_fields::Configuration{QList<model::jpd_fields::ValueDecoration>{
        engine_cards::decoration(json::value("10200"), QStringLiteral("#0C66E4"), QStringLiteral("1f600")),
        engine_cards::decoration(json::value("10201"), std::nullopt, QStringLiteral("zz"))}};

    const QList<ValueChip> tablet = tabletChips(ChipField::checkBoxes, json::parse(R"(["10200","10201"])"), *goals);
    EXPECT_EQ(chipTexts(tablet), (QStringList{QStringLiteral("\U0001F600 Retention"), "+1"}));
    EXPECT_EQ(tablet.front().background, QColor(0x0c, 0x66, 0xe4));
    // A bare number in the list finds its option as well as a string does. Its decoration has no
    // colour, and check boxes then turn grey even on a tablet, where labels leave the background
    // unset.
    const QList<ValueChip> plain = tabletChips(ChipField::checkBoxes, json::parse(R"([10201])"), *goals);
    EXPECT_EQ(chipTexts(plain), (QStringList{"Revenue"})) << "an emoji that is no number shows none";
    EXPECT_EQ(plain.front().background, QColor(0xbd, 0xbd, 0xbd)) << "no colour: grey 400";
    EXPECT_EQ(chipTexts(phoneChips(ChipField::checkBoxes, json::parse(R"(["10200","99"])"), *goals, 400, 400)),
              (QStringList{"Retention", ""}))
        << "no emoji on a phone; an id no option has gives an empty chip";
    // A code of zero parses, but it gives no text instead of a null character.
    EXPECT_EQ(emojiOf(QStringLiteral("0")), QString());
    EXPECT_EQ(emojiOf(QStringLiteral("1f680")), QStringLiteral("\U0001F680"));
}

TEST(ChipFieldViewRules, DeliveryProgressBarsCountsAndTheSingleTicket)
{
    // The value lists its counts in the order to do, in progress, done, and these take the
    // category ids 2, 4 and 3. The list is not sorted by id.
    const QList<model::StatusCategory> categories{{{}, 2, QStringLiteral("new"), {}, QStringLiteral("To Do")},
                                                  {{}, 4, QStringLiteral("indeterminate"), {}, QStringLiteral("In Progress")},
                                                  {{}, 3, QStringLiteral("done"), {}, QStringLiteral("Done")}};
    // value() throws when the JSON is no delivery progress, so this helper is for well-formed
    // lists; the refused ones are checked through deliveryProgressOf itself at the end.
    const auto progress = [](const char *value) { return deliveryProgressOf(json::parse(value)).value(); };

    // The bar runs from done back to to do, so [2,1,3] gives 3, 1, 2. The first flag goes with the
    // done part and the second with the to do part.
    EXPECT_EQ(progressParts(progress("[2,1,3]")),
              (QList<DeliveryPart>{{3, 3, true, false}, {1, 4, false, false}, {2, 2, false, true}}));
    // The bubbles have the same order and counts as the bar, but neither flag is set.
    EXPECT_EQ(statusBubbles(progress("[2,1,3]")), (QList<DeliveryPart>{{3, 3, false, false}, {1, 4, false, false}, {2, 2, false, false}}));
    EXPECT_FALSE(singleTicket(progress("[2,1,3]"), categories));

    EXPECT_EQ(progressParts(progress("[0,0,1]")), (QList<DeliveryPart>{{1, 3, true, false}}));
    // A total of exactly one makes a single ticket, named after its category in capitals.
    EXPECT_EQ(singleTicket(progress("[0,0,1]"), categories), (SingleTicket{3, "DONE"}));
    EXPECT_EQ(singleTicket(progress("[0,1,0]"), categories), (SingleTicket{4, "IN PROGRESS"}));
    // Halves that add up to 1 also count as one ticket, and the first category with a share names
    // it.
    EXPECT_EQ(singleTicket(progress("[0.5,0.5,0]"), categories), (SingleTicket{2, "TO DO"}));
    // The shown counts are whole parts, so 0.5 becomes 0, yet the part stays because its share is
    // above zero. The in progress part comes first here and still has no flag: the flags follow
    // the category and not the place in the list.
    EXPECT_EQ(progressParts(progress("[0.5,0.5,0]")), (QList<DeliveryPart>{{0, 4, false, false}, {0, 2, false, true}}));

    // With nothing to count the bar has no parts, while the bubbles still show three zeros.
    EXPECT_TRUE(progressParts(progress("[0,0,0]")).isEmpty());
    EXPECT_EQ(statusBubbles(progress("[0,0,0]")).size(), 3);
    EXPECT_FALSE(singleTicket(progress("[0,0,0]"), categories));
    EXPECT_EQ(singleTicket(progress("[1,0,0]"), {}), (SingleTicket{2, ""})) << "a category the site lacks leaves the chip empty";

    EXPECT_FALSE(deliveryProgressOf(json::value()));
    EXPECT_FALSE(deliveryProgressOf(json::parse(R"(["1",2])")));
    EXPECT_FALSE(deliveryProgressOf(json::parse(R"({"done":1})")));
}

TEST(EditorRules, WhatTheEditorsReadOfAValue)
{
    const JpdEditorRules rules;
    // The editor's number is a double even for a JSON integer. A value that is no number gives an
    // invalid QVariant and not 0, so an unset field stays apart from a real zero.
    EXPECT_EQ(rules.number(JpdValue{json::value(3)}), QVariant(3.0));
    EXPECT_EQ(rules.number(JpdValue{json::value(2.5)}), QVariant(2.5));
    EXPECT_FALSE(rules.number(JpdValue{json::value("3")}).isValid());
    EXPECT_FALSE(rules.number(JpdValue{json::value()}).isValid());
    EXPECT_EQ(rules.text(JpdValue{json::value("Offline")}), QStringLiteral("Offline"));
    EXPECT_EQ(rules.text(JpdValue{json::value(5)}), QString());
    EXPECT_EQ(rules.wholePart(68.9), QStringLiteral("68"));
    // Converting NaN or infinity to an integer is undefined in C++, so both need an answer of
    // their own before the fraction is cut off.
    EXPECT_EQ(rules.wholePart(std::numeric_limits<double>::quiet_NaN()), QStringLiteral("0"));
    EXPECT_EQ(rules.wholePart(std::numeric_limits<double>::infinity()), QStringLiteral("0"));
}

TEST(EditorRules, TextsTakeNoLineBreak)
{
    // A carriage return followed by a newline counts as one break and leaves one blank, not two.
    // The Unicode line separator is replaced too.
    EXPECT_EQ(jpd_editors::singleLine(QStringLiteral("a\nb\r\nc\rd\u2028e")), QStringLiteral("a b c d e"));
    EXPECT_EQ(jpd_editors::singleLine(QString()), QString());
}

TEST(EditorRules, TheRatingEditorsColourAndFilledPositions)
{
    using model::jpd_fields::ValueDecoration;
    auto impact = makeField("customfield_10100", "jira.polaris:rating", "Impact");
    // The order of the decorations matters here. The "==" entry stands before the one for 5, so a
    // rating of 5 never reaches the yellow: the search ends at the "==" entry and the colour is
    // transparent.
    impact->configuration = model::jpd_fields::Configuration{QList<ValueDecoration>{
        ratingDecoration(json::value(3), "#FF0000"), ValueDecoration{QStringLiteral("#00FF00"), std::nullopt, std::nullopt},
        ratingDecoration(json::value(4), "#0000FF"),
        ValueDecoration{QStringLiteral("#123456"), std::nullopt, json::object{{"==", json::array{5}}}},
        ratingDecoration(json::value(5), "#FFFF00")}};
    const QColor transparentWhite = QColor::fromRgba(0x00FFFFFF);
    struct Case
    {
        std::optional<double> rating;
        int filled;
        QColor color;
    };
    // A missing rating and one below 1 both count as 0, and so both take the green of the
    // decoration without logic. A rating of 4 passes 3 and that green before it finds blue. The
    // filled count follows the rule of ratingLook: 2.5 fills three.
    for (const Case &c : {Case{3.0, 3, QColor(Qt::red)}, Case{4.0, 4, QColor(Qt::blue)},
                          // A decoration without logic counts as 0.
                          Case{std::nullopt, 0, QColor(Qt::green)}, Case{0.5, 0, QColor(Qt::green)},
                          // The search stops at the decoration of another comparison.
                          Case{5.0, 5, transparentWhite}, Case{2.5, 3, transparentWhite}, Case{1.0, 1, transparentWhite}}) {
        SCOPED_TRACE(c.rating.value_or(-1));
        const jpd_editors::RatingEditorLook look = jpd_editors::ratingEditorLook(c.rating, *impact);
        EXPECT_EQ(look.filled, c.filled);
        EXPECT_EQ(look.color, c.color);
    }
    // A rating that is no finite number fills nothing.
    for (const double odd : {std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()})
        EXPECT_EQ(jpd_editors::ratingEditorLook(odd, *impact).filled, 0);
    const jpd_editors::RatingEditorLook bare = jpd_editors::ratingEditorLook(3.0, *makeField("r", "jira.polaris:rating"));
    EXPECT_EQ(bare.filled, 3);
    EXPECT_EQ(bare.color.alpha(), 0) << "no decorations draw the filled positions transparent";
}

using namespace jpd_interval;

TEST(IntervalRules, TheCompactTextOfARange)
{
    struct Case
    {
        QDate start, end;
        const char *text;
    };
    // A single day is written in full, a whole month as month and year, and whole months as a
    // span. The span shows only the year it starts in, so November 2023 to February 2024 reads
    // 2023. March 2023 to March 2024 must not shrink to "Mar, 2023": being one month needs the
    // same year too.
    for (const Case &c : {Case{{2024, 3, 5}, {2024, 3, 5}, "Mar 05, 2024"}, Case{{2024, 3, 1}, {2024, 3, 31}, "Mar, 2024"},
                          Case{{2024, 1, 1}, {2024, 3, 31}, "Jan-Mar, 2024"}, Case{{2023, 11, 1}, {2024, 2, 29}, "Nov-Feb, 2023"},
                          Case{{2023, 3, 1}, {2024, 3, 31}, "Mar-Mar, 2023"}}) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(displayText({c.start, c.end}), QString::fromUtf8(c.text));
    }
}

TEST(IntervalRules, AValueIsTheTextOfAnObjectOfTwoDays)
{
    const Interval spring{{2024, 4, 1}, {2024, 6, 30}};
    // The value is normally a JSON string that itself holds JSON, so it is parsed a second time.
    // The next line gives the object directly, which is read as well.
    EXPECT_EQ(readInterval(json::value(R"({"start":"2024-04-01","end":"2024-06-30"})")), spring);
    EXPECT_EQ(readInterval(json::parse(R"({"start":"2024-04-01","end":"2024-06-30"})")), spring);
    // Refused are texts that are no JSON or no object, a missing end, a day that does not exist
    // such as 30 February, and a start that is a number instead of a text.
    for (const char *bad : {R"("")", R"("not json")", R"("[1,2]")", R"("{\"start\":\"2024-04-01\"}")",
                            R"("{\"start\":\"2024-02-30\",\"end\":\"2024-03-01\"}")", R"(null)", R"(5)",
                            R"({"start":20240401,"end":"2024-06-30"})"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(readInterval(json::parse(bad)));
    }
    // Comparing parsed objects ignores the order of their keys, so the exact text is compared as
    // well on the next line.
    EXPECT_EQ(json::parse(intervalValue(spring).toStdString()), json::parse(R"({"start":"2024-04-01","end":"2024-06-30"})"));
    EXPECT_EQ(intervalValue(spring), QStringLiteral(R"({"start":"2024-04-01","end":"2024-06-30"})")) << "start comes first";
}

TEST(IntervalRules, MonthRangesEndOnTheMonthsLastDay)
{
    struct Case
    {
        int year, index;
        QList<QDate> range;
    };
    // The index counts from 0, so 1 is February. The years cover the leap rule: 2024 and 2000 have
    // 29 days, 2025 and 1900 have 28. An index of 12 or -1 gives an empty list and does not run
    // over into the next or previous year.
    for (const Case &c : {Case{2024, 1, {{2024, 2, 1}, {2024, 2, 29}}}, Case{2025, 1, {{2025, 2, 1}, {2025, 2, 28}}},
                          Case{1900, 1, {{1900, 2, 1}, {1900, 2, 28}}}, Case{2000, 1, {{2000, 2, 1}, {2000, 2, 29}}},
                          Case{2024, 11, {{2024, 12, 1}, {2024, 12, 31}}}, Case{2024, 0, {{2024, 1, 1}, {2024, 1, 31}}},
                          Case{2024, 3, {{2024, 4, 1}, {2024, 4, 30}}}, Case{2024, 12, {}}, Case{2024, -1, {}}}) {
        SCOPED_TRACE(c.index);
        EXPECT_EQ(getMonthRange(c.year, c.index), c.range);
    }
    // getMonth takes the index first and the year second, the reverse of getMonthRange. Both are
    // ints, so a swap would still compile.
    EXPECT_EQ(getMonth(0, 2024), QStringLiteral("Jan"));
    EXPECT_EQ(getMonth(11, 2024), QStringLiteral("Dec"));
}

TEST(IntervalRules, QuarterRanges)
{
    EXPECT_EQ(getQuarterOfYear(0, 2024), (QList<QDate>{{2024, 1, 1}, {2024, 3, 31}}));
    EXPECT_EQ(getQuarterOfYear(1, 2024), (QList<QDate>{{2024, 4, 1}, {2024, 6, 30}}));
    EXPECT_EQ(getQuarterOfYear(2, 2023), (QList<QDate>{{2023, 7, 1}, {2023, 9, 30}}));
    EXPECT_EQ(getQuarterOfYear(3, 2023), (QList<QDate>{{2023, 10, 1}, {2023, 12, 31}}));
    // A quarter outside 0 to 3 gives an empty list, just as quarterText gives an empty text for
    // it.
    EXPECT_TRUE(getQuarterOfYear(4, 2024).isEmpty());
    EXPECT_TRUE(getQuarterOfYear(-1, 2024).isEmpty());
    EXPECT_EQ((QStringList{quarterText(0), quarterText(1), quarterText(2), quarterText(3), quarterText(4)}),
              (QStringList{"Jan-Mar", "Apr-Jun", "Jul-Sep", "Oct-Dec", ""}));
}

TEST(IntervalRules, HeadingsCalendarPagesAndItsBounds)
{
    // A translator gets a key and the English text to fall back on. The first returns the text and
    // the second the key, so a case shows which of the two was used.
    const auto fallback = [](const QString &, const QString &text) { return text; };
    const auto arabic = [](const QString &key, const QString &) { return QStringLiteral("ar:") + key; };
    EXPECT_EQ(getHeadingTextFromIndex(0, fallback), QStringLiteral("Day"));
    EXPECT_EQ(getHeadingTextFromIndex(1, fallback), QStringLiteral("Month"));
    EXPECT_EQ(getHeadingTextFromIndex(2, fallback), QStringLiteral("Quarter"));
    // An index without a heading falls back to the day.
    EXPECT_EQ(getHeadingTextFromIndex(7, fallback), QStringLiteral("Day"));
    EXPECT_EQ(getHeadingTextFromIndex(2, arabic), QStringLiteral("ar:quarter"));

    // These calendar functions count months from 1, so 3 is March, unlike getMonthRange, where 3
    // is April.
    EXPECT_EQ(calendarTitle(2024, 3), QStringLiteral("Mar 2024"));
    // The page starts on the last Sunday up to the first of the month. 1 March 2024 is a Friday,
    // so the page begins five days earlier.
    EXPECT_EQ(firstShownDay(2024, 3), QDate(2024, 2, 25));
    EXPECT_EQ(firstShownDay(2024, 9), QDate(2024, 9, 1)) << "a month that starts on a Sunday";
    EXPECT_EQ(firstShownDay(2024, 6), QDate(2024, 5, 26)) << "a month that starts on a Saturday";
    // A day outside the calendar moves to the nearer bound, and a day within it is left as it is.
    EXPECT_EQ(clampToCalendar({2009, 1, 1}), QDate(2010, 10, 16));
    EXPECT_EQ(clampToCalendar({2031, 1, 1}), QDate(2030, 3, 14));
    EXPECT_EQ(clampToCalendar({2024, 3, 10}), QDate(2024, 3, 10));
}

} // namespace

// The field context hands QML the chips' look under its names, and any change of the screen
// or of the opened idea asks the views' rules again.
TEST(FieldContextRules, ChipRowsCarryTheirLookAndEachSetterRedraws)
{
    // No adapter is set: the look of the chips needs just the value, the field and the screen's
    // size.
    JpdFieldContext context;
    context.setScreenWidth(1000);
    context.setScreenHeight(800);
    const auto labels = decoratedLabels({{"a", "#1F845A"}});
    const QVariantList rows = context.labelChips(JpdValue{json::parse(R"(["a"])")}, JpdFieldRef{labels}, 0);
    ASSERT_EQ(rows.size(), 1);
    const QVariantMap row = rows.front().toMap();
    EXPECT_EQ(row.value("text"), QStringLiteral("a"));
    EXPECT_EQ(row.value("background").value<QColor>(), QColor(0x1f, 0x84, 0x5a));
    EXPECT_EQ(row.value("foreground").value<QColor>(), QColor(0xdf, 0xfc, 0xf0));
    EXPECT_EQ(row.value("summary"), false);

    // Each new value differs from the one the context holds at that point, so every call is a real
    // change.
    const std::pair<const char *, std::function<void()>> setters[] = {
        {"width", [&] { context.setScreenWidth(400); }},
        {"height", [&] { context.setScreenHeight(700); }},
        {"opened idea", [&] { context.setOpenedIdeaKey(QStringLiteral("PD-1")); }},
    };
    for (const auto &[name, set] : setters) {
        const int before = context.revision();
        set();
        // The test asks that the revision grows, not by how much, so a setter may raise it more
        // than once.
        EXPECT_GT(context.revision(), before) << name;
    }
    EXPECT_EQ(context.openedIdeaKey(), QStringLiteral("PD-1"));
}
