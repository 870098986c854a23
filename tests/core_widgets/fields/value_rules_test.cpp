/*
 * Checks how picked items turn into the JSON that a field sends to the server, for single-choice
 * and multi-choice fields. Two tables run the rules over value type, API type and the cloud flag:
 * the single-choice one asks for the value directly, while the multi-choice one selects into a
 * model and reads the value back. Separate tests follow what the tables can't show: the order of a
 * pick's callbacks, how defaults become a selection, and what removing a chip does to the stored
 * value. Each test builds its own session and models, so no state passes between cases.
 */
#include "field_test_support.h"

#include "core_widgets/fields/configs/multi_select_value_rule.h"
#include "core_widgets/fields/configs/select_value_rule.h"
#include "core_widgets/fields/models/multi_select_field_model.h"
#include "core_widgets/fields/models/select_field_model.h"

#include <gtest/gtest.h>

namespace {

using V = FieldValueTypeEnum;
using A = FieldApiTypeEnum;

// Builds an item that carries a kind beside its properties, whereas a bare json(...) in the tables
// gives an item without one. The kind can outweigh the API type: with GetGroups a "JiraUser"
// record still becomes an accountId, while a plain map is sent by name. The text must hold a JSON
// object, because as_object fails on other values.
PickerItem record(const char *kind, const char *properties)
{
    return PickerItem::record(QString::fromLatin1(kind), json(properties).as_object());
}

// One row of the single-choice table. Rows are filled by position, so the members must keep this
// order, and a new one belongs at the end with a default.
struct SelectCase
{
    // Becomes part of the test's name, so it must be unique within its table and hold only
    // letters, digits and underscores.
    const char *name;
    // Empty stands for a field without a value type, which takes the default path:
    // {"id":"3","name":"High"} is cut down to {"id":"3"}.
    std::optional<V> valueType;
    std::optional<A> apiType;
    // Decides how the same item is identified: {"name":"jd","accountId":"a1"} is sent by accountId
    // when true and by name when false.
    bool cloud;
    PickerItem item;
    // JSON text, so a text result needs quotes of its own: R"("3")" is the text 3, while "3" is
    // the number.
    const char *expected;
    // Defaulted so that only the cascade row has to name it.
    FieldType fieldType = FieldType::SelectField;
};

class SelectValueRuleTest : public ::testing::TestWithParam<SelectCase>
{
};

// Asks the rule for the value without storing it, which is why the model can be const here.
TEST_P(SelectValueRuleTest, PickedItemBecomesTheRequestValue)
{
    const SelectCase &c = GetParam();
    TestSession session;
    SelectFieldSettings settings;
    settings.valueType = c.valueType;
    FieldBasics basics;
    basics.apiType = c.apiType;
    basics.fieldType = c.fieldType;
    const SelectFieldModel model(QStringLiteral("f"), basics, settings, session);
    // Both sides are compared as parsed JSON, so the order of keys doesn't matter but the type of
    // a value does: 37 and "37" differ. The second call runs only on a failure, to print the
    // actual value.
    EXPECT_EQ(SelectValueRule::serverValueFor(model, c.item, c.cloud), json(c.expected))
        << boost::json::serialize(SelectValueRule::serverValueFor(model, c.item, c.cloud));
}

// The icon link sits three levels down, under _links, iconUrls and 16x16, and the rule flattens it
// into a plain "icon" text. The item's own id, 7, comes out as requestTypeId.
const auto requestType = json(R"({"id":"7","serviceDeskId":"2","issueTypeId":"10001",
    "icon":{"_links":{"iconUrls":{"16x16":"https://i/16.png"}}}})");

