/*
 * Checks how an issue field's JSON value becomes the map of entries its QML view reads, and how
 * drawField picks a view file or hides the field. The tests build a field from literal JSON with
 * viewFieldOf, pass it to a builder in people_views, hierarchy_views or link_views, and compare
 * entries of the returned map. Builders that return an optional leave it empty when the field is
 * not to be drawn, while those for watchers and votes return a plain map. The last test runs whole
 * fields through drawField, where a hidden field also has no source file.
 */
#include "screens/issue_details_screen/view/issue_fields/field_view_data.h"
#include "screens/issue_details_screen/view/issue_fields/hierarchy_field_views.h"
#include "screens/issue_details_screen/view/issue_fields/issue_fields_widget.h"
#include "screens/issue_details_screen/view/issue_fields/link_field_views.h"
#include "screens/issue_details_screen/view/issue_fields/people_field_views.h"

#include "app_util/status_colors.h"
#include "app_util/transition_picker.h"
#include "theme_manager/color_key.h"

#include <boost/json.hpp>

#include <QVariantList>

#include <gtest/gtest.h>

namespace {

// Stands in for the translator: it drops the key and hands back the English text it was given, so
// the expected strings below are the ones the builders pass in and no language file is needed.
QString english(const QString &, const QString &text)
{
    return text;
}

// Makes a field whose id doubles as its name. The value is set after fromJson from its own JSON
// text, so it must be valid JSON or parse throws: a string needs its own quotes, as in
// "\"2024-01-12\"", and an unset field is "null".
model::InstanceField viewFieldOf(const char *id, const char *system, std::string_view value, const char *items = nullptr)
{
    // The system key is written even when empty, which is how the tests describe a field without
    // one. Giving items is what turns the type into "array".
    boost::json::object schema{{"type", items ? "array" : "any"}, {"system", system}};
    // A JSON string cannot be made from a null pointer, so the entry is left out for fields that
    // are no list.
    if (items)
        schema["items"] = items;
    model::InstanceField field = model::InstanceField::fromJson(boost::json::object{{"id", id}, {"name", id}, {"schema", schema}});
    field.value = boost::json::parse(value);
    return field;
}

// The same person as each deployment describes them: here with an account id and no name, below
// with a name and no account id. Both must agree with the identities in viewerOn, or the "me" rows
// would no longer mean the viewer.
const char *const demoCloud = R"({"accountId":"acc-1","displayName":"Demo User","emailAddress":"demo@example.com",
    "avatarUrls":{"48x48":"https://jira.example.com/secure/useravatar?avatarId=1"}})";
const char *const demoServer = R"({"name":"demo","displayName":"Demo User"})";

// Fills in just the identity that belongs to the deployment, "acc-1" on Cloud or "demo" on Data
// Center, and leaves the other at its default. A row can thus tell which of the two was compared.
FieldViewer viewerOn(bool cloud)
{
    FieldViewer viewer;
    viewer.isCloud = cloud;
    if (cloud)
        viewer.accountId = QStringLiteral("acc-1");
    else
        viewer.userName = QStringLiteral("demo");
    return viewer;
}

// The action is offered unless the assignee is the viewer by the deployment's own identity. For
// demoServer on Cloud the name "demo" is present but there is no account id to match "acc-1", so
// the offer stays.
TEST(PeopleViewsTest, AssignToMeByTheDeploymentsIdentity)
{
    struct Case
    {
        const char *what;
        bool cloud;
        const char *assignee;
        bool offered;
    };
    for (const Case &row : {
             Case{"nobody on Cloud", true, "null", true},
             Case{"nobody on Data Center", false, "null", true},
             Case{"me by account id", true, demoCloud, false},
             Case{"me by name", false, demoServer, false},
             Case{"someone else on Cloud", true, R"({"accountId":"acc-2"})", true},
             Case{"someone else on Data Center", false, R"({"name":"alex"})", true},
             // The same name on Cloud is no identity: Cloud compares account ids only.
             Case{"a name alone on Cloud", true, demoServer, true},
             Case{"an account id alone on Data Center", false, R"({"accountId":"acc-1"})", true},
         }) {
        const auto data = people_views::user(viewFieldOf("assignee", "assignee", row.assignee), viewerOn(row.cloud), english);
        // Even a null assignee must give a map, and the lines below dereference it. A failed
        // ASSERT ends the whole test, so the rows after it are not run.
        ASSERT_TRUE(data) << row.what;
        // A missing entry reads as an empty string through toString, so "no action" holds whether
        // the entry is absent or empty.
        EXPECT_EQ(data->value(QStringLiteral("action")).toString(), row.offered ? QStringLiteral("assignToMe") : QString())
            << row.what;
        EXPECT_EQ(data->value(QStringLiteral("actionText")).toString(), row.offered ? QStringLiteral("Assign to me") : QString())
            << row.what;
    }
}

