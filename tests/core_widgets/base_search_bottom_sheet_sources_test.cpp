/*
 * Runs the search sheet against a fake site, one kind of source after another, and compares the
 * request it sends with the list it then shows. A test sets the answers and the fixture's form,
 * references and parameters first, and only then builds a sheet from them. Opening the sheet or
 * typing starts a search, and the test waits until loading ends before it reads the last request
 * or the sections. The parameters and the form are shared with the sheet by pointer, so what one
 * side writes the other sees.
 */
#include "core_widgets/seach_bottom_sheet/base_search_bottom_sheet.h"
#include "core_widgets/seach_bottom_sheet/sheet_items.h"

#include "sheet_test_support.h"

#include "support/rest/api_test_fixture.h"
#include "support/await.h"
#include "support/fake_jira/fault.h"
#include "support/fake_jira/tempo_routes.h"
#include "support/manual_clock.h"

#include <boost/json.hpp>

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;
using sheet_test::bodyOf;
using sheet_test::CountingCalls;
using sheet_test::FixedForm;
using testing_support::waitUntil;

// The add-on, asset and project sources of the single-select sheet.
class BaseSearchBottomSheetSourcesTest : public ApiTestFixture
{
protected:
    // Call this only after the fixture's fields are set, since they are handed over here. The GET
    // kinds put the typed text into the query parameter of the default path. Tests pass an empty
    // path for the sources that are expected to request an endpoint of their own under the base
    // address.
    std::unique_ptr<BaseSearchBottomSheet> sheet(FieldApiTypeEnum kind,
                                                 const QString &path = QStringLiteral("/rest/search?query="))
    {
        ArraySearchBottomSheetParams params;
        params.isLocalSearch = false;
        params.apiType = kind;
        params.url = siteUrl(path);
        params.apiParam = apiParam;
        params.references = references;
        params.form = form;
        BaseSearchBottomSheet::Options options;
        options.baseUrl = [this] { return siteUrl(QString()); };
        options.field = field;
        return std::make_unique<BaseSearchBottomSheet>(std::move(params), clock, calls, std::move(options));
    }

    // The body is captured by value because the route goes on answering after this call has
    // returned.
    void answerPost(const QString &path, QByteArray body)
    {
        site->route("POST", path, [body](const auto &, const auto &) { return fake_jira::FakeResponse::json(body); });
    }

    // Flattens the sections into one list in which a title is marked with "# ". A section Recent
    // holding Beta gives "# Recent", "Beta"; a section without a title adds only its items.
    static QStringList shown(const BaseSearchBottomSheet &sheet)
    {
        QStringList out;
        for (const SheetSection &section : sheet.sections()) {
            if (!section.title.isEmpty())
                out << QStringLiteral("# ") + section.title;
            for (const auto &item : section.items)
                out << SheetItems::nameOf(item);
        }
        return out;
    }

    // Gives a JSON null when there are no sections or the first one is empty, so a comparison
    // fails instead of reading past the end.
    boost::json::value firstItem(const BaseSearchBottomSheet &sheet) const
    {
        const auto sections = sheet.sections();
        return sections.empty() || sections.front().items.empty() ? boost::json::value() : sections.front().items.front();
    }

    boost::json::value opened(FieldApiTypeEnum kind)
    {
        auto picker = sheet(kind);
        picker->start();
        // An EXPECT and not an ASSERT, because GoogleTest's fatal checks can only be used in
        // functions that return void.
        EXPECT_TRUE(waitUntil([&] { return !picker->loading(); }));
        return bodyOf(lastSiteRequest());
    }

    // No test here moves this clock. A search that ends its loading anyway cannot have been
    // waiting for a typing pause timed by it.
    ManualClock clock;
    CountingCalls calls{api, QStringLiteral("BaseSearchBottomSheet")};
    // One object serves all the sheets of a test, so anything a sheet leaves in it would turn up
    // in the next request too.
    std::shared_ptr<boost::json::object> apiParam = std::make_shared<boost::json::object>();
    QStringList references;
    std::shared_ptr<FixedForm> form = std::make_shared<FixedForm>();
    SheetField field;
};