// Neighbouring rows often differ in one input, which shows what decides the shape. A plain id
// 10010 is sent as a number, but customfield_10010 gives way to the name "Team A". An epic is a
// key map on cloud and the bare key on server. LinkedIssues turns the id 3 into the text "3" and
// writes inWard as inward. A missing id is JSON null for CheckBox, whereas RequestType fills its
// gaps with the text "null".
INSTANTIATE_TEST_SUITE_P(Table, SelectValueRuleTest, ::testing::Values(
    SelectCase{"TextWhateverKind", V::User, {}, true, json(R"("Open")"), R"("Open")"},
    SelectCase{"NumberBecomesText", V::IntegerValue, {}, true, json("3"), R"("3")"},
    SelectCase{"GroupMapOnCloud", V::User, A::GetGroups, true, json(R"({"name":"devs","accountId":"x"})"),
               R"({"name":"devs"})"},
    SelectCase{"UserMapOnCloud", V::User, A::GetUsers, true, json(R"({"name":"jd","accountId":"a1"})"),
               R"({"accountId":"a1"})"},
    SelectCase{"UserMapOnServer", V::User, A::GetUsers, false, json(R"({"name":"jd","accountId":"a1"})"),
               R"({"name":"jd"})"},
    SelectCase{"UserRecordOnCloud", V::User, A::GetGroups, true, record("JiraUser", R"({"accountId":"a1","name":"jd"})"),
               R"({"accountId":"a1"})"},
    SelectCase{"UserRecordOnServer", V::User, {}, false, record("JiraUser", R"({"accountId":"a1","name":"jd"})"),
               R"({"name":"jd"})"},
    SelectCase{"TempoUserOnServer", V::TempoUser, {}, false, json(R"({"key":"JIRAUSER1"})"), R"({"name":"JIRAUSER1"})"},
    SelectCase{"PeopleOnCloud", V::People, {}, true, json(R"({"accountId":"a1"})"), R"([{"accountId":"a1"}])"},
    SelectCase{"InsightOnServer", V::Insight, {}, false, json(R"({"id":5,"objectKey":"IT-5"})"), R"({"key":"IT-5"})"},
    SelectCase{"InsightOnCloud", V::Insight, {}, true, json(R"({"id":5,"objectKey":"IT-5"})"), R"({"id":5})"},
    SelectCase{"CustomFieldIdSendsName", V::StringValue, {}, true,
               json(R"({"id":"customfield_10010","name":"Team A"})"), R"("Team A")"},
    SelectCase{"PlainIdKeepsItsType", V::StringValue, {}, true, json(R"({"id":10010,"name":"Team A"})"), "10010"},
    SelectCase{"EpicOnCloud", V::StringValue, A::GetEpics, true, json(R"({"key":"ABC-1"})"), R"({"key":"ABC-1"})"},
    SelectCase{"EpicOnServer", V::StringValue, A::GetEpics, false, json(R"({"key":"ABC-1"})"), R"("ABC-1")"},
    SelectCase{"TempoTeamByName", V::StringValue, A::GetTeams, false, json(R"({"id":4,"name":"Core"})"), R"("Core")"},
    SelectCase{"TempoAccountById", V::StringValue, A::GetAccounts, false, json(R"({"id":4,"name":"Core"})"), R"("4")"},
    SelectCase{"RecordWithFieldId", V::StringValue, {}, true, record("Other", R"({"id":"customfield_1","name":"N"})"),
               R"("N")"},
    SelectCase{"IntegerKeepsId", V::IntegerValue, {}, true, json(R"({"id":37})"), "37"},
    SelectCase{"VLinkKeyAsText", V::VLinkValue, {}, true, json(R"({"key":"K-1"})"), R"("K-1")"},
    SelectCase{"NFeedStandardList", V::NFeedStandard, {}, true, json(R"({"id":"o1"})"), R"(["o1"])"},
    SelectCase{"NFeedMultiLevel", V::NFeedMultiLevel, {}, true, json(R"({"id":"o1"})"), R"({"id":"o1"})"},
    SelectCase{"CustomerRequestOnCloud", V::CustomerRequest, {}, true, json(R"({"accountId":"a","name":"n"})"),
               R"("a")"},
    SelectCase{"LinkTypeMap", V::LinkIssueType, {}, true, json(R"({"id":"1","name":"Blocks","x":1})"),
               R"({"id":"1","name":"Blocks"})"},
    SelectCase{"LinkedIssuesRecord", V::LinkedIssues, {}, true, record("IssueLinkTypeResponse", R"({"id":3,"inWard":true})"),
               R"({"id":"3","inward":true})"},
    SelectCase{"LinkedIssuesMap", V::LinkedIssues, {}, true, json(R"({"name":"is blocked by","id":"10000","inWard":true})"),
               R"({"id":"10000","inward":true})"},
    SelectCase{"IssueKeyId", V::IssueKeyId, {}, true, json(R"({"key":"T-1","id":"9"})"), R"({"key":"T-1"})"},
    SelectCase{"RequestTypeSmallIcon", V::RequestType, {}, true, requestType,
               R"({"serviceDeskId":"2","requestTypeId":"7","issueTypeId":"10001","icon":"https://i/16.png",
                   "description":"null"})"},
    SelectCase{"RequestTypeWithoutIcon", V::RequestType, {}, true, json(R"({"id":"7"})"),
               R"({"serviceDeskId":"null","requestTypeId":"7","issueTypeId":"null","icon":"null",
                   "description":"null"})"},
    SelectCase{"AttributeGroupName", V::ObjectTypeAttributeGroup, {}, true, json(R"({"name":"g"})"), R"("g")"},
    SelectCase{"AttributeObjRefRecord", V::ObjectTypeAttributeObjRef, {}, true, record("AssetObject", R"({"objectKey":"IT-1"})"),
               R"("IT-1")"},
    SelectCase{"DefaultById", std::nullopt, {}, true, json(R"({"id":"3","name":"High"})"), R"({"id":"3"})"},
    SelectCase{"CascadeKeepsOption", std::nullopt, {}, true, json(R"({"value":"EU","children":[{"value":"FR"}]})"),
               R"({"value":"EU","children":[{"value":"FR"}]})", FieldType::CascadeField},
    SelectCase{"MissingIdIsNull", V::CheckBox, {}, true, json(R"({"name":"x"})"), R"({"id":null})"}),
    [](const auto &info) { return std::string(info.param.name); });

