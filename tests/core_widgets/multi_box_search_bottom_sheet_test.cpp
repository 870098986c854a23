/*
 * Drives the multi-select search sheet against a fake Jira site and checks the rows it shows, the
 * selection it reports and the requests it sends. A test makes its sheet through the fixture,
 * which parses the items from JSON text and leads the sheet's callbacks into members that the test
 * reads back. Two kinds of waiting meet here: the pause after typing runs on a manual clock that
 * the test moves, while answers arrive through the event loop and are awaited with waitUntil. For
 * a kind of field that has a pause, the clock must be moved first, or there is no answer to wait
 * for.
 */
#include "core_widgets/seach_bottom_sheet/multi_box_search_bottom_sheet.h"
#include "core_widgets/seach_bottom_sheet/sheet_items.h"

#include "sheet_test_support.h"

#include "support/rest/api_test_fixture.h"
#include "support/await.h"
#include "support/fake_jira/fault.h"
#include "support/manual_clock.h"

#include <boost/json.hpp>

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;
using sheet_test::bodyOf;
using sheet_test::CountingCalls;
using testing_support::waitUntil;

class MultiBoxSearchBottomSheetTest : public ApiTestFixture
{
protected:
    // Reads `url` and `apiParam` at this moment, so a test that changes `url` must do so before
    // the call. The callbacks keep a pointer to the fixture, which is why the sheet must not
    // outlive it; as a local of the test it goes first.
    std::unique_ptr<MultiBoxSearchBottomSheet> sheet(std::optional<FieldApiTypeEnum> kind, bool remote,
                                                     const char *offered = "[]", const char *selected = "[]",
                                                     const QString &fieldId = {}, bool isHtml = false)
    {
        ArraySearchBottomSheetParams params;
        params.searchArray = boost::json::parse(offered).as_array();
        params.selectedItem = boost::json::parse(selected).as_array();
        params.isLocalSearch = !remote;
        params.apiType = kind;
        // No value means the default search address, while a set but empty one means a sheet
        // without an address. value_or keeps the two apart.
        params.url = url.value_or(siteUrl(QStringLiteral("/rest/search?query=")));
        params.apiParam = apiParam;
        // The selection is handed out in two forms: whole items go to `reports`, one entry per
        // change, and the form meant for the server goes to `serverValue`. For a label these are
        // `{"label":"bob",...}` and plain `"bob"`.
        params.onClick = [this](const boost::json::value &selection) { reports.push_back(selection); };
        MultiBoxSearchBottomSheet::Options options;
        options.field.fieldId = fieldId;
        options.field.isHtml = isHtml;
        options.field.setServerValue = [this](const boost::json::value &value) { serverValue = value; };
        options.field.setColumnCount = [this](int count) { columnCount = count; };
        return std::make_unique<MultiBoxSearchBottomSheet>(std::move(params), clock, calls, std::move(options));
    }

    /// Headings as "# title", rows as "[x] name" or "[ ] name".
    static QStringList shown(const MultiBoxSearchBottomSheet &sheet)
    {
        QStringList out;
        for (const auto &block : sheet.blocks()) {
            // A flat list is one block without a title and so gives rows alone. Indexes into this
            // list therefore match the row numbers of toggle() only when there are no headings.
            if (!block.title.isEmpty())
                out << QStringLiteral("# ") + block.title;
            for (const auto &row : block.rows)
                out << (row->isSelected ? QStringLiteral("[x] ") : QStringLiteral("[ ] "))
                           + SheetItems::nameOf(row->object);
        }
        return out;
    }

    // The value must be an array, so using this on `serverValue` also relies on a list having been
    // sent, not null.
    static QStringList names(const boost::json::value &list)
    {
        QStringList out;
        for (const auto &item : list.as_array())
            out << SheetItems::nameOf(item);
        return out;
    }

    QStringList lastReport() const { return reports.empty() ? QStringList{"<none>"} : names(reports.back()); }

    /// Answers the search path with a body per query value; other queries fail.
    void answerQueries(std::map<QString, QByteArray> bodies)
    {
        // The handler runs long after this method has returned, so it keeps its own copy of the
        // bodies. A query that is not listed gets a 404, which tests also use as a failing search.
        site->route("GET", QStringLiteral("/rest/search"),
                    [bodies](const fake_jira::RecordedRequest &request, const fake_jira::RouteParams &) {
                        const auto found = bodies.find(request.queryValue(QStringLiteral("query")));
                        if (found == bodies.end())
                            return fake_jira::FakeResponse::jiraError(404, QStringLiteral("unexpected"));
                        return fake_jira::FakeResponse::json(found->second);
                    });
    }