// The system key decides what an empty field does: a null assignee is drawn as "Unassigned" and
// can be tapped, while a null reporter, creator or custom user field is not drawn. It also decides
// the tap: a set reporter has one, a set creator has none. The last row holds a person with no
// display name, who gets the text "Unassigned" but no tap.
TEST(PeopleViewsTest, UserFieldsByTheirSystemKey)
{
    struct Case
    {
        const char *system;
        const char *value;
        bool drawn;
        const char *name;
        const char *email;
        // Name of the action a press starts, empty for a field that does not react. In each row
        // the arrow is expected exactly where this is not empty.
        const char *tap;
        bool arrow;
    };
    for (const Case &row : {
             Case{"assignee", "null", true, "Unassigned", "", "assign", true},
             Case{"reporter", "null", false, "", "", "", false},
             Case{"creator", "null", false, "", "", "", false},
             Case{"", "null", false, "", "", "", false},
             Case{"reporter", demoCloud, true, "Demo User", "demo@example.com", "reporter", true},
             Case{"creator", demoServer, true, "Demo User", "", "", false},
             Case{"", R"({"accountId":"acc-9"})", true, "Unassigned", "", "", false},
         }) {
        const auto data = people_views::user(viewFieldOf("f", row.system, row.value), viewerOn(true), english);
        // Compares presence instead of demanding it, since three rows expect no map. Those rows
        // stop at the check below, before anything is dereferenced.
        ASSERT_EQ(data.has_value(), row.drawn) << row.system << " " << row.value;
        if (!data)
            continue;
        EXPECT_EQ(data->value(QStringLiteral("displayName")).toString(), QLatin1String(row.name)) << row.system;
        EXPECT_EQ(data->value(QStringLiteral("email")).toString(), QLatin1String(row.email)) << row.system;
        EXPECT_EQ(data->value(QStringLiteral("tap")).toString(), QLatin1String(row.tap)) << row.system;
        EXPECT_EQ(data->value(QStringLiteral("arrow")).toBool(), row.arrow) << row.system;
    }
}

// demoCloud offers its picture under the key "48x48" alone, so the address can only be found by
// reading that size.
TEST(PeopleViewsTest, TheAvatarIsTheLargeOne)
{
    const auto data = people_views::user(viewFieldOf("reporter", "reporter", demoCloud), viewerOn(true), english);
    ASSERT_TRUE(data);
    EXPECT_EQ(data->value(QStringLiteral("avatar")).toString(), QStringLiteral("https://jira.example.com/secure/useravatar?avatarId=1"));
}