// Follows one pick through both callbacks: the model shows the item first and stores the reduced
// server value after that.
TEST(SelectPick, ShowsTheItemThenStoresAndReportsItsValue)
{
    TestSession session;
    SelectFieldSettings settings;
    settings.valueType = V::User;
    SelectFieldModel model(QStringLiteral("assignee"), {}, settings, session);
    // Both callbacks write to one list, so their order is tested along with their content.
    QStringList order;
    model.onDisplayValueChanged = [&](const SelectFieldParam &p) { order << QStringLiteral("shown ") + p.value; };
    model.onSetServerValue = [&](const ServerValue &v) {
        order << QStringLiteral("stored ") + QString::fromStdString(boost::json::serialize(*v));
    };
    // The record holds more than the server needs. The display name and avatar feed only the shown
    // value, and the cloud flag picks accountId over name for the stored one.
    SelectValueRule::pick(model, record("JiraUser", R"({"accountId":"a1","name":"jd","displayName":"John",
        "avatarUrls":{"48x48":"https://a/j.png"}})"), true, session.site);
    EXPECT_EQ(order, (QStringList{QStringLiteral("shown John"), QStringLiteral(R"(stored {"accountId":"a1"})")}));
    // The icon comes from the 48x48 entry of avatarUrls.
    EXPECT_EQ(model.getDisplayValue()->iconUrl, QStringLiteral("https://a/j.png"));
}

// One row of the multi-choice table, also filled by position. It holds a whole selection instead
// of a single item.
struct MultiCase
{
    const char *name;
    std::optional<V> valueType;
    std::optional<A> apiType;
    bool cloud;
    // Varied by the label rows, which pin that labels go out as plain texts on the create and the
    // edit screen alike.
    ScreensEnum screen;
    // May be empty, and that still gives a value: [] for a list type, but an empty text for a type
    // whose items are joined.
    std::vector<PickerItem> selection;
    const char *expected;
};

class MultiSelectValueRuleTest : public ::testing::TestWithParam<MultiCase>
{
};