    QStringList queries() const
    {
        QStringList out;
        for (const auto &request : site->requestsTo(QStringLiteral("/rest/search")))
            out << (request.hasQueryItem(QStringLiteral("query")) ? request.queryValue(QStringLiteral("query"))
                                                                  : QStringLiteral("<none>"));
        return out;
    }

    std::optional<QString> url;
    ManualClock clock;
    // Its `answered` count lets a test wait until a certain number of answers has come in,
    // including those that the sheet throws away.
    CountingCalls calls{api, QStringLiteral("MultiBoxSearchBottomSheet")};
    std::shared_ptr<boost::json::object> apiParam = std::make_shared<boost::json::object>();
    std::vector<boost::json::value> reports;
    boost::json::value serverValue;
    // -1 shows that the sheet has not called setColumnCount yet.
    int columnCount = -1;
};

// `apple` occurs in two of the five names, so a search for it leaves two rows in view and three
// items outside.
constexpr const char *kFruit = R"(["apple","banana","cherry","apple pie","grape"])";

TEST_F(MultiBoxSearchBottomSheetTest, RowsShowThePickerRulesLabelAndIcon)
{
    auto people = sheet(FieldApiTypeEnum::GetCustomUser, false, R"([
        {"name":"ann","displayName":"Ann Lee","avatarUrls":{"48x48":"https://jira.example/ann.png"}}])");
    const QVariantMap person =
        people->blocksForView().front().toMap().value(QStringLiteral("rows")).toList().front().toMap();
    EXPECT_EQ(person.value(QStringLiteral("name")), QStringLiteral("Ann Lee")) << "user fields show display names";
    EXPECT_EQ(person.value(QStringLiteral("iconUrl")), QStringLiteral("https://jira.example/ann.png"));

    // The name is HTML here: the picture's tag is taken out of the text, and the blank that stood
    // before `France` stays at its front.
    auto options = sheet(std::nullopt, false, R"([{"name":"<img src=\"https://cdn.example/flag.png\"> France"}])", "[]",
                         QString(), true);
    const QVariantMap option =
        options->blocksForView().front().toMap().value(QStringLiteral("rows")).toList().front().toMap();
    EXPECT_EQ(option.value(QStringLiteral("name")), QStringLiteral(" France"));
    EXPECT_EQ(option.value(QStringLiteral("iconUrl")), QStringLiteral("https://cdn.example/flag.png"))
        << "an HTML option's picture is the one in its name";
}

TEST_F(MultiBoxSearchBottomSheetTest, LocalFilterTicksSelectedAndFallsBackToTheOfferedItems)
{
    auto fruit = sheet(std::nullopt, false, R"(["apple","banana","apple","grape"])", R"(["banana"])");
    EXPECT_EQ(shown(*fruit), (QStringList{"[ ] apple", "[x] banana", "[ ] apple", "[ ] grape"}));
    // The filter ignores case and finds the text anywhere in a name: `AN` is in banana, `ap` in
    // apple and in grape.
    fruit->onTextChanged(QStringLiteral("AN"));
    EXPECT_EQ(shown(*fruit), QStringList{"[x] banana"});
    fruit->onTextChanged(QStringLiteral("ap"));
    EXPECT_EQ(shown(*fruit), (QStringList{"[ ] apple", "[ ] grape"})) << "an equal item is listed once";
    fruit->onTextChanged(QStringLiteral("zzz"));
    // The four include the second `apple`: equal items are merged in a search result, but not in
    // the offered list.
    EXPECT_EQ(shown(*fruit).size(), 4) << "no match shows every offered item again";
    EXPECT_FALSE(fruit->loading());
    EXPECT_TRUE(site->requests().isEmpty());
}