// An empty list and a null value count as the same thing here: no view for either, both for people
// and for groups.
TEST(PeopleViewsTest, ListsOfPeopleAndGroups)
{
    EXPECT_FALSE(people_views::users(viewFieldOf("u", "", "[]", "user")));
    EXPECT_FALSE(people_views::users(viewFieldOf("u", "", "null", "user")));
    EXPECT_FALSE(people_views::groups(viewFieldOf("g", "", "null", "group")));
    EXPECT_FALSE(people_views::groups(viewFieldOf("g", "", "[]", "group")));

    // A person without a display name keeps a chip with an empty label, so two entries give two
    // chips and the positions still match the field's list.
    const auto users = people_views::users(viewFieldOf("u", "", R"([{"displayName":"Ann"},{}])", "user"));
    ASSERT_TRUE(users);
    const QVariantList chips = users->value(QStringLiteral("chips")).toList();
    ASSERT_EQ(chips.size(), 2);
    EXPECT_EQ(chips[0].toMap().value(QStringLiteral("label")), QStringLiteral("Ann"));
    EXPECT_EQ(chips[1].toMap().value(QStringLiteral("label")), QString());
    EXPECT_TRUE(chips[0].toMap().value(QStringLiteral("person")).toBool());
    EXPECT_EQ(chips[0].toMap().value(QStringLiteral("tap")), QString()) << "user chips do not react";

    // A group's label is the value of its object's first entry, whatever its key.
    const auto groups = people_views::groups(viewFieldOf("g", "", R"([{"name":"devs","self":"x"},{"groupId":null},{}])", "group"));
    // Boost.JSON keeps entries in the order of the text, so "name" comes before "self" and the
    // first label is "devs". The second object's first value is null and the third has no entry at
    // all; both still give a chip, with an empty label.
    ASSERT_TRUE(groups);
    const QVariantList labels = groups->value(QStringLiteral("chips")).toList();
    ASSERT_EQ(labels.size(), 3);
    EXPECT_EQ(labels[0].toMap().value(QStringLiteral("label")), QStringLiteral("devs"));
    EXPECT_EQ(labels[1].toMap().value(QStringLiteral("label")), QString());
    EXPECT_EQ(labels[2].toMap().value(QStringLiteral("label")), QString());
    EXPECT_FALSE(labels[0].toMap().value(QStringLiteral("person")).toBool());
}

// Unlike the lists above, these two fields are drawn without a value, showing a text and an action
// instead of chips. Watchers lose their action while an update runs; votes keep theirs, and
// hasVoted changes the action's text but not its name.
TEST(PeopleViewsTest, WatchersAndVotersWithTheirActions)
{
    struct Case
    {
        const char *what;
        // Chooses the builder: watchers when true, votes when false.
        bool watches;
        const char *value;
        // Reaches the watchers builder alone, as votes takes no such argument. The last row
        // therefore expects "vote" and "Add Vote" even though it is marked as loading.
        bool loading;
        int chips;
        const char *empty;
        const char *action;
        const char *actionText;
    };
    for (const Case &row : {
             Case{"no watchers", true, "null", false, 0, "No Watchers", "addWatchers", "Add Watchers"},
             Case{"watchers", true, R"({"watchCount":2,"watchers":[{"displayName":"A"},{"displayName":"B"}]})", false, 2, "",
                  "addWatchers", "Add Watchers"},
             Case{"watchers updating", true, R"({"watchers":[]})", true, 0, "No Watchers", "", ""},
             Case{"no voters", false, R"({"votes":0,"voters":[]})", false, 0, "No Voters", "vote", "Add Vote"},
             Case{"voted", false, R"({"votes":1,"hasVoted":true,"voters":[{"displayName":"Me"}]})", false, 1, "", "vote",
                  "Remove Vote"},
             Case{"votes updating keep the action", false, R"({"hasVoted":false})", true, 0, "No Voters", "vote", "Add Vote"},
         }) {
        const auto field = viewFieldOf("f", "", row.value);
        // Both builders return a map and not an optional, so there is nothing to test for presence
        // before reading it.
        const QVariantMap data = row.watches ? people_views::watchers(field, row.loading, english) : people_views::votes(field, english);
        EXPECT_EQ(data.value(QStringLiteral("chips")).toList().size(), row.chips) << row.what;
        EXPECT_EQ(data.value(QStringLiteral("emptyText")).toString(), QLatin1String(row.empty)) << row.what;
        EXPECT_EQ(data.value(QStringLiteral("action")).toString(), QLatin1String(row.action)) << row.what;
        EXPECT_EQ(data.value(QStringLiteral("actionText")).toString(), QLatin1String(row.actionText)) << row.what;
    }
}