// Runs the whole path of a selection: the rule changes the model, and the value is read back from
// there.
TEST_P(MultiSelectValueRuleTest, SelectionBecomesTheRequestValue)
{
    const MultiCase &c = GetParam();
    TestSession session;
    MultiSelectFieldSettings settings;
    settings.valueType = c.valueType;
    FieldBasics basics;
    basics.apiType = c.apiType;
    MultiSelectFieldModel model(QStringLiteral("f"), basics, settings, session);
    // Set before the selection is made, so the rule works on a model that already knows its
    // screen.
    model.screensType = c.screen;
    MultiSelectValueRule::select(model, c.selection, c.cloud);
    EXPECT_EQ(model.getServerValue(), json(c.expected)) << boost::json::serialize(*model.getServerValue());
    // Holds for the empty selections too: choosing nothing still counts as an update.
    EXPECT_TRUE(model.isUpdated);
}

const auto create = ScreensEnum::CreateScreen;
const auto edit = ScreensEnum::EditScreen;

// Items that lack what their type needs are left out, so a label map without a label gives [] and
// not a null entry. Joined types give one text instead of a list, NFeedStandard with a comma and a
// blank ("A, B"), VLinkValue with a bare comma ("K-1,K-2"). SearchPageValue wraps the key in
// quotes and escapes those inside it, so a"b becomes "a\"b" within the JSON text. By default an
// item is cut down to its id, falls back to its name when it has none, and stays as it is when it
// is a text.
INSTANTIATE_TEST_SUITE_P(Table, MultiSelectValueRuleTest, ::testing::Values(
    MultiCase{"LabelsAreTextsOnCreate", V::Labels, A::GetLabels, true, create,
              {json(R"({"label":"a","isSelected":true})"), json(R"("b")")}, R"(["a","b"])"},
    MultiCase{"LabelsAreTextsOnEdit", V::Labels, A::GetLabels, false, edit,
              {json(R"({"label":"a","isSelected":true})")}, R"(["a"])"},
    MultiCase{"LabelWithoutTextLeftOut", V::Labels, A::GetLabels, true, create, {json(R"({"isSelected":true})")}, "[]"},
    MultiCase{"UsersOnCloud", V::User, A::GetUsers, true, create, {json(R"({"accountId":"a1","name":"x"})")},
              R"([{"accountId":"x"}])"},
    MultiCase{"UsersOnServerByUsername", V::User, A::GetUsers, false, create, {json(R"({"username":"jd"})")},
              R"([{"name":"jd"}])"},
    MultiCase{"UserWithoutNameLeftOut", V::User, A::GetUsers, false, create, {json(R"({"id":1})")}, "[]"},
    MultiCase{"Groups", V::User, A::GetGroups, true, create, {json(R"({"name":"devs"})")}, R"([{"name":"devs"}])"},
    MultiCase{"ParticipantsByUsername", V::RequestParticipant, {}, false, create, {json(R"({"username":"u"})")},
              R"([{"name":"u"}])"},
    MultiCase{"AdvancedSearchUsersOnServer", V::UserAdvancedSearch, {}, false, create, {json(R"({"name":"u"})")}, "[]"},
    MultiCase{"InsightOnServerByObjectKey", V::Insight, {}, false, create, {json(R"({"objectKey":"IT-1","id":1})")},
              R"([{"key":"IT-1"}])"},
    MultiCase{"InsightOnCloudById", V::Insight, {}, true, create, {json(R"({"objectKey":"IT-1","id":1})")},
              R"([{"id":1}])"},
    MultiCase{"IssueKeyId", V::IssueKeyId, {}, true, create, {json(R"({"key":"T-1","id":"9"})")},
              R"([{"key":"T-1","id":"9"}])"},
    MultiCase{"SearchValuesQuotedForJql", V::SearchPageValue, {}, true, create, {json(R"({"key":"a\"b"})")},
              R"(["\"a\\\"b\""])"},
    MultiCase{"OrderByFirstClause", V::OrderBy, {}, true, create, {json(R"({"clauseNames":["created","c"]})")},
              R"(["created"])"},
    MultiCase{"NFeedJoinedWithBlank", V::NFeedStandard, {}, true, create, {json(R"("A")"), json(R"("B")")},
              R"("A, B")"},
    MultiCase{"VLinksJoinedWithComma", V::VLinkValue, {}, true, create, {json(R"({"key":"K-1"})"), json(R"({"key":"K-2"})")},
              R"("K-1,K-2")"},
    MultiCase{"EmptyJoinedSelection", V::VLinkValue, {}, true, create, {}, R"("")"},
    MultiCase{"CheckBoxesUnchanged", V::CheckBox, {}, true, create, {json(R"({"value":"x","id":"1"})")},
              R"([{"value":"x","id":"1"}])"},
    MultiCase{"DefaultById", std::nullopt, {}, true, create, {json(R"({"id":"1","name":"v"})"), json(R"("t")")},
              R"([{"id":"1"},"t"])"},
    MultiCase{"DefaultByReturnedValue", std::nullopt, {}, true, create, {json(R"({"name":"v"})")}, R"([{"id":"v"}])"},
    MultiCase{"EmptySelection", std::nullopt, {}, true, create, {}, "[]"}),
    [](const auto &info) { return std::string(info.param.name); });