TEST_F(MultiBoxSearchBottomSheetTest, TogglingReportsEachChangeAndASecondTapUnticks)
{
    auto fruit = sheet(std::nullopt, false, kFruit, R"(["grape"])");
    // The arguments are the block and the row in it. A newly ticked item goes to the end of the
    // selection, so `apple` follows `grape` although its row comes first.
    fruit->toggle(0, 0);
    EXPECT_EQ(lastReport(), (QStringList{"grape", "apple"}));
    EXPECT_EQ(names(serverValue), (QStringList{"grape", "apple"}));
    EXPECT_EQ(shown(*fruit).front(), QStringLiteral("[x] apple"));
    fruit->toggle(0, 0);
    EXPECT_EQ(lastReport(), QStringList{"grape"});
    EXPECT_EQ(shown(*fruit).front(), QStringLiteral("[ ] apple"));
    EXPECT_EQ(reports.size(), 2u);
}

TEST_F(MultiBoxSearchBottomSheetTest, SelectAllInANarrowedSearchKeepsTheSelectionOutsideIt)
{
    auto fruit = sheet(std::nullopt, false, kFruit, R"(["grape"])");
    fruit->onTextChanged(QStringLiteral("apple"));
    EXPECT_FALSE(fruit->selectAllChecked());
    EXPECT_EQ(fruit->selectAllLabel(), QStringLiteral("Select All"));
    fruit->tapSelectAll();
    // `grape` is not in view, yet it stays in front; the two rows in view are added behind it. The
    // next tap takes just these two away again.
    EXPECT_EQ(lastReport(), (QStringList{"grape", "apple", "apple pie"}));
    EXPECT_EQ(shown(*fruit), (QStringList{"[x] apple", "[x] apple pie"}));
    // Every row in view ticked: the second tap unticks those rows and nothing else.
    EXPECT_TRUE(fruit->selectAllChecked());
    EXPECT_EQ(fruit->selectAllLabel(), QStringLiteral("Unselect All"));
    fruit->tapSelectAll();
    EXPECT_EQ(lastReport(), QStringList{"grape"});
    EXPECT_EQ(names(serverValue), QStringList{"grape"});
    EXPECT_EQ(shown(*fruit), (QStringList{"[ ] apple", "[ ] apple pie"}));
    EXPECT_EQ(fruit->selectAllLabel(), QStringLiteral("Select All"));
    // Clearing the text brings back the five rows with their ticks taken from the selection:
    // `grape` was out of view during both taps and is still ticked.
    fruit->onTextChanged(QString());
    EXPECT_EQ(shown(*fruit), (QStringList{"[ ] apple", "[ ] banana", "[ ] cherry", "[ ] apple pie", "[x] grape"}));
}

TEST_F(MultiBoxSearchBottomSheetTest, UnselectAllOfTheWholeListEmptiesTheSelection)
{
    auto fruit = sheet(std::nullopt, false, R"(["apple","banana"])", R"(["apple","banana"])");
    EXPECT_TRUE(fruit->selectAllChecked());
    EXPECT_EQ(fruit->selectAllLabel(), QStringLiteral("Unselect All"));
    fruit->tapSelectAll();
    EXPECT_EQ(lastReport(), QStringList{});
    // An empty array and not null. `serverValue` starts as null, so this also shows that the
    // callback was called.
    EXPECT_EQ(serverValue, boost::json::value(boost::json::array()));
    EXPECT_EQ(shown(*fruit), (QStringList{"[ ] apple", "[ ] banana"}));
}

TEST_F(MultiBoxSearchBottomSheetTest, APartlyTickedViewOffersSelectAll)
{
    // Three selected items, two rows in view of which one is ticked: the tap ticks the other.
    auto fruit = sheet(std::nullopt, false, kFruit, R"(["apple","banana","grape"])");
    fruit->onTextChanged(QStringLiteral("apple"));
    // Comparing counts would go wrong here, as three selected items are more than the two rows in
    // view. The rows in view have to be checked one by one.
    EXPECT_FALSE(fruit->selectAllChecked());
    EXPECT_EQ(fruit->selectAllLabel(), QStringLiteral("Select All"));
    fruit->tapSelectAll();
    // `apple` is already selected and is not added a second time; `apple pie` goes to the end.
    EXPECT_EQ(lastReport(), (QStringList{"apple", "banana", "grape", "apple pie"}));
}

TEST_F(MultiBoxSearchBottomSheetTest, SelectAllCountsOnlySelectableRows)
{
    auto users = sheet(std::nullopt, false, R"([{"name":"a"},{"name":"b","disabled":true},{"name":"c","disabled":false}])");
    EXPECT_EQ(shown(*users), (QStringList{"[ ] a", "[ ] c"})) << "a disabled row is not shown";
    users->tapSelectAll();
    // The disabled item is left out of the report as well as the rows. Two ticked out of three
    // offered then count as everything, and the label turns to unselecting.
    EXPECT_EQ(lastReport(), (QStringList{"a", "c"}));
    EXPECT_TRUE(users->selectAllChecked());
    EXPECT_EQ(users->selectAllLabel(), QStringLiteral("Unselect All"));
}