// Parent and sub-tasks share one card layout but differ in the action names beside the cards. A
// null parent and an empty list of sub-tasks give no view.
TEST(HierarchyViewsTest, CardsOfTheParentAndTheSubtasks)
{
    EXPECT_FALSE(hierarchy_views::parent(viewFieldOf("parent", "parent", "null")));
    EXPECT_FALSE(hierarchy_views::subtasks(viewFieldOf("subtasks", "subtasks", "[]", "issuelinks")));

    // A parent without fields: empty texts and the colours of no category.
    const auto bare = hierarchy_views::parent(viewFieldOf("parent", "parent", R"({"id":"7","key":"TRL-7"})"));
    ASSERT_TRUE(bare);
    // value(0) on an empty list gives an invalid variant and toMap then an empty map, so a missing
    // card shows up as a failed key check below and not as a crash.
    const QVariantMap card = bare->value(QStringLiteral("cards")).toList().value(0).toMap();
    EXPECT_EQ(card.value(QStringLiteral("key")), QStringLiteral("TRL-7"));
    EXPECT_EQ(card.value(QStringLiteral("summary")), QString());
    EXPECT_EQ(card.value(QStringLiteral("status")), QString());
    // A missing status counts as category -1. The expected colour is looked up through
    // StatusColors as well, so the test fixes which category is used and not which colour belongs
    // to it.
    EXPECT_EQ(card.value(QStringLiteral("statusBackground")), colorKeyName(StatusColors::backgroundKey(-1)));
    EXPECT_EQ(card.value(QStringLiteral("typeIcon")), QString());
    EXPECT_EQ(bare->value(QStringLiteral("open")), QStringLiteral("openParent"));

    // The category sits three levels down, in fields.status.statusCategory.id. Its 3 must come out
    // as the foreground colour for 3.
    const auto one = hierarchy_views::subtasks(viewFieldOf("subtasks", "subtasks", R"([{"id":"8","key":"TRL-8","fields":{
        "summary":"Fix it","status":{"name":"Done","statusCategory":{"id":3}}}}])", "issuelinks"));
    ASSERT_TRUE(one);
    const QVariantList cards = one->value(QStringLiteral("cards")).toList();
    ASSERT_EQ(cards.size(), 1);
    EXPECT_EQ(cards[0].toMap().value(QStringLiteral("summary")), QStringLiteral("Fix it"));
    EXPECT_EQ(cards[0].toMap().value(QStringLiteral("status")), QStringLiteral("Done"));
    EXPECT_EQ(cards[0].toMap().value(QStringLiteral("statusForeground")), colorKeyName(StatusColors::foregroundKey(3)));
    EXPECT_EQ(one->value(QStringLiteral("move")), QStringLiteral("subtaskStatus"));
}

// The id arrives as text and is used only if it is a number: "10001" becomes 10001, while a
// missing id and "x1" both become no id. The key is read independently of it, so TRL-3 is still
// named without an id, and the issue without a key gets an empty one.
TEST(HierarchyViewsTest, TheIssueATransitionMoves)
{
    struct Case
    {
        const char *issue;
        std::optional<qint64> id;
        const char *key;
    };
    for (const Case &row : {
             Case{R"({"id":"10001","key":"TRL-2","fields":{"project":{"projectTypeKey":"business"}}})", 10001, "TRL-2"},
             Case{R"({"key":"TRL-3"})", std::nullopt, "TRL-3"},
             Case{R"({"id":"x1"})", std::nullopt, ""},
         }) {
        // A sub-task is moved with the open issue's project type, not one of its own.
        const TransitionTarget target = hierarchy_views::transitionTarget(boost::json::parse(row.issue), QStringLiteral("software"));
        EXPECT_EQ(target.issueId, row.id) << row.issue;
        EXPECT_EQ(target.issueKey, QLatin1String(row.key)) << row.issue;
        EXPECT_EQ(target.projectTypeKey, QStringLiteral("software")) << row.issue;
    }
    // The issue's own project type is read by this separate function. It finds the same "business"
    // that transitionTarget passed over in the first row above.
    EXPECT_EQ(hierarchy_views::projectTypeKeyOf(boost::json::parse(R"({"fields":{"project":{"projectTypeKey":"business"}}})")),
              QStringLiteral("business"));
}

