/*
 * Checks how `GroupByFunctionality::groupByFunc` splits cards into lanes, field type by field
 * type. Where lanes come from differs: from the field's options or decorations, from the project's
 * statuses, users and ideas, or from the values on the cards themselves. A small `Project`
 * supplies the project's lists, `cardsOf` turns values into cards, and `summary` flattens the
 * lanes into texts that show order, heading and cards together. Colours and emoji are checked on
 * the lanes and then on their helper functions alone.
 */
#include "engine_cards.h"

#include "screens/jira_product_discovery_screen/bloc/group_by_bloc/group_by_functionality.h"

#include <gtest/gtest.h>

using namespace engine_cards;
using model::jpd_fields::Configuration;
using model::jpd_fields::FieldPtr;
using model::jpd_fields::ValueDecoration;
namespace json = boost::json;

namespace swimlane_test {

// The project's lists that grouping needs beside the cards. An empty one will do for fields whose
// lanes come from their own settings or from the cards.
struct Project
{
    QList<model::jpd_search::JPDStatus> statuses;
    // Starts with an empty entry, which stands for nobody and gives the unassigned lane for an
    // assignee. Users added later come after it, and so do their lanes.
    QList<std::optional<model::jpd_search::JPDUsers>> users{std::nullopt};
    QList<model::jpd_insights::PolarisInsight> insights;
    QList<model::jpd_search::JiraProductDiscoveryIssues> ideas;