TEST_F(MultiBoxSearchBottomSheetTest, VersionsSplitByReleasedWithTheMissingFlagAsReleased)
{
    auto versions = sheet(std::nullopt, false,
                           R"([{"name":"1.0","released":true},{"name":"2.0","released":false},{"name":"3.0"}])",
                           "[]", QStringLiteral("fixVersions"));
    // The unreleased block comes first although `1.0` was offered first. `3.0` has no flag and is
    // listed as released; within a block the offered order stays.
    EXPECT_EQ(shown(*versions), (QStringList{"# Unreleased", "[ ] 2.0", "# Released", "[ ] 1.0", "[ ] 3.0"}));
    EXPECT_TRUE(versions->selectAllShown());
}

TEST_F(MultiBoxSearchBottomSheetTest, AddingLabelsBuildsTheirMarkupAndServerValue)
{
    auto labels = sheet(FieldApiTypeEnum::GetLabels, false, "[]", R"([{"label":"urgent"}])");
    struct Case
    {
        const char *text;
        bool addShown;
    };
    // Blank text offers nothing to add, nor does a label that is already there in another case,
    // such as `Urgent` beside `urgent`. `bob` must come last, since the text left in the field is
    // what addTypedLabel() adds below.
    for (const Case &test : {Case{"   ", false}, Case{"Urgent", false}, Case{"bob", true}}) {
        labels->onTextChanged(QString::fromLatin1(test.text));
        EXPECT_EQ(labels->addShown(), test.addShown) << test.text;
        EXPECT_FALSE(labels->clearShown()) << "the label sheet shows no clear control";
    }
    labels->addTypedLabel();
    labels->onTextChanged(QStringLiteral("x"));
    labels->addTypedLabel();
    const auto &selected = labels->selectedItems();
    ASSERT_EQ(selected.size(), 3u);
    EXPECT_EQ(selected[1], boost::json::parse(R"({"label":"bob","html":"<b>b</b>o"})"));
    EXPECT_EQ(selected[2], boost::json::parse(R"({"label":"x","html":"<b>x</b>"})"));
    // The server gets the bare label texts, while the selection keeps whole objects.
    EXPECT_EQ(serverValue, boost::json::parse(R"(["urgent","bob","x"])"));
    EXPECT_EQ(lastReport(), (QStringList{"urgent", "bob", "x"}));
    EXPECT_FALSE(labels->addShown()) << "an added label is not offered again";
}

TEST_F(MultiBoxSearchBottomSheetTest, LabelSearchShowsTheSelectionAboveTheOtherLabels)
{
    answerQueries({{QStringLiteral("b"), R"({"suggestions":[{"label":"bug"},{"label":"backend"}]})"}});
    auto labels = sheet(FieldApiTypeEnum::GetLabels, true, "[]", R"([{"label":"bug"}])");
    labels->onTextChanged(QStringLiteral("b"));
    // Ends the pause of this kind. Without it no request would go out, and the wait below would
    // fail.
    clock.advanceMs(900);
    ASSERT_TRUE(waitUntil([&] { return !labels->loading(); }));
    // `bug` is both selected and in the answer. It is listed once, in the upper block, which
    // leaves `backend` for the lower one.
    EXPECT_EQ(shown(*labels), (QStringList{"# Selected Items", "[x] bug", "# Other", "[ ] backend"}));
}

TEST_F(MultiBoxSearchBottomSheetTest, FirstPeopleLoadRetriesWithAWhenTheBlankFindsNoList)
{
    // The first answer is an object without a list, which is what sets off the second request with
    // `a`. An empty list would not.
    answerQueries({{QStringLiteral(" "), "{}"}, {QStringLiteral("a"), R"([{"name":"ann"},{"name":"bo"}])"}});
    auto people = sheet(FieldApiTypeEnum::GetUsers, true, "[]", R"([{"name":"bo"}])");
    EXPECT_EQ(shown(*people), QStringList{"[x] bo"}) << "a remote sheet starts with its selection";
    // The first load of people has no pause, so the clock is not moved here.
    people->start();
    EXPECT_TRUE(people->loading());
    ASSERT_TRUE(waitUntil([&] { return !people->loading(); }));
    EXPECT_EQ(queries(), (QStringList{" ", "a"}));
    EXPECT_EQ(shown(*people), (QStringList{"[ ] ann", "[x] bo"})) << "a row of the same name counts as selected";
}

