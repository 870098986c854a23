/*
 * Opens the search sheets of select fields and follows a pick all the way back. FieldSheets turns
 * a model into sheet parameters and a SheetField, the sheet is built from both, and a pick changes
 * the model and, if the model reports picks, adds a screen and number pair to host.updates. The
 * parameters are moved into the sheet, so a test reads them before that. Remote searches answer
 * later, so tests wait for loading() to end before picking or reading the last request.
 */
#include "core_widgets/fields/models/multi_select_field_model.h"
#include "core_widgets/fields/models/select_field_model.h"
#include "core_widgets/seach_bottom_sheet/base_search_bottom_sheet.h"
#include "core_widgets/seach_bottom_sheet/field_sheets.h"
#include "core_widgets/seach_bottom_sheet/multi_box_search_bottom_sheet.h"

#include "fields/field_test_support.h"
#include "network/extensions/attachments/issue_links_api_calls.h"
#include "network/extensions/search/element_connect_api_calls.h"
#include "network/extensions/search/search_api_calls.h"
#include "sheet_test_support.h"

#include "support/await.h"
#include "support/manual_clock.h"
#include "support/rest/api_test_fixture.h"

#include <boost/json.hpp>

#include <gtest/gtest.h>

namespace {

using testing_support::waitUntil;

// The fields open their sheets, and a pick reaches the field and the form.
class FieldSheetsTest : public ApiTestFixture
{
protected:
    // Each call hands over the same fixture members, so updates from several sheets in one test
    // collect in the same host.
    FieldContext context() { return FieldContext{session, dates, analytics, host, searches, issueLinks, elementConnect, clock}; }

    // Both structs are taken by value, so a caller can use its own copy again, as the first test
    // does with basics for two fields. The id is fixed; a test that needs another one builds its
    // model itself.
    std::shared_ptr<SelectFieldModel> select(FieldBasics basics, SelectFieldSettings settings)
    {
        return std::make_shared<SelectFieldModel>(QStringLiteral("customfield_1"), std::move(basics),
                                                  std::move(settings), session);
    }