TEST_F(BaseSearchBottomSheetSourcesTest, AssetsOnDataCenterSendTheParentKeysOnCreateAndEditOnly)
{
    answerPost(QStringLiteral("/rest/search"), R"({"objects":[{"name":"Laptop"}]})");
    references = {QStringLiteral("customfield_1")};
    struct Case
    {
        ScreensEnum screen;
        const char *value;
        const char *body;
    };
    // A list is joined with commas, so K-1 and K-2 give "K-1,K-2", and a single object gives its
    // own key. An empty list still sends an empty parentKeys, while null leaves the member out, as
    // does the transition screen even with a key present.
    const Case cases[] = {
        {ScreensEnum::CreateScreen, R"([{"key":"K-1"},{"key":"K-2"}])", R"({"query":"","parentKeys":"K-1,K-2"})"},
        {ScreensEnum::EditScreen, R"({"key":"K-9"})", R"({"query":"","parentKeys":"K-9"})"},
        {ScreensEnum::EditScreen, "[]", R"({"query":"","parentKeys":""})"},
        {ScreensEnum::EditScreen, "null", R"({"query":""})"},
        {ScreensEnum::TransitionFieldsScreens, R"([{"key":"K-1"}])", R"({"query":""})"},
    };
    // All rows use the same parameter object and compare the whole body. The null row follows one
    // that sent parentKeys, so it also fails if that member lingers from the request before.
    for (const Case &test : cases) {
        form->formScreen = test.screen;
        form->values = {{QStringLiteral("customfield_1"), boost::json::parse(test.value)}};
        EXPECT_EQ(opened(FieldApiTypeEnum::GetInsightDefaults), boost::json::parse(test.body)) << test.value;
    }
    auto assets = sheet(FieldApiTypeEnum::GetInsightDefaults);
    assets->start();
    ASSERT_TRUE(waitUntil([&] { return !assets->loading(); }));
    EXPECT_EQ(shown(*assets), QStringList{"Laptop"});
}

TEST_F(BaseSearchBottomSheetSourcesTest, AssetsOnCloudSendTheFormValuesWithProjectAndIssueType)
{
    answerPost(QStringLiteral("/rest/search"), R"({"results":[{"name":"Desk"}]})");
    form->valueMap = {{"summary", "Hello"}};
    form->project = QStringLiteral("10000");
    // The form's values are sent with pid and issuetype added to them. The issue type is not set
    // here and goes out as an empty string rather than being left out.
    EXPECT_EQ(opened(FieldApiTypeEnum::GetInsightCloud),
              boost::json::parse(R"({"query":"","fieldValueMap":{"summary":"Hello","pid":"10000","issuetype":""}})"));
}

TEST_F(BaseSearchBottomSheetSourcesTest, LinkedIssuesSendTheFormIdsAndDropTheCountEntry)
{
    // The first entry stands among the issues but is no issue, and must not be listed. The others
    // carry only a key, which then serves as their name.
    answerPost(QStringLiteral("/rest/search"), R"({"issues":[{"key":"totalNumber"},{"key":"A-1"},{"key":"A-2"}]})");
    form->project = QStringLiteral("1");
    form->issueType = QStringLiteral("2");
    auto links = sheet(FieldApiTypeEnum::VLinksAPI);
    // Typing alone starts the search; start() is not needed before it.
    links->onTextChanged(QStringLiteral("A"));
    ASSERT_TRUE(waitUntil([&] { return !links->loading(); })) << "sent at once, without a pause";
    EXPECT_EQ(bodyOf(lastSiteRequest()), boost::json::parse(R"({"search":"A","formData":{"pid":"1","issuetype":"2"}})"));
    EXPECT_EQ(shown(*links), (QStringList{"A-1", "A-2"}));
}