TEST_F(MultiBoxSearchBottomSheetTest, FirstLabelLoadSendsTheBareAddressAndKeepsTheRowsWithoutAList)
{
    site->route("GET", QStringLiteral("/rest/search"), [](const auto &, const auto &) {
        return fake_jira::FakeResponse::json("{}");
    });
    auto labels = sheet(FieldApiTypeEnum::GetLabels, true, "[]", R"([{"label":"kept"}])");
    labels->start();
    ASSERT_TRUE(waitUntil([&] { return !labels->loading(); }));
    // The configured address ends in `query=`, so sending it as it is gives an empty value. The
    // blank that the people load puts there is not added for labels.
    EXPECT_EQ(queries(), QStringList{""});
    EXPECT_EQ(shown(*labels), QStringList{"[x] kept"});
}

TEST_F(MultiBoxSearchBottomSheetTest, SearchesWaitPerKind)
{
    site->route("GET", QStringLiteral("/rest/search"), [](const auto &, const auto &) {
        return fake_jira::FakeResponse::json(R"({"groups":{"groups":[{"name":"devs"}]}})");
    });
    site->route("POST", QStringLiteral("/rest/search"), [](const auto &, const auto &) {
        return fake_jira::FakeResponse::json(R"({"objects":[{"name":"Laptop"}]})");
    });
    // Groups wait for a pause of 900 ms and send the whole text once.
    auto groups = sheet(FieldApiTypeEnum::GetGroups, true);
    // Each change starts the pause anew. After the last one 500 ms pass in the loop and 399 ms
    // below it, 899 in all, and nothing is sent; one more millisecond makes 900. So 2400 ms and
    // four changes lead to one request.
    for (const char *text : {"d", "de", "dev", "devs"}) {
        groups->onTextChanged(QString::fromLatin1(text));
        clock.advanceMs(500);
    }
    clock.advanceMs(399);
    EXPECT_TRUE(site->requests().isEmpty());
    clock.advanceMs(1);
    ASSERT_TRUE(waitUntil([&] { return !groups->loading(); }));
    EXPECT_EQ(queries(), QStringList{"devs"});
    EXPECT_EQ(shown(*groups), QStringList{"[ ] devs"});
    groups->close();

    // An asset field sends every change at once.
    auto assets = sheet(FieldApiTypeEnum::GetInsightDefaults, true);
    for (const char *text : {"l", "la", "lap", "lapt"})
        assets->onTextChanged(QString::fromLatin1(text));
    // Both sheets share `calls`, so the count goes over both: one answer for the groups and four
    // for the assets.
    ASSERT_TRUE(waitUntil([&] { return calls.answered == 5; }));
    QStringList sent;
    for (const auto &request : site->requestsTo(QStringLiteral("/rest/search"))) {
        // The groups' GET went to the same path and has no body to read, so it is left out.
        if (request.method == "POST")
            sent << QString::fromStdString(std::string(bodyOf(request).at("query").as_string()));
    }
    EXPECT_EQ(sent, (QStringList{"l", "la", "lap", "lapt"}));
    EXPECT_EQ(shown(*assets), QStringList{"[ ] Laptop"});
}

TEST_F(MultiBoxSearchBottomSheetTest, AnOlderAnswerArrivingLastIsDropped)
{
    site->route("POST", QStringLiteral("/rest/search"), [](const fake_jira::RecordedRequest &request, const auto &) {
        const std::string query(bodyOf(request).at("search").as_string());
        return fake_jira::FakeResponse::json(
            QStringLiteral(R"({"issues":[{"key":"%1-1"}]})").arg(QString::fromStdString(query)).toUtf8());
    });
    auto old = std::make_shared<fake_jira::AnswerHold>();
    // Holds back the answer to the first request until release() is called. times(1) uses the
    // fault up, so the second request is answered normally.
    site->addFault("POST", QStringLiteral("/rest/search"), fake_jira::Fault::normal().heldBy(old).times(1));
    auto links = sheet(FieldApiTypeEnum::VLinksAPI, true);
    // This kind sends each change at once, without a step of the clock, so two requests are under
    // way together.
    links->onTextChanged(QStringLiteral("old"));
    links->onTextChanged(QStringLiteral("new"));
    ASSERT_TRUE(waitUntil([&] { return calls.answered == 1; }));
    EXPECT_FALSE(links->loading()) << "the newest answer came first and ended the spinner";
    old->release();
    // Waits until the held answer has really come in. Checking the rows earlier would pass even if
    // the old answer replaced them a moment later.
    ASSERT_TRUE(waitUntil([&] { return calls.answered == 2; }));
    EXPECT_EQ(shown(*links), QStringList{"[ ] new-1"});
}