// Compares the two ways a default becomes a selection, then the case with no default at all.
TEST(MultiSelectDefaults, LocalOptionsMatchBySelfAndRemoteDefaultsStandAsGiven)
{
    TestSession session;
    FieldBasics basics;
    basics.items = json(R"([{"self":"/v/1","name":"one"},{"self":"/v/2","name":"two"}])").as_array();
    MultiSelectFieldSettings settings;
    // The default shares only "self" with the second option. It has an id and no name, the option
    // a name and no id, so the selection reveals which of the two maps was taken.
    settings.defaultValues = json(R"([{"self":"/v/2","id":"2"}])").as_array();
    MultiSelectFieldModel local(QStringLiteral("fixVersions"), basics, settings, session);
    MultiSelectValueRule::applyDefaults(local);
    ASSERT_EQ(local.selection.size(), 1u);
    // The field's own option is selected, not the default that pointed to it.
    EXPECT_EQ(local.selection[0].value, json(R"({"self":"/v/2","name":"two"})"));

    // Only this flag changes. The items stay the same, yet the remote field doesn't look its
    // default up among them.
    settings.isLocalSearch = false;
    MultiSelectFieldModel remote(QStringLiteral("fixVersions"), basics, settings, session);
    MultiSelectValueRule::start(remote, true);
    ASSERT_EQ(remote.selection.size(), 1u);
    EXPECT_EQ(remote.selection[0].value, json(R"({"self":"/v/2","id":"2"})"));
    // start also stores the server value: the selected map is reduced to its id by the same
    // default rule as in the table.
    EXPECT_EQ(remote.getServerValue(), json(R"([{"id":"2"}])"));

    MultiSelectFieldModel untouched(QStringLiteral("fixVersions"), basics, MultiSelectFieldSettings{}, session);
    MultiSelectValueRule::start(untouched, true);
    // Without defaults the value is an empty object, which keeps an untouched field distinct from
    // one whose selection was emptied and holds [].
    EXPECT_EQ(untouched.getServerValue(), json("{}"));
}

// Selects one item, checks how its chip is shown, then removes it again.
TEST(MultiSelectChips, RemovingTheLastChipLeavesAnEmptyListAndTellsTheListener)
{
    TestSession session;
    MultiSelectFieldModel model(QStringLiteral("labels"), {}, {}, session);
    int told = 0;
    model.onSelectionChanged = [&](const std::vector<PickerItem> &) { ++told; };
    // The name holds an HTML entity, which the chip must show decoded, as "a & b".
    MultiSelectValueRule::select(model, {json(R"({"name":"a &amp; b","iconUrl":"https://i"})")}, true);
    EXPECT_EQ(MultiSelectValueRule::chips(model, session.site),
              (std::vector<SelectionChip>{{QStringLiteral("https://i"), QStringLiteral("a & b")}}));
    MultiSelectValueRule::removeAt(model, 0, true);
    EXPECT_EQ(model.getServerValue(), json("[]"));
    EXPECT_TRUE(MultiSelectValueRule::chips(model, session.site).empty());
    // One call for the selection and one for the removal; reading the chips tells the listener
    // nothing.
    EXPECT_EQ(told, 2);
}

} // namespace