TEST_F(BaseSearchBottomSheetSourcesTest, ExternalDataImagesGetAnAddressOnTheSiteUnlessAlreadyAbsolute)
{
    // The three options cover a relative source in double quotes, an absolute one in single quotes
    // and a value without an image. The first gets the site's address in front, the second is
    // kept, and the third gains no iconUrl.
    answerPost(QStringLiteral("/rest/nfeed/3.0/nFeed/field/input/options"), R"({"options":[
        {"id":"1","values":["<img src=\"/images/a.png\"> A"]},
        {"id":"2","values":["<img class='x' src='https://cdn.example.com/b.png'>B"]},
        {"id":"3","values":["plain"]}]})");
    (*apiParam)["formData"] = boost::json::object();
    // Each reference with a value is sent as JSON text inside a list, which is why the expected
    // body is escaped twice. From the list v2, v3 only v2 is sent, and the reference that has no
    // value in the form is left out.
    references = {QStringLiteral("customfield_2"), QStringLiteral("customfield_3"), QStringLiteral("missing")};
    form->values = {{QStringLiteral("customfield_2"), "v1"},
                    {QStringLiteral("customfield_3"), boost::json::parse(R"(["v2","v3"])")}};
    auto external = sheet(FieldApiTypeEnum::GetElementConnect, QString());
    external->start();
    ASSERT_TRUE(waitUntil([&] { return !external->loading(); }));
    const auto items = external->sections().front().items;
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0].at("iconUrl"), boost::json::value(siteUrl(QStringLiteral("/images/a.png")).toStdString()));
    EXPECT_EQ(items[1].at("iconUrl"), "https://cdn.example.com/b.png");
    EXPECT_EQ(items[2], boost::json::parse(R"({"id":"3","values":["plain"]})"));
    EXPECT_EQ(bodyOf(lastSiteRequest()), boost::json::parse(R"({"formData":{
        "customfield_2":["{\"inputValues\":[\"v1\"]}"],
        "customfield_3":["{\"inputValues\":[\"v2\"]}"]},"userInput":""})"));
}

TEST_F(BaseSearchBottomSheetSourcesTest, ExternalDataTablesNameTheirRowsByColumn)
{
    answerPost(QStringLiteral("/rest/nfeed/3.0/nFeed/field/input/options"),
               R"({"columnNames":["Name","Code"],"options":[{"id":5,"values":["A","B"]}]})");
    auto table = sheet(FieldApiTypeEnum::GetTableElementConnect, QString());
    table->onTextChanged(QStringLiteral("x"));
    ASSERT_TRUE(waitUntil([&] { return !table->loading(); }));
    // Column names and values are paired by position, one pair to a line, so Name with A and Code
    // with B give "Name : A\nCode : B". The numeric id 5 becomes the string "5".
    EXPECT_EQ(firstItem(*table), boost::json::parse(R"({"name":"Name : A\nCode : B","id":"5"})"));
    table->onTextChanged(QString());
    ASSERT_TRUE(waitUntil([&] { return !table->loading(); }));
    // Clearing the text sends a new search with an empty input. No formData is sent here, as the
    // parameters hold none, unlike in the test before.
    EXPECT_EQ(bodyOf(lastSiteRequest()), boost::json::parse(R"({"userInput":""})"));
}

TEST_F(BaseSearchBottomSheetSourcesTest, AssetAttributeSearchesReadTheirMemberAndKeepTheListWhenEmpty)
{
    struct Case
    {
        FieldApiTypeEnum kind;
        const char *method;
        const char *answer;
        const char *empty;
    };
    // Each kind finds its list in a different place: the answer itself, or its values, statuses,
    // groups or users. The status row has no such member at all in its second answer, which has to
    // count as empty too.
    const Case cases[] = {
        {FieldApiTypeEnum::GetObjectTypeAttribute, "GET", R"([{"name":"one"}])", "[]"},
        {FieldApiTypeEnum::GetObjectTypeAttributeProject, "GET", R"({"values":[{"name":"one"}]})", R"({"values":[]})"},
        {FieldApiTypeEnum::GetObjectTypeAttributeStatus, "GET", R"({"statuses":[{"name":"one"}]})", "{}"},
        {FieldApiTypeEnum::GetObjectTypeAttributeGroup, "GET", R"({"groups":[{"name":"one"}]})", R"({"groups":[]})"},
        {FieldApiTypeEnum::GetObjectTypeAttributeUser, "POST", R"({"users":[{"name":"one"}]})", R"({"users":[]})"},
        {FieldApiTypeEnum::GetObjectTypeAttributeObjRef, "POST", R"([{"name":"one"}])", "[]"},
    };
    QByteArray body;
    for (const Case &test : cases) {
        body = test.answer;
        // The handler reads the body by reference, so the test can switch to the empty answer
        // below without a new route.
        site->route(test.method, QStringLiteral("/rest/search"),
                    [&body](const auto &, const auto &) { return fake_jira::FakeResponse::json(body); });
        auto picker = sheet(test.kind);
        picker->start();
        ASSERT_TRUE(waitUntil([&] { return !picker->loading(); }));
        EXPECT_EQ(shown(*picker), QStringList{"one"}) << test.answer;
        body = test.empty;
        picker->onTextChanged(QStringLiteral("q"));
        ASSERT_TRUE(waitUntil([&] { return !picker->loading(); }));
        EXPECT_EQ(shown(*picker), QStringList{"one"}) << test.empty;
        // The POST kinds carry the typed text in the body and the GET kinds in the address, so the
        // place to look depends on the row.
        if (QByteArray(test.method) == "POST")
            EXPECT_EQ(bodyOf(lastSiteRequest()).at("query"), "q");
        else
            EXPECT_EQ(lastSiteRequest().queryValue(QStringLiteral("query")), QStringLiteral("q"));
    }
    EXPECT_EQ(apiParam->at("query"), "q") << "the field keeps the query the sheet wrote";
}