    ManualClock clock;
    sheet_test::CountingCalls calls{api, QStringLiteral("FieldSheets")};
    TestSession session;
    TestDates dates;
    RecordingFieldAnalytics analytics;
    RecordingHost host;
    ApiService fieldApi;
    // The three call groups are built on fieldApi, which is declared above them so that it is
    // constructed before them and destroyed after them.
    SearchApiCalls searches{fieldApi};
    IssueLinksApiCalls issueLinks{fieldApi};
    ElementConnectApiCalls elementConnect{fieldApi};
};

BaseSearchBottomSheet::Options singleOptions(const SheetField &field)
{
    BaseSearchBottomSheet::Options options;
    // Copying the field leaves the opened FieldSheet's own member intact, and it is separate from
    // the params that callers move in the same constructor call, so the order in which the
    // arguments are evaluated does not matter.
    options.field = field;
    return options;
}

MultiBoxSearchBottomSheet::Options multiOptions(const SheetField &field)
{
    MultiBoxSearchBottomSheet::Options options;
    options.field = field;
    return options;
}

TEST_F(FieldSheetsTest, ALocalPickShowsTheOptionStoresItsValueAndTellsTheForm)
{
    FieldBasics basics;
    basics.items = json(R"([{"id":"1","name":"High"},{"id":"3","name":"Medium"}])").as_array();
    auto priority = select(basics, {});
    priority->screensType = ScreensEnum::EditScreen;
    FieldSheet opened = FieldSheets::forSelect(priority, 4, context(), nullptr);
    EXPECT_EQ(opened.field.fieldId, QStringLiteral("customfield_1"));
    BaseSearchBottomSheet sheet(std::move(opened.params), clock, calls, singleOptions(opened.field));
    // High is first in the list, but the typed text narrows the two options to Medium, so the pick
    // of the first row lands there.
    sheet.onTextChanged(QStringLiteral("med"));
    sheet.pick(0, 0);
    EXPECT_EQ(priority->getDisplayValue()->value, QStringLiteral("Medium"));
    EXPECT_EQ(priority->getServerValue(), json(R"({"id":"3"})"));
    ASSERT_EQ(host.updates.size(), 1u);
    // The pair joins the screen set on the model with the 4 given to forSelect, so both have to
    // survive the trip through the sheet.
    EXPECT_EQ(host.updates[0], std::make_pair(ScreensEnum::EditScreen, 4));

    // A field that does not report its picks changes without telling the form.
    SelectFieldSettings quiet;
    quiet.updateBlock = false;
    auto level = select(basics, quiet);
    FieldSheet second = FieldSheets::forSelect(level, 0, context(), nullptr);
    BaseSearchBottomSheet levels(std::move(second.params), clock, calls, singleOptions(second.field));
    // Nothing was typed into this sheet, so the first row is High. The count of one below is still
    // the first field's update.
    levels.pick(0, 0);
    EXPECT_EQ(level->getDisplayValue()->value, QStringLiteral("High"));
    EXPECT_EQ(host.updates.size(), 1u);
}

TEST_F(FieldSheetsTest, ARemoteUserPickIsReadAsAUserRecord)
{
    site->route("GET", QStringLiteral("/rest/api/2/user/search"), [](const auto &, const auto &) {
        return fake_jira::FakeResponse::json(R"([{"accountId":"a1","name":"ann","displayName":"Ann Lee"}])");
    });
    SelectFieldSettings settings;
    // Turning local search off sends the sheet to the address below, while valueType decides how
    // the record it returns is read.
    settings.isLocalSearch = false;
    settings.autoCompleteUrl = siteUrl(QStringLiteral("/rest/api/2/user/search?query="));
    settings.valueType = FieldValueTypeEnum::User;
    FieldBasics basics;
    basics.apiType = FieldApiTypeEnum::GetUsers;
    auto assignee = select(basics, settings);
    FieldSheet opened = FieldSheets::forSelect(assignee, 2, context(), nullptr);
    EXPECT_FALSE(*opened.params.isLocalSearch);
    EXPECT_EQ(opened.params.apiType, FieldApiTypeEnum::GetUsers);
    BaseSearchBottomSheet sheet(std::move(opened.params), clock, calls, singleOptions(opened.field));
    // start() searches without any typing. The reply comes later, so a pick before loading() turns
    // false would be made before the record has arrived.
    sheet.start();
    ASSERT_TRUE(waitUntil([&] { return !sheet.loading(); }));
    sheet.pick(0, 0);
    // A user shows its display name, not its login name.
    EXPECT_EQ(assignee->getDisplayValue()->value, QStringLiteral("Ann Lee"));
    // The record also carries a name and a display name, but only the account id goes into the
    // server value.
    EXPECT_EQ(assignee->getServerValue(), json(R"({"accountId":"a1"})"));
}

TEST_F(FieldSheetsTest, AddOnSheetsPostTheFieldsOwnParametersAndLeaveWhatTheyWroteOnTheField)
{
    site->route("POST", QStringLiteral("/rest/nfeed/3.0/nFeed/field/input/options"), [](const auto &, const auto &) {
        return fake_jira::FakeResponse::json(R"({"options":[{"id":"1","values":["One"]}]})");
    });
    site->route("POST", QStringLiteral("/rest/assets/users"), [](const auto &, const auto &) {
        return fake_jira::FakeResponse::json(R"({"users":[{"accountId":"a1","displayName":"Ann"}]})");
    });

    SelectFieldSettings single;
    single.isLocalSearch = false;
    single.apiParam = json(R"({"customFieldId":"customfield_20","formData":{},"view":"EDIT"})");
    FieldBasics external;
    external.apiType = FieldApiTypeEnum::GetElementConnect;
    auto options = select(external, single);
    FieldSheet opened = FieldSheets::forSelect(options, 0, context(), nullptr);
    BaseSearchBottomSheet sheet(std::move(opened.params), clock, calls, singleOptions(opened.field));
    sheet.onTextChanged(QStringLiteral("on"));
    ASSERT_TRUE(waitUntil([&] { return !sheet.loading(); }));
    // The request has been sent once the wait is over. Its body is the field's own apiParam with
    // the typed text added under "userInput".
    EXPECT_EQ(sheet_test::bodyOf(lastSiteRequest()),
              json(R"({"customFieldId":"customfield_20","formData":{},"view":"EDIT","userInput":"on"})"));
    // This reads the model, not the sheet, and so shows that the typed text was written back to
    // the field's parameters.
    EXPECT_EQ(options->apiParam->at("userInput"), "on") << "the next opening starts from what was written";

    MultiSelectFieldSettings multi;
    multi.isLocalSearch = false;
    multi.autoCompleteUrl = siteUrl(QStringLiteral("/rest/assets/users"));
    multi.apiParam = json(R"({"objectTypeAttributeId":"7"})");
    FieldBasics users;
    users.apiType = FieldApiTypeEnum::GetObjectTypeAttributeUser;
    // Built directly because select() makes only single-choice models.
    auto owners = std::make_shared<MultiSelectFieldModel>(QStringLiteral("customfield_7"), users, multi, session);
    FieldSheet picker = FieldSheets::forMultiSelect(owners, 0, context(), nullptr);
    MultiBoxSearchBottomSheet attribute(std::move(picker.params), clock, calls, multiOptions(picker.field));
    attribute.onTextChanged(QStringLiteral("an"));
    ASSERT_TRUE(waitUntil([&] { return !attribute.loading(); }));
    // This kind of field puts the typed text under "query" instead of "userInput", so the key
    // depends on the field's apiType.
    EXPECT_EQ(sheet_test::bodyOf(lastSiteRequest()), json(R"({"objectTypeAttributeId":"7","query":"an"})"));
    EXPECT_EQ(owners->apiParam->at("query"), "an");
}

TEST_F(FieldSheetsTest, TheMultiSelectSheetStartsFromTheChosenItemsAndReportsEachChange)
{
    FieldBasics basics;
    basics.items = json(R"([{"id":"10","name":"1.0","released":true},{"id":"11","name":"2.0","released":false}])").as_array();
    MultiSelectFieldSettings settings;
    auto versions = std::make_shared<MultiSelectFieldModel>(QStringLiteral("fixVersions"), basics, settings, session);
    // One of the two versions is chosen before the sheet opens, which is what the sheet must start
    // from.
    versions->selection = {PickerItem(basics.items[0])};
    versions->screensType = ScreensEnum::CreateScreen;
    FieldSheet opened = FieldSheets::forMultiSelect(versions, 1, context(), nullptr);
    EXPECT_EQ(opened.field.fieldId, QStringLiteral("fixVersions")) << "a version field is laid out as versions";
    // The sheet receives the whole record, "released" included, whereas the server value further
    // down reduces each item to its id.
    EXPECT_EQ(opened.params.selectedItem, json(R"([{"id":"10","name":"1.0","released":true}])").as_array());
    MultiBoxSearchBottomSheet sheet(std::move(opened.params), clock, calls, multiOptions(opened.field));
    // Version 10 is chosen already, so selecting all must add only 11: the selection ends with two
    // entries, not three.
    sheet.selectAll();
    EXPECT_EQ(versions->selection.size(), 2u);
    EXPECT_EQ(versions->getServerValue(), json(R"([{"id":"10"},{"id":"11"}])"));
    // Only the last update is compared, which leaves open how many reports one selectAll() makes.
    ASSERT_FALSE(host.updates.empty());
    EXPECT_EQ(host.updates.back(), std::make_pair(ScreensEnum::CreateScreen, 1));

    auto other = std::make_shared<MultiSelectFieldModel>(QStringLiteral("customfield_9"), basics, settings, session);
    // Options and settings equal those above and only the id differs, so it is the id that makes
    // the sheet lay its items out as versions. For this one fieldId stays empty.
    EXPECT_TRUE(FieldSheets::forMultiSelect(other, 0, context(), nullptr).field.fieldId.isEmpty());
}

} // namespace