TEST_F(MultiBoxSearchBottomSheetTest, LinkedIssuesDropTheirCountEntryAndKeepRowsOnAnEmptyAnswer)
{
    QByteArray body = R"({"issues":[{"key":"totalNumber"},{"key":"A-1"},{"key":"A-2"}]})";
    // Holds `body` by reference, so that assigning to the variable changes the next answer. The
    // variable must live as long as requests may come.
    site->route("POST", QStringLiteral("/rest/search"), [&body](const auto &, const auto &) {
        return fake_jira::FakeResponse::json(body);
    });
    auto links = sheet(FieldApiTypeEnum::VLinksAPI, true);
    links->start();
    ASSERT_TRUE(waitUntil([&] { return !links->loading(); }));
    EXPECT_EQ(shown(*links), (QStringList{"[ ] A-1", "[ ] A-2"}));
    // The sheet was given no project or issue type, and both are sent as the text "null", not as a
    // JSON null.
    EXPECT_EQ(bodyOf(lastSiteRequest()), boost::json::parse(R"({"search":"","formData":{"pid":"null","issuetype":"null"}})"));
    body = R"({"issues":[]})";
    links->onTextChanged(QStringLiteral("zz"));
    ASSERT_TRUE(waitUntil([&] { return !links->loading(); }));
    EXPECT_EQ(shown(*links), (QStringList{"[ ] A-1", "[ ] A-2"}));
}

TEST_F(MultiBoxSearchBottomSheetTest, ExternalDataOptionsBecomeRowsOfColumnLines)
{
    // The request goes to this path of the site, although the sheet was given the search address
    // like the others.
    site->route("POST", QStringLiteral("/rest/nfeed/3.0/nFeed/field/input/options"), [](const auto &, const auto &) {
        return fake_jira::FakeResponse::json(
            R"({"columnNames":["Name","Code"],"options":[{"id":7,"values":["A","B"]}]})");
    });
    (*apiParam)["formData"] = boost::json::object();
    for (const bool html : {false, true}) {
        auto external = sheet(FieldApiTypeEnum::GetElementConnect, true, "[]", "[]", QString(), html);
        external->start();
        ASSERT_TRUE(waitUntil([&] { return !external->loading(); }));
        const auto &row = external->blocks().front().rows.front()->object;
        // Column names and values are paired by position, one line for each: `Name : A`, then
        // `Code : B`. An HTML field shows just the first value. The id 7 is a number in the answer
        // and a text in the row.
        EXPECT_EQ(row, boost::json::parse(html ? R"({"name":"A","id":"7"})" : R"({"name":"Name : A\nCode : B","id":"7"})"));
        EXPECT_EQ(columnCount, 2);
    }
    EXPECT_EQ(bodyOf(lastSiteRequest()), boost::json::parse(R"({"formData":{},"userInput":""})"));
    EXPECT_EQ(apiParam->at("userInput"), "") << "the field keeps what the sheet wrote";
}

TEST_F(MultiBoxSearchBottomSheetTest, ARemoteAnswerWithoutItemsShowsTheSelectionAndAToggleEmptiesIt)
{
    answerQueries({{QStringLiteral(" "), "[]"}});
    auto people = sheet(FieldApiTypeEnum::GetUsers, true, "[]", R"([{"name":"bo"},{"name":"cy"}])");
    people->start();
    ASSERT_TRUE(waitUntil([&] { return !people->loading(); }));
    EXPECT_EQ(queries(), QStringList{" "}) << "an empty list is a list: no retry";
    EXPECT_EQ(shown(*people), (QStringList{"[x] bo", "[x] cy"}));
    // Row 0 is `bo`. The rows in view were the selection itself, shown for want of found items, so
    // they go with the tap although `cy` is still selected.
    people->toggle(0, 0);
    EXPECT_EQ(lastReport(), QStringList{"cy"});
    EXPECT_TRUE(shown(*people).isEmpty()) << "the rows come back with the next answer";
}