TEST_F(BaseSearchBottomSheetSourcesTest, AssetObjectSearchShowsTheEntriesThatReadAsAssetObjects)
{
    // The second entry has a name, and the test above shows that a name alone is enough to be
    // listed. What keeps it out is that its attributes are a string.
    site->route("POST", QStringLiteral("/rest/search"), [](const auto &, const auto &) {
        return fake_jira::FakeResponse::json(R"([{"id":"1","name":"Laptop","objectKey":"IT-1",
            "objectType":{"icon":{"url48":"https://site/i/48"}}},{"name":"Broken","attributes":"none"}])");
    });
    auto picker = sheet(FieldApiTypeEnum::GetObjectTypeAttributeObjRef);
    picker->start();
    ASSERT_TRUE(waitUntil([&] { return !picker->loading(); }));
    EXPECT_EQ(shown(*picker), QStringList{"Laptop"});
}

TEST_F(BaseSearchBottomSheetSourcesTest, ALateAnswerOfAnImmediateSearchIsDropped)
{
    site->route("POST", QStringLiteral("/rest/search"), [](const fake_jira::RecordedRequest &request, const auto &) {
        // The answer repeats the query as the item's name, so the list shows which search it came
        // from.
        const std::string query(bodyOf(request).at("query").as_string());
        return fake_jira::FakeResponse::json(
            QStringLiteral(R"({"objects":[{"name":"%1"}]})").arg(QString::fromStdString(query)).toUtf8());
    });
    auto old = std::make_shared<fake_jira::AnswerHold>();
    // Only the first request is held back; the second gets its normal answer. That makes the
    // answers arrive in the reverse order of the searches.
    site->addFault("POST", QStringLiteral("/rest/search"), fake_jira::Fault::normal().heldBy(old).times(1));
    auto assets = sheet(FieldApiTypeEnum::GetInsightDefaults);
    assets->onTextChanged(QStringLiteral("old"));
    assets->onTextChanged(QStringLiteral("new"));
    // The first answer to arrive has to be that of "new", as "old" is still held.
    ASSERT_TRUE(waitUntil([&] { return calls.answered == 1; }));
    old->release();
    // Waiting for the second answer makes sure the late one has arrived before the list is
    // checked. Otherwise the test could pass before there was anything to drop.
    ASSERT_TRUE(waitUntil([&] { return calls.answered == 2; }));
    EXPECT_FALSE(assets->loading());
    EXPECT_EQ(shown(*assets), QStringList{"new"});
}

TEST_F(BaseSearchBottomSheetSourcesTest, ProjectsAreGroupedByTheFieldsSections)
{
    field.fieldId = QStringLiteral("project");
    field.sections = {QStringLiteral("Recent"), QStringLiteral("All")};
    field.items = boost::json::parse(R"([{"name":"Alpha","section":"All"},{"name":"Beta","section":"Recent"},
                                         {"name":"Gamma","section":"All"}])").as_array();
    // Built directly and not through sheet(), because the projects are searched in the array given
    // here, with no address or kind of source set.
    ArraySearchBottomSheetParams params;
    params.searchArray = field.items;
    BaseSearchBottomSheet::Options options;
    options.field = field;
    BaseSearchBottomSheet projects(std::move(params), clock, calls, std::move(options));
    // The groups follow the order of the field's sections, not that of the items, so Beta comes
    // before Alpha. Within a group the items keep their order.
    EXPECT_EQ(shown(projects), (QStringList{"# Recent", "Beta", "# All", "Alpha", "Gamma"}));
    projects.onTextChanged(QStringLiteral("ga"));
    // The match ignores case, as "ga" finds Gamma, and a section left without items loses its
    // title as well. The result is there at once, without a wait.
    EXPECT_EQ(shown(projects), (QStringList{"# All", "Gamma"}));
    projects.onTextChanged(QStringLiteral("zzz"));
    // Five lines are the two titles and the three names.
    EXPECT_EQ(shown(projects).size(), 5) << "no match shows every project again";
}

} // namespace