// A link is titled with its type's inward text when it holds an inwardIssue and with the outward
// text when it holds an outwardIssue. Groups are formed by that text and not by the type, so one
// type can fill two groups and two types can share one.
TEST(LinkViewsTest, GroupsByTheRelationTextOfTheOtherSide)
{
    struct Group
    {
        const char *title;
        std::vector<std::pair<int, const char *>> cards; // link index, other issue's key
    };
    struct Case
    {
        const char *what;
        const char *value;
        // No value means no view at all, whereas an empty list means a view is returned that has
        // no groups. The rows "no links" and "a link without a side" differ in exactly this.
        std::optional<std::vector<Group>> groups;
    };
    // These three are bare members without enclosing braces, to be spliced into a link object. The
    // inward text of Cloners equals the texts of Relates, which is what brings both types into one
    // group.
    const char *blocks = R"("type":{"name":"Blocks","inward":"is blocked by","outward":"blocks"})";
    const char *relates = R"("type":{"name":"Relates","inward":"relates to","outward":"relates to"})";
    const char *cloners = R"("type":{"name":"Cloners","inward":"relates to","outward":"clones"})";
    // Puts a link together from its parts; link("1", blocks, "inwardIssue", "A-1") gives an object
    // with the id "1", the Blocks type and {"key":"A-1"} under inwardIssue.
    const auto link = [](const char *id, const char *type, const char *side, const char *key) {
        return std::string(R"({"id":")") + id + "\"," + type + ",\"" + side + R"(":{"key":")" + key + "\"}}";
    };
    // The cases below keep pointers into these strings through c_str(), so the strings must stay
    // alive and unchanged until the loop has ended.
    const std::string bothWays = "[" + link("1", blocks, "inwardIssue", "A-1") + "," + link("2", blocks, "outwardIssue", "A-2") + "]";
    // Traced: link 0 opens "relates to", link 1 opens "blocks", and link 2, a Cloners link seen
    // from its inward side, joins the first group. Groups stand in order of first appearance, and
    // a card keeps its index in the whole list, so B-3 carries 2 although it is second in its
    // group.
    const std::string sharedText = "[" + link("1", relates, "outwardIssue", "B-1") + "," + link("2", blocks, "outwardIssue", "B-2")
                                   + "," + link("3", cloners, "inwardIssue", "B-3") + "]";
    const std::string neither = std::string("[{\"id\":\"9\",") + blocks + "}]";
    const std::vector<Case> cases{
        {"no value", "null", std::nullopt},
        {"no links", "[]", std::nullopt},
        {"one type both ways", bothWays.c_str(), std::vector<Group>{{"is blocked by", {{0, "A-1"}}}, {"blocks", {{1, "A-2"}}}}},
        {"types sharing a text", sharedText.c_str(),
         std::vector<Group>{{"relates to", {{0, "B-1"}, {2, "B-3"}}}, {"blocks", {{1, "B-2"}}}}},
        {"a link without a side", neither.c_str(), std::vector<Group>{}},
    };
    for (const Case &row : cases) {
        const auto data = link_views::links(viewFieldOf("issuelinks", "issuelinks", row.value, "issuelinks"));
        ASSERT_EQ(data.has_value(), row.groups.has_value()) << row.what;
        if (!data)
            continue;
        const QVariantList groups = data->value(QStringLiteral("groups")).toList();
        // The sizes must agree before the loop, because the same index is used on the expected
        // groups. The cards are guarded in the same way below.
        ASSERT_EQ(groups.size(), qsizetype(row.groups->size())) << row.what;
        for (qsizetype g = 0; g < groups.size(); ++g) {
            const Group &expected = (*row.groups)[std::size_t(g)];
            EXPECT_EQ(groups[g].toMap().value(QStringLiteral("title")).toString(), QLatin1String(expected.title)) << row.what;
            const QVariantList cards = groups[g].toMap().value(QStringLiteral("cards")).toList();
            ASSERT_EQ(cards.size(), qsizetype(expected.cards.size())) << row.what;
            for (qsizetype c = 0; c < cards.size(); ++c) {
                EXPECT_EQ(cards[c].toMap().value(QStringLiteral("link")).toInt(), expected.cards[std::size_t(c)].first) << row.what;
                EXPECT_EQ(cards[c].toMap().value(QStringLiteral("key")).toString(),
                          QLatin1String(expected.cards[std::size_t(c)].second)) << row.what;
            }
        }
    }
}

// The type has just an outward text, which is the side this link uses. The other issue's summary
// is shown even though its status is missing, and the colour falls back to category -1 as for a
// bare parent.
TEST(LinkViewsTest, TheOtherIssueWithoutStatusShowsNoCategory)
{
    const auto data = link_views::links(viewFieldOf("issuelinks", "issuelinks",
        R"([{"id":"5","type":{"outward":"blocks"},"outwardIssue":{"key":"C-1","fields":{"summary":"S"}}}])", "issuelinks"));
    ASSERT_TRUE(data);
    const QVariantMap card = data->value(QStringLiteral("groups")).toList().value(0).toMap()
                                 .value(QStringLiteral("cards")).toList().value(0).toMap();
    EXPECT_EQ(card.value(QStringLiteral("summary")), QStringLiteral("S"));
    EXPECT_EQ(card.value(QStringLiteral("status")), QString());
    EXPECT_EQ(card.value(QStringLiteral("statusBackground")), colorKeyName(StatusColors::backgroundKey(-1)));
}

// Being empty depends on the view and the field together. A null assignee, null watches, a null
// description and an empty time tracking object are still drawn, while a null reporter or due date
// is hidden. The number 0 counts as a value, a single select of "No" does not, and a list of links
// is drawn even if no link names an issue.
TEST(FieldDrawingTest, BuiltViewsGetTheirFileEmptyValuesNoRoom)
{
    struct Case
    {
        const char *view;
        const char *system;
        const char *value;
        // Name of the QML file without folder and ending. It is empty in exactly the rows that
        // expect the field to be hidden.
        const char *file;
        bool hidden;
    };
    for (const Case &row : {
             Case{"UserFieldWidget", "assignee", "null", "UserFieldView", false},
             Case{"UserFieldWidget", "reporter", "null", "", true},
             Case{"WatchesFieldWidget", "watches", "null", "ChipsFieldView", false},
             Case{"UsersFieldWidget", "", "[]", "", true},
             Case{"StatusFieldWidget", "status", R"({"name":"Open"})", "StatusFieldView", false},
             Case{"SubtasksFieldWidget", "subtasks", "[]", "", true},
             Case{"ParentFieldWidget", "parent", R"({"key":"P-1"})", "IssueCardsFieldView", false},
             Case{"IssueLinksFieldWidget", "issuelinks", "[]", "", true},
             Case{"IssueLinksFieldWidget", "issuelinks", R"([{"id":"1"}])", "LinksFieldView", false},
             Case{"LabelsFieldWidget", "labels", R"(["a"])", "ChipsFieldView", false},
             Case{"TimetrackingFieldWidget", "timetracking", "{}", "TimeTrackingFieldView", false},
             Case{"SingleSelectCustomFieldWidget", "", R"({"value":"No"})", "", true},
             Case{"PriorityFieldWidget", "priority", R"({"name":"High"})", "ValueFieldView", false},
             Case{"DateFieldWidget", "duedate", "null", "", true},
             Case{"DateFieldWidget", "duedate", R"("2024-01-12")", "DateFieldView", false},
             Case{"TextFieldWidget", "", "null", "", true},
             Case{"TextFieldWidget", "", "0", "TextFieldView", false},
             Case{"TextFieldWidget", "description", "null", "TextFieldView", false},
             // The default view knows nothing of its field: whatever the value, no room.
             Case{"DefaultFieldWidget", "", "null", "", true},
             Case{"DefaultFieldWidget", "", R"("0|i0000f:")", "", true},
         }) {
        IssueFieldsWidget entry;
        entry.field = viewFieldOf("f", row.system, row.value);
        // The view's name is handed over apart from the field, so a row can pair one view with
        // different system keys, as the TextFieldWidget rows do with "" and "description".
        const FieldView view{QString::fromLatin1(row.view), {}, false, false};
        const DrawnField drawn = drawField(entry, view, viewerOn(false), english);
        EXPECT_EQ(drawn.hidden, row.hidden) << row.view << " " << row.value;
        // Settles whether there is a file at all. The next check compares its name and lets an
        // empty source pass, because the suffix for a hidden row would be a mere ".qml".
        EXPECT_EQ(drawn.source.isEmpty(), QLatin1String(row.file).isEmpty()) << row.view;
        EXPECT_TRUE(drawn.source.endsWith(QLatin1String(row.file) + QStringLiteral(".qml")) || drawn.source.isEmpty()) << row.view;
    }
}

} // namespace