    QList<GroupByContainer> lanes(const FieldPtr &by, const QList<JiraProductDiscoveryCard> &cards) const
    {
        return GroupByFunctionality::groupByFunc(cards, *by, {statuses, users, insights, ideas, QColor(0xEE, 0xEE, 0xEE)});
    }
};

/// Cards "c0", "c1", ... with the values of the field; a missing value gives a card without it.
QList<JiraProductDiscoveryCard> cardsOf(const FieldPtr &by, const std::vector<std::optional<json::value>> &values)
{
    QList<JiraProductDiscoveryCard> cards;
    for (size_t i = 0; i < values.size(); ++i) {
        const QString key = QStringLiteral("c%1").arg(i);
        // A JSON null makes a card with an empty value, an absent optional a card without the
        // field; grouping should put both in the same lane.
        cards.append(values[i] ? makeCard(key, {}, {{by, *values[i]}}) : makeCard(key, {}, {}));
    }
    return cards;
}

/// Each lane as "heading: keys".
QStringList summary(const QList<GroupByContainer> &lanes)
{
    QStringList rows;
    // The emoji prefix brings its own space, so nothing is put between it and the text. A lane
    // without heading text reads ": c1", and a lane without cards ends after the colon.
    for (const GroupByContainer &lane : lanes)
        rows << lane.heading.emojiPrefix + lane.heading.text + QStringLiteral(": ") + cardKeys(lane.cards).join(u',');
    return rows;
}

const char *const selectType = "com.atlassian.jira.plugin.system.customfieldtypes:select";

TEST(Swimlanes, OptionFieldsGiveALanePerOptionWithItsDecoration)
{
    const FieldPtr select = makeField("sel", selectType);
    // The lanes follow this order. The option with a null id collects the cards that have no
    // value.
    select->options = QList<model::jpd_fields::Option>{option("1", "A"), option("2", "B"), option(nullptr, "no value")};
    // Option 1 has a usable colour and emoji. "red" is not in the #RRGGBB form and code "0" gives
    // no emoji, so option 2 falls back to the grey and a plain heading.
    select->configuration = Configuration{QList<ValueDecoration>{decoration("1", QStringLiteral("#FF0000"), QStringLiteral("1f680")),
                                                                 decoration("2", QStringLiteral("red"), QStringLiteral("0"))}};
    // c1 holds the number 2 and still meets the option with id "2". c3 has id 9, which no option
    // has, so it is in no lane; c2 (null) and c4 (no field) share "no value".
    const auto lanes = Project{}.lanes(select, cardsOf(select, {json::object{{"id", "1"}}, json::value(2), nullptr,
                                                                json::object{{"id", "9"}}, std::nullopt}));
    EXPECT_EQ(summary(lanes), QStringList({QStringLiteral("\U0001F680 A: c0"), "B: c1", "no value: c2,c4"}));
    ASSERT_EQ(lanes.size(), 3);
    EXPECT_EQ(lanes[0].color, QColor(0xFF, 0, 0));
    EXPECT_FALSE(lanes[0].heading.onLight) << "white text on red";
    EXPECT_EQ(lanes[1].color, QColor(0x9E, 0x9D, 0x9E)) << "a colour text that is no #RRGGBB";
    EXPECT_EQ(lanes[2].color, QColor(0x9E, 0x9D, 0x9E));

    select->type = QStringLiteral("com.atlassian.jira.plugin.system.customfieldtypes:multicheckboxes");
    // With check boxes a card is in the lane of each checked option, so c0 appears twice. An empty
    // array counts as no value, just like null.
    const auto boxes = Project{}.lanes(select, cardsOf(select, {json::array{json::object{{"id", "1"}}, json::object{{"id", "2"}}},
                                                                json::array{}, nullptr, json::array{2}}));
    EXPECT_EQ(summary(boxes), QStringList({QStringLiteral("\U0001F680 A: c0"), "B: c0,c3", "no value: c1,c2"}));

    // Without an options list there is nothing to build lanes from, not even the one for no value.
    select->options.reset();
    EXPECT_TRUE(Project{}.lanes(select, {}).isEmpty());
}

TEST(Swimlanes, LabelsEndWithTheLaneWithoutLabels)
{
    const FieldPtr labels = makeField("labels", "labels");
    // For labels the decorations name the lanes. The "no value" entry becomes the last lane and is
    // headed "No Value"; "api" has no colour and gets the grey.
    labels->configuration = Configuration{QList<ValueDecoration>{decoration("ux", QStringLiteral("#C1E4F7")), decoration("api"),
                                                                 decoration("no value", QStringLiteral("#EEEEEE"))}};
    // c0 has two labels and is in both lanes. "stray" has no decoration, so c1 is in no lane, not
    // even in the one without labels.
    const auto lanes = Project{}.lanes(labels, cardsOf(labels, {json::array{"ux", "api"}, json::array{"stray"}, json::array{},
                                                                nullptr}));
    EXPECT_EQ(summary(lanes), QStringList({"ux: c0", "api: c0", "No Value: c2,c3"}));
    EXPECT_EQ(lanes[0].color, QColor(0xC1, 0xE4, 0xF7));
    EXPECT_EQ(lanes[1].color, QColor(0x9E, 0x9D, 0x9E));
    labels->configuration.reset();
    EXPECT_TRUE(Project{}.lanes(labels, {}).isEmpty());
}

TEST(Swimlanes, StatusesPeopleAndYesNo)
{
    Project project;
    for (const auto &[id, name] : {std::pair{"1", "Open"}, std::pair{"2", "Done"}, std::pair{"3", "Later"}}) {
        model::jpd_search::JPDStatus status;
        status.id = QString::fromUtf8(id);
        status.name = QString::fromUtf8(name);
        project.statuses.append(status);
    }
    // Three forms of category: none at all for status 1, one with id 3, and one without an id. The
    // heading gives -1 for the first and the last.
    project.statuses[1].statusCategory = model::jpd_search::JPDStatusCategory{};
    project.statuses[1].statusCategory->id = 3;
    project.statuses[2].statusCategory = model::jpd_search::JPDStatusCategory{};
    const FieldPtr status = makeField("status", "status");
    // An object and a bare number both lead to status "1". The other two statuses keep their lanes
    // although no card is in them.
    const auto statusLanes = project.lanes(status, cardsOf(status, {json::object{{"id", "1"}}, json::value(1)}));
    EXPECT_EQ(summary(statusLanes), QStringList({"Open: c0,c1", "Done: ", "Later: "}));
    EXPECT_EQ(statusLanes[0].heading.statusCategory, -1);
    EXPECT_EQ(statusLanes[1].heading.statusCategory, 3);
    EXPECT_EQ(statusLanes[2].heading.statusCategory, -1) << "a category without its id";

    model::jpd_search::JPDUsers ann;
    ann.accountId = QStringLiteral("a");
    ann.displayName = QStringLiteral("Ann");
    ann.avatarUrls.x48 = QStringLiteral("https://avatars.example/a.png");
    project.users.append(ann);
    // A known user, nobody, and an account "b" that is not among the project's users; the card of
    // "b" gets no lane.
    const std::vector<std::optional<json::value>> people{json::object{{"accountId", "a"}}, nullptr, json::value("b")};
    const FieldPtr assignee = makeField("assignee", "assignee");
    const auto assigned = project.lanes(assignee, cardsOf(assignee, people));
    EXPECT_EQ(summary(assigned), QStringList({": c1", "Ann: c0"}));
    EXPECT_TRUE(assigned[0].heading.unassigned);
    EXPECT_EQ(assigned[1].heading.avatarUrl, QStringLiteral("https://avatars.example/a.png"));
    // The same people by reporter: there is no unassigned lane, so c1 is left out as well and only
    // Ann's remains.
    const FieldPtr reporter = makeField("reporter", "reporter");
    EXPECT_EQ(summary(project.lanes(reporter, cardsOf(reporter, people))), QStringList({"Ann: c0"}));

    const FieldPtr validated = makeField("v", "jira.polaris:boolean");
    // The lane for no comes first and takes null, 0 and the card without the field; only true goes
    // to the second lane.
    const auto yesNo = project.lanes(validated, cardsOf(validated, {json::value(true), nullptr, json::value(0), std::nullopt}));
    EXPECT_EQ(summary(yesNo), QStringList({": c1,c2,c3", ": c0"}));
    EXPECT_FALSE(yesNo[0].heading.checked);
    EXPECT_TRUE(yesNo[1].heading.checked);
}

TEST(Swimlanes, RatingsGiveALaneFromZeroUpAndLeaveTheDecorationsAlone)
{
    const FieldPtr rating = makeField("r", "jira.polaris:rating");
    QList<ValueDecoration> decorations;
    // Added from 5 down to 1, the reverse of the lanes' order, so the result has to be put in
    // order by the number in each rule and not by position.
    for (int stars = 5; stars >= 1; --stars)
        decorations.append(ValueDecoration{QStringLiteral("#00FF00"), std::nullopt, json::object{{"<=", json::array{stars}}}});
    // Index 2 is the decoration for 3, since the list runs 5, 4, 3, 2, 1; lane 3 is thus the one
    // without a colour.
    decorations[2].backgroundColor.reset();
    rating->configuration = Configuration{decorations};
    const auto cards = cardsOf(rating, {json::value(3), nullptr, json::value(5), json::value(0)});
    const auto lanes = Project{}.lanes(rating, cards);
    // One lane for each of the five decorations and one for 0, which comes first and takes both
    // the null rating and the rating of 0. A lane's index is then its number of dots.
    ASSERT_EQ(lanes.size(), 6);
    EXPECT_EQ(cardKeys(lanes[0].cards), QStringList({"c1", "c3"}));
    EXPECT_EQ(cardKeys(lanes[3].cards), QStringList({"c0"}));
    EXPECT_EQ(cardKeys(lanes[5].cards), QStringList({"c2"}));
    EXPECT_EQ(lanes[0].heading.largeDots, 0);
    EXPECT_EQ(lanes[0].heading.dotColor, QColor(0xFF, 0xFF, 0xFF)) << "the lane for no rating is white";
    EXPECT_EQ(lanes[5].heading.largeDots, 5);
    EXPECT_EQ(lanes[3].heading.dotColor, QColor::fromRgba(0x00FFFFFF)) << "no colour: a transparent white";
    EXPECT_EQ(lanes[4].heading.dotColor, QColor(0, 0xFF, 0));
    // The field is shared through its pointer, so sorting or adding to its decorations in place
    // would change the next run. The same lanes again, and the list still running from 5 to 1,
    // show that grouping works on its own copy.
    EXPECT_EQ(Project{}.lanes(rating, cards), lanes) << "a second run gives the same lanes";
    EXPECT_EQ(rating->configuration->valueDecorations, decorations);
    // With no decorations the lane for 0 is not made either, although the cards do have ratings.
    rating->configuration = Configuration{QList<ValueDecoration>{}};
    EXPECT_TRUE(Project{}.lanes(rating, cards).isEmpty());
}

TEST(Swimlanes, NumberKinds)
{
    const FieldPtr slider = makeField("s", "jira.polaris:slider");
    // Slider lanes come from the values on the cards, one per distinct number and the largest
    // first, so 10 holds both c0 and c3.
    EXPECT_EQ(summary(Project{}.lanes(slider, cardsOf(slider, {json::value(10), nullptr, json::value(40), json::value(10)}))),
              QStringList({"40: c2", "10: c0,c3", "No field value: c1"}));
    EXPECT_EQ(summary(Project{}.lanes(slider, cardsOf(slider, {json::value(0), nullptr, json::value(0)}))),
              QStringList({"0: c0,c2", "No field value: c1"}))
        << "none counts as 0 for the order: first appearance decides";
    // The previous values turned round: none and 0 tie in the order, so whichever card comes first
    // now puts "No field value" ahead.
    EXPECT_EQ(summary(Project{}.lanes(slider, cardsOf(slider, {nullptr, json::value(0)}))),
              QStringList({"No field value: c0", "0: c1"}));

    const FieldPtr formula = makeField("f", "jira.polaris:formula");
    // Formula lanes run upwards, the other way from sliders. The heading drops the fraction, so
    // 7.5 reads "7", and the card without a value is left out.
    EXPECT_EQ(summary(Project{}.lanes(formula, cardsOf(formula, {json::value(7.5), json::value(2), json::value(7.5), nullptr}))),
              QStringList({"2: c1", "7: c0,c2"}));

    Project project;
    // What counts is how many insights share a container: two for p/1 and five for p/2. With 0 for
    // none, these are the lanes 0, 2 and 5 that the three cards fall into.
    for (const char *container : {"p/1", "p/1", "p/2", "p/2", "p/2", "p/2", "p/2"})
        project.insights.append(model::jpd_insights::PolarisInsight{std::nullopt, QString::fromUtf8(container)});
    const FieldPtr insights = makeField("i", "insights");
    EXPECT_EQ(summary(project.lanes(insights, cardsOf(insights, {json::value(5), json::value(0), json::value(2)}))),
              QStringList({"0: c1", "2: c2", "5: c0"}));

    // Ideas with 3 links, no count and 1 link give the lanes 3, 0 and 1. Lane 1 stays although no
    // card has that count, so the lanes come from the ideas and not from the cards.
    for (std::optional<int> count : {std::optional<int>(3), std::optional<int>(), std::optional<int>(1)}) {
        model::jpd_search::JiraProductDiscoveryIssues idea;
        if (count)
            idea.meta = model::jpd_search::Meta{std::nullopt, model::jpd_search::IssueLinks{*count}};
        project.ideas.append(idea);
    }
    const FieldPtr links = makeField("l", "linkedIssues");
    EXPECT_EQ(summary(project.lanes(links, cardsOf(links, {json::value(3), nullptr, json::value(0)}))),
              QStringList({"0: c1,c2", "1: ", "3: c0"}))
        << "a card without a count is at 0, as an idea without one";

    // A field type that cannot be grouped by gives no lanes at all, rather than one lane with
    // every card.
    EXPECT_TRUE(project.lanes(makeField("t", "summary"), cardsOf(slider, {json::value(1)})).isEmpty());
}

TEST(Swimlanes, ColoursAndEmojiTexts)
{
    const QColor grey(0x9E, 0x9D, 0x9E);
    struct ColourRow
    {
        std::optional<QString> text;
        QColor colour;
    };
    // Only "#" and exactly six hex digits are read as a colour, in either case. A missing "#",
    // five or seven digits, a "g" or no text at all returns the fallback that was passed in.
    for (const ColourRow &row : {ColourRow{QStringLiteral("#0a0B0c"), QColor(0x0A, 0x0B, 0x0C)}, ColourRow{QStringLiteral("0a0b0c"), grey},
                                 ColourRow{QStringLiteral("#0a0b0"), grey}, ColourRow{QStringLiteral("#0a0b0cd"), grey},
                                 ColourRow{QStringLiteral("#0a0b0g"), grey}, ColourRow{std::nullopt, grey}}) {
        SCOPED_TRACE(row.text.value_or(QStringLiteral("none")).toStdString());
        EXPECT_EQ(GroupByFunctionality::colorOfText(row.text, grey), row.colour);
    }
    struct EmojiRow
    {
        std::optional<QString> code;
        QString prefix;
    };
    // The code is a hex number: "41" is 65 and gives "A", with a space to part it from the
    // heading. There is no prefix for 0, for 110000, which is one past the last Unicode code
    // point, for the surrogates d800 to dfff, which are not characters by themselves, or for text
    // that is not hex.
    for (const EmojiRow &row : {EmojiRow{QStringLiteral("1f600"), QStringLiteral("\U0001F600 ")}, EmojiRow{QStringLiteral("41"), "A "},
                                EmojiRow{QStringLiteral("0"), {}}, EmojiRow{QStringLiteral("110000"), {}},
                                EmojiRow{QStringLiteral("d800"), {}}, EmojiRow{QStringLiteral("dfff"), {}},
                                EmojiRow{QStringLiteral("zz"), {}}, EmojiRow{std::nullopt, {}}}) {
        SCOPED_TRACE(row.code.value_or(QStringLiteral("none")).toStdString());
        EXPECT_EQ(GroupByFunctionality::emojiPrefix(row.code), row.prefix);
    }
    EXPECT_TRUE(GroupByFunctionality::isLight(QColor(0xEE, 0xEE, 0xEE)));
    // The fallback grey has to count as light too, as lanes without a usable colour are painted
    // with it.
    EXPECT_TRUE(GroupByFunctionality::isLight(QColor(0x9E, 0x9D, 0x9E)));
    EXPECT_FALSE(GroupByFunctionality::isLight(QColor(0x20, 0x20, 0x60)));
}

} // namespace swimlane_test