namespace {

TEST_F(BaseSearchBottomSheetSourcesTest, TempoAccountsSearchTheFormsProjectAtOnceAndTrimTheText)
{
    fake_jira::TempoRoutes::install(*site);
    // Has to be set before the search, because the project becomes part of the tqlQuery checked
    // below: 10000 gives project=10000 next to the global accounts.
    form->project = QStringLiteral("10000");
    auto accounts = sheet(FieldApiTypeEnum::GetAccounts, QString());
    accounts->start();
    ASSERT_TRUE(waitUntil([&] { return !accounts->loading(); }));
    // Open accounts of the project and global ones; the closed one and another project's stay out.
    EXPECT_EQ(shown(*accounts), (QStringList{"Acme Support", "Able Consulting", "Internal"}));
    const auto sent = lastSiteRequest();
    EXPECT_EQ(sent.path, QStringLiteral("/rest/tempo-accounts/1/account/search"));
    EXPECT_EQ(sent.queryValue(QStringLiteral("tqlQuery")), QStringLiteral("status=OPEN AND (project=10000 OR project=GLOBAL)"));
    EXPECT_EQ(sent.queryValue(QStringLiteral("query")), QString());
    EXPECT_EQ(sent.queryValue(QStringLiteral("limit")), QStringLiteral("15"));

    accounts->onTextChanged(QStringLiteral("ab"));
    ASSERT_TRUE(waitUntil([&] { return !accounts->loading(); })) << "sent at once, without a pause";
    EXPECT_EQ(lastSiteRequest().queryValue(QStringLiteral("query")), QStringLiteral("ab"));
    EXPECT_EQ(shown(*accounts), QStringList{"Able Consulting"});
}

TEST_F(BaseSearchBottomSheetSourcesTest, TempoTeamsKeepTheListOnAFailureAndEmptyItOnNoMatch)
{
    fake_jira::TempoRoutes::install(*site);
    auto teams = sheet(FieldApiTypeEnum::GetTeams, QString());
    teams->onTextChanged(QStringLiteral("ap"));
    ASSERT_TRUE(waitUntil([&] { return !teams->loading(); }));
    EXPECT_EQ(shown(*teams), (QStringList{"Apps", "Applied Research"}));
    // Kept as a copy, so these checks still concern the search for "ap" whatever is sent later.
    const auto sent = lastSiteRequest();
    EXPECT_EQ(sent.path, QStringLiteral("/rest/tempo-teams/2/picker/team"));
    EXPECT_EQ(sent.queryValue(QStringLiteral("expand")), QStringLiteral("projects"));
    EXPECT_EQ(sent.header("Accept"), QByteArray("application/json, text/javascript, */*; q=0.01"));

    // The error answers one request only. The search for "pl" fails and leaves the two teams
    // standing, and the one for "zzz" reaches the normal route again.
    site->addFault("GET", QStringLiteral("/rest/tempo-teams/2/picker/team"),
                   fake_jira::Fault::answer(fake_jira::FakeResponse::jiraError(500, QStringLiteral("down"))).times(1));
    teams->onTextChanged(QStringLiteral("pl"));
    ASSERT_TRUE(waitUntil([&] { return !teams->loading(); }));
    EXPECT_EQ(shown(*teams), (QStringList{"Apps", "Applied Research"})) << "a failed search keeps the list";

    teams->onTextChanged(QStringLiteral("zzz"));
    ASSERT_TRUE(waitUntil([&] { return !teams->loading(); }));
    // Unlike the asset attribute searches above, which keep their list on an empty answer, a team
    // search that succeeds without a match clears it.
    EXPECT_TRUE(shown(*teams).isEmpty()) << "an empty answer empties it";
}

} // namespace