TEST_F(MultiBoxSearchBottomSheetTest, AFailedSearchKeepsTheRowsAndNothingChangesAfterClosing)
{
    answerQueries({{QStringLiteral(" "), R"([{"name":"ann"}])"}});
    auto people = sheet(FieldApiTypeEnum::GetCustomUser, true);
    people->start();
    ASSERT_TRUE(waitUntil([&] { return !people->loading(); }));
    // `broken` has no body listed above, so the site answers with a 404. The spinner must end all
    // the same, which the wait below checks.
    people->onTextChanged(QStringLiteral("broken"));
    clock.advanceMs(900);
    ASSERT_TRUE(waitUntil([&] { return !people->loading(); }));
    EXPECT_EQ(shown(*people), QStringList{"[ ] ann"});

    // The late query now has an answer, so a search that went out in spite of close() would bring
    // rows and not just fail.
    answerQueries({{QStringLiteral("late"), R"([{"name":"late"}])"}});
    people->onTextChanged(QStringLiteral("late"));
    people->close();
    clock.advanceMs(900);
    // The two are the first load and the failed search. The clock has passed the pause, so a
    // search that was still waiting would have been sent by now.
    EXPECT_EQ(site->requests().size(), 2) << "the pending search was cancelled";
    people->toggle(0, 0);
    EXPECT_TRUE(reports.empty());
}

TEST_F(MultiBoxSearchBottomSheetTest, IssuePickerSectionsAreListedIssueByIssue)
{
    answerQueries({{QString(), R"({"sections":[{"issues":[{"key":"T-1"},{"key":"T-2"}]},{"issues":[{"key":"T-3"}]}]})"}});
    auto issues = sheet(FieldApiTypeEnum::GetIssuePicker, true);
    issues->start();
    EXPECT_TRUE(issues->loading());
    // The spinner is on from start(), but the clock is moved past the pause before the answer is
    // awaited. The first loads of the other kinds here need no such step.
    clock.advanceMs(900);
    ASSERT_TRUE(waitUntil([&] { return !issues->loading(); }));
    EXPECT_EQ(shown(*issues), (QStringList{"[ ] T-1", "[ ] T-2", "[ ] T-3"}));
}

TEST_F(MultiBoxSearchBottomSheetTest, AssetAttributeKindsReadTheirMemberAndKeepRowsWhenItIsEmpty)
{
    // The list lies directly under `groups`, while the answer for GetGroups has it one level
    // deeper, under `groups.groups`. The handler below refers to this variable, so changing it
    // changes the next answer.
    QByteArray body = R"({"groups":[{"name":"admins"}]})";
    site->route("GET", QStringLiteral("/rest/search"), [&body](const auto &, const auto &) {
        return fake_jira::FakeResponse::json(body);
    });
    auto groups = sheet(FieldApiTypeEnum::GetObjectTypeAttributeGroup, true);
    groups->start();
    ASSERT_TRUE(waitUntil([&] { return !groups->loading(); }));
    EXPECT_EQ(shown(*groups), QStringList{"[ ] admins"});
    body = R"({"groups":[]})";
    groups->onTextChanged(QStringLiteral("x"));
    ASSERT_TRUE(waitUntil([&] { return !groups->loading(); }));
    EXPECT_EQ(shown(*groups), QStringList{"[ ] admins"});
}

TEST_F(MultiBoxSearchBottomSheetTest, ARemoteSheetWithoutAnAddressSendsNothing)
{
    // Set but empty, which is not the same as unset: unset would give the default address. It has
    // to stand before the call of sheet(), which reads it.
    url = QString();
    auto people = sheet(FieldApiTypeEnum::GetUsers, true, "[]", R"(["kept"])");
    people->start();
    EXPECT_FALSE(people->loading());
    people->onTextChanged(QStringLiteral("x"));
    // Moves past the pause, so that a search that was merely waiting would show up in the checks
    // below.
    clock.advanceMs(900);
    EXPECT_FALSE(people->loading());
    EXPECT_TRUE(site->requests().isEmpty());
    EXPECT_EQ(shown(*people), QStringList{"[x] kept"});
}

} // namespace
