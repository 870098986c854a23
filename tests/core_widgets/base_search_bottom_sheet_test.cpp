/*
 * Drives a BaseSearchBottomSheet with no view around it, against a fake Jira site and a clock that
 * moves only when a test moves it. Tests build sheets through the fixture's factory, type, pick or
 * close, and then compare the rows, the recorded events and the queries the site received. The
 * typing pause runs on the manual clock, while answers arrive asynchronously, so a test of a typed
 * remote search first advances the clock and then waits with waitUntil. The event list and the
 * answer counter belong to the fixture and are shared by the sheets a test makes.
 */
#include "core_widgets/seach_bottom_sheet/base_search_bottom_sheet.h"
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
using testing_support::waitUntil;

using sheet_test::CountingCalls;

class BaseSearchBottomSheetTest : public ApiTestFixture
{
protected:
    // Returns a sheet that has not been started; the caller decides whether start() or
    // onTextChanged() comes first. `items` must be the JSON text of an array and supplies the rows
    // offered before an answer comes. An empty `kind` leaves the list without an API type.
    std::unique_ptr<BaseSearchBottomSheet> sheet(std::optional<FieldApiTypeEnum> kind, bool remote,
                                                 const char *items = "[]", bool cloud = true)
    {
        ArraySearchBottomSheetParams params;
        params.searchArray = boost::json::parse(items).as_array();
        params.isLocalSearch = !remote;
        params.apiType = kind;
        // The searched text arrives at the site as the value of `query`, which is what answer()
        // matches and queries() reads back.
        params.url = siteUrl(QStringLiteral("/rest/search?query="));
        params.onClick = [this](const boost::json::value &item) {
            events << QStringLiteral("onClick ") + SheetItems::nameOf(item);
        };
        BaseSearchBottomSheet::Options options;
        // Copied into the lambda, because the sheet can ask after this function has returned.
        options.isCloud = [cloud] { return cloud; };
        auto made = std::make_unique<BaseSearchBottomSheet>(std::move(params), clock, calls, options);
        QObject::connect(made.get(), &BaseSearchBottomSheet::closed, [this] { events << QStringLiteral("closed"); });
        return made;
    }

    // Flattens the sections into one list so that order and grouping are checked in a single
    // comparison: a section titled Unreleased holding 2.0 becomes "# Unreleased", "2.0". A section
    // without a title adds only its rows. The raw items are read here, so the view's `hidden` mark
    // plays no part.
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

    // Serves `body` only to a request whose query equals `query`; a different one gets a 404. A
    // wrong query therefore shows up as a failed search instead of passing with the right rows.
    void answer(const QString &query, const char *body, std::chrono::milliseconds late = 0ms)
    {
        // The route runs after this call has ended, so it keeps its own copy of the bytes.
        const QByteArray bytes(body);
        site->route("GET", QStringLiteral("/rest/search"),
                    [query, bytes](const fake_jira::RecordedRequest &request, const fake_jira::RouteParams &) {
                        if (request.queryValue(QStringLiteral("query")) != query)
                            return fake_jira::FakeResponse::jiraError(404, QStringLiteral("unexpected"));
                        return fake_jira::FakeResponse::json(bytes);
                    });
        // The delay is spent on one request; later ones are answered without it.
        if (late > 0ms) {
            fake_jira::Fault fault = fake_jira::Fault::normal();
            fault.after(late).times(1);
            site->addFault("GET", QStringLiteral("/rest/search"), fault);
        }
    }

    // The queries in the order the site recorded them, counted since the last clearRequests().
    QStringList queries() const
    {
        QStringList out;
        for (const auto &request : site->requestsTo(QStringLiteral("/rest/search")))
            out << request.queryValue(QStringLiteral("query"));
        return out;
    }

    // The sheets are locals of the test bodies, so they are gone before the clock, the calls and
    // the event list they use. `calls.answered` rises for failed answers as well, which lets a
    // test wait for an error.
    ManualClock clock;
    CountingCalls calls{api, QStringLiteral("BaseSearchBottomSheet")};
    QStringList events;
};

TEST_F(BaseSearchBottomSheetTest, LocalModeFiltersAndPicksInOrder)
{
    auto local = sheet(std::nullopt, false, R"([{"name":"Alpha"},{"name":"Beta"},{"name":"alphabet"}])");
    local->start();
    EXPECT_EQ(shown(*local), (QStringList{"Alpha", "Beta", "alphabet"}));
    // Matching ignores case and keeps the original order: "alp" leaves Alpha and alphabet and
    // drops Beta.
    local->onTextChanged(QStringLiteral("alp"));
    EXPECT_EQ(shown(*local), (QStringList{"Alpha", "alphabet"}));
    EXPECT_FALSE(local->loading());
    // The index counts the filtered rows: row 1 is now alphabet, while in the full list it would
    // be Beta. The sheet reports closed before it hands over the item.
    local->pick(0, 1);
    EXPECT_EQ(events, (QStringList{"closed", "onClick alphabet"}));
    EXPECT_TRUE(local->text().isEmpty());
    EXPECT_TRUE(site->requests().isEmpty());
}

TEST_F(BaseSearchBottomSheetTest, RowsShowThePickerRulesLabelAndIconAndHideDisabledOptions)
{
    auto local = sheet(std::nullopt, false, R"([
        {"displayName":"Ann Lee","name":"ann","avatarUrls":{"48x48":"https://jira.example/ann.png"}},
        {"value":"Retired","disabled":true},
        {"value":"Open","iconUrl":"https://jira.example/open.svg"}])");
    // The rows are there without start(), since a local sheet already holds its items.
    const QVariantList rows = local->sectionsForView().front().toMap().value(QStringLiteral("rows")).toList();
    ASSERT_EQ(rows.size(), 3) << "a hidden row keeps its place for the pick";
    EXPECT_EQ(rows[0].toMap().value(QStringLiteral("name")), QStringLiteral("Ann Lee"));
    EXPECT_EQ(rows[0].toMap().value(QStringLiteral("iconUrl")), QStringLiteral("https://jira.example/ann.png"));
    EXPECT_TRUE(rows[1].toMap().value(QStringLiteral("hidden")).toBool());
    EXPECT_EQ(rows[2].toMap().value(QStringLiteral("iconUrl")), QStringLiteral("https://jira.example/open.svg"));
    // Index 2 still means Open although Retired at index 1 is hidden; dropping hidden rows from
    // the list would shift the picks.
    local->pick(0, 2);
    EXPECT_EQ(events, (QStringList{"closed", "onClick Open"}));

    auto hits = sheet(FieldApiTypeEnum::GetIssuePicker, false, R"([{"key":"TRL-1","summaryText":"Crash"}])");
    EXPECT_EQ(hits->sectionsForView().front().toMap().value(QStringLiteral("rows")).toList()[0].toMap().value(
                  QStringLiteral("name")),
              QStringLiteral("TRL-1- Crash"));
}

TEST_F(BaseSearchBottomSheetTest, VersionsAreShownUnreleasedFirst)
{
    auto versions = sheet(FieldApiTypeEnum::GetVersions, false,
                          R"([{"name":"1.0","released":true},{"name":"2.0","released":false}])");
    EXPECT_EQ(shown(*versions), (QStringList{"# Unreleased", "2.0", "# Released", "1.0"}));
}

TEST_F(BaseSearchBottomSheetTest, InitialPeopleLoadRetriesWithAWhenTheBlankFindsNobodyButATypedSearchDoesNot)
{
    // Only the query "a" finds people, so the rows below can come from nothing but the second
    // request.
    site->route("GET", QStringLiteral("/rest/search"), [](const fake_jira::RecordedRequest &request, const auto &) {
        return fake_jira::FakeResponse::json(request.queryValue(QStringLiteral("query")) == QLatin1String("a")
                                                 ? R"([{"displayName":"Ann"},{"displayName":"Abe"}])"
                                                 : "[]");
    });
    auto people = sheet(FieldApiTypeEnum::GetUsers, true);
    people->start();
    EXPECT_TRUE(people->loading());
    ASSERT_TRUE(waitUntil([&] { return !people->loading(); }));
    // The first load asks for a single space, and only its empty result leads to "a".
    EXPECT_EQ(queries(), (QStringList{" ", "a"}));
    EXPECT_EQ(shown(*people), (QStringList{"Ann", "Abe"}));

    site->clearRequests();
    people->onTextChanged(QStringLiteral("zz"));
    // Exactly the pause length, the least that sends the typed text. The empty answer to "zz" must
    // stand, with no further query.
    clock.advanceMs(BaseSearchBottomSheet::kDebounceMs);
    ASSERT_TRUE(waitUntil([&] { return !people->loading(); }));
    EXPECT_EQ(queries(), QStringList{"zz"});
    EXPECT_TRUE(shown(*people).isEmpty());
}

TEST_F(BaseSearchBottomSheetTest, AFailedInitialLoadEndsWithoutTheSecondQuery)
{
    site->route("GET", QStringLiteral("/rest/search"),
                [](const auto &, const auto &) { return fake_jira::FakeResponse::jiraError(500, QStringLiteral("down")); });
    // An error is not the same as finding nobody: the retry with "a" must not follow a 500 for
    // these three kinds.
    for (const FieldApiTypeEnum kind : {FieldApiTypeEnum::GetUsers, FieldApiTypeEnum::GetGroups,
                                        FieldApiTypeEnum::GetCustomUser}) {
        // Requests are cleared for each kind, so the single blank query belongs to this picker.
        site->clearRequests();
        auto picker = sheet(kind, true);
        picker->start();
        ASSERT_TRUE(waitUntil([&] { return !picker->loading(); }));
        EXPECT_EQ(queries(), QStringList{" "}) << int(kind);
    }
}

TEST_F(BaseSearchBottomSheetTest, TypingWaitsForAPauseAndSendsTheWholeText)
{
    answer(QStringLiteral("abc"), R"([{"name":"abc-group"}])");
    auto groups = sheet(FieldApiTypeEnum::GetUsers, true);
    // Each key comes 300 ms after the one before, so the wait starts over each time. 900 ms pass
    // in all, yet only 300 of them since "abc", and nothing has been sent.
    for (const char *text : {"a", "ab", "abc"}) {
        groups->onTextChanged(QString::fromLatin1(text));
        clock.advanceMs(300);
    }
    EXPECT_TRUE(site->requests().isEmpty());
    EXPECT_TRUE(groups->loading());
    // 300 + 200 makes the full 500 ms since the last key, and one request goes out with the final
    // text.
    clock.advanceMs(200);
    ASSERT_TRUE(waitUntil([&] { return !groups->loading(); }));
    EXPECT_EQ(queries(), QStringList{"abc"});
    EXPECT_EQ(shown(*groups), QStringList{"abc-group"});
}

TEST_F(BaseSearchBottomSheetTest, ALateAnswerToAnOlderTextNeverReplacesTheNewer)
{
    site->route("GET", QStringLiteral("/rest/search"), [](const fake_jira::RecordedRequest &request, const auto &) {
        const QString query = request.queryValue(QStringLiteral("query"));
        return fake_jira::FakeResponse::json(QStringLiteral(R"([{"name":"%1-user"}])").arg(query).toUtf8());
    });
    auto old = std::make_shared<fake_jira::AnswerHold>();
    // Only the first request is held, so the answer for "new" can overtake the one for "old".
    site->addFault("GET", QStringLiteral("/rest/search"), fake_jira::Fault::normal().heldBy(old).times(1));

    auto people = sheet(FieldApiTypeEnum::GetCustomUser, true);
    people->onTextChanged(QStringLiteral("old"));
    clock.advanceMs(500);
    people->onTextChanged(QStringLiteral("new"));
    clock.advanceMs(500);
    // With "old" still held, the one answer counted here is that of "new".
    ASSERT_TRUE(waitUntil([&] { return calls.answered == 1; }));
    old->release();
    // Waiting for the second count makes sure the old answer has really come in before the rows
    // are checked; otherwise the test could pass too early.
    ASSERT_TRUE(waitUntil([&] { return calls.answered == 2; }));
    EXPECT_EQ(queries(), (QStringList{"old", "new"}));
    EXPECT_FALSE(people->loading());
    EXPECT_EQ(shown(*people), QStringList{"new-user"});
}

TEST_F(BaseSearchBottomSheetTest, TheSpinnerBelongsToTheNewestRequest)
{
    site->route("GET", QStringLiteral("/rest/search"), [](const auto &, const auto &) {
        return fake_jira::FakeResponse::json(R"([{"name":"x"}])");
    });
    auto first = std::make_shared<fake_jira::AnswerHold>();
    site->addFault("GET", QStringLiteral("/rest/search"), fake_jira::Fault::normal().heldBy(first));
    auto people = sheet(FieldApiTypeEnum::GetUsers, true);
    people->onTextChanged(QStringLiteral("first"));
    clock.advanceMs(500);
    // The first request must have reached the site before the next text is typed, or there would
    // be no older answer to arrive.
    ASSERT_TRUE(waitUntil([&] { return first->heldCount() == 1; }));
    people->onTextChanged(QStringLiteral("second"));
    // The first answer arrives while the second text still waits for its pause.
    first->release();
    ASSERT_TRUE(waitUntil([&] { return calls.answered == 1; }));
    // The older answer may not stop the spinner, because "second" has yet to be sent.
    EXPECT_TRUE(people->loading());
    clock.advanceMs(500);
    ASSERT_TRUE(waitUntil([&] { return calls.answered == 2; }));
    EXPECT_FALSE(people->loading());
}

TEST_F(BaseSearchBottomSheetTest, GroupsAreReadFromTheirNestedList)
{
    // The answer is an object here, and the rows sit two levels down, in `groups.groups`.
    answer(QStringLiteral("dev"), R"({"groups":{"groups":[{"name":"developers"}]},"users":{"users":[]}})");
    auto groups = sheet(FieldApiTypeEnum::GetGroups, true);
    groups->onTextChanged(QStringLiteral("dev"));
    clock.advanceMs(500);
    ASSERT_TRUE(waitUntil([&] { return !groups->loading(); }));
    EXPECT_EQ(shown(*groups), QStringList{"developers"});
}

TEST_F(BaseSearchBottomSheetTest, AFailedSearchKeepsTheRowsAndStopsTheSpinner)
{
    answer(QStringLiteral("ok"), R"([{"name":"kept"}])");
    auto people = sheet(FieldApiTypeEnum::GetUsers, true);
    people->onTextChanged(QStringLiteral("ok"));
    clock.advanceMs(500);
    ASSERT_TRUE(waitUntil([&] { return !people->loading(); }));
    people->onTextChanged(QStringLiteral("broken")); // the route answers 404
    clock.advanceMs(500);
    // Counts the answers: "ok" was the first and the 404 is the second.
    ASSERT_TRUE(waitUntil([&] { return calls.answered == 2; }));
    EXPECT_FALSE(people->loading());
    EXPECT_EQ(shown(*people), QStringList{"kept"});
}

TEST_F(BaseSearchBottomSheetTest, SprintsLoadOnceAndGroupByDeployment)
{
    answer(QString(), R"({"suggestions":[{"name":"S1","stateKey":"ACTIVE"},{"name":"S2","stateKey":"FUTURE"},
                                          {"name":"S0","stateKey":"CLOSED"}]})");
    for (const bool cloud : {true, false}) {
        auto sprints = sheet(FieldApiTypeEnum::GetSprints, true, "[]", cloud);
        // The counter runs on over both rounds, so each round compares with its own starting
        // value.
        const int before = calls.answered;
        sprints->start();
        EXPECT_FALSE(sprints->loading()) << "the first sprint load shows no spinner";
        ASSERT_TRUE(waitUntil([&] { return calls.answered == before + 1; }));
        // On cloud only the ACTIVE sprint S1 is listed; otherwise S1 and the FUTURE S2 share one
        // section. The CLOSED S0 appears in neither.
        EXPECT_EQ(shown(*sprints), cloud ? (QStringList{"# activeSprints", "S1"})
                                         : (QStringList{"# suggestions", "S1", "S2"}));
    }
}

TEST_F(BaseSearchBottomSheetTest, EpicsFirstLoadFillsTheEpicNames)
{
    // The names lie inside nested lists, `epicLists` and then `epicNames`, and come out as plain
    // rows.
    answer(QString(), R"({"epicLists":[{"epicNames":[{"name":"Epic A"}]}]})");
    auto epics = sheet(FieldApiTypeEnum::GetEpics, true);
    epics->start();
    ASSERT_TRUE(waitUntil([&] { return calls.answered == 1; }));
    EXPECT_EQ(shown(*epics), QStringList{"Epic A"});
}

TEST_F(BaseSearchBottomSheetTest, AnswersAfterClosingAreDropped)
{
    answer(QStringLiteral("late"), R"([{"name":"late"}])", 200ms);
    auto people = sheet(FieldApiTypeEnum::GetUsers, true, R"([{"name":"offered"}])");
    people->onTextChanged(QStringLiteral("late"));
    clock.advanceMs(500);
    // The request is already on its way when the sheet closes. The sheet object stays alive, so it
    // is the closing, not its destruction, that must keep the late rows out.
    people->close();
    ASSERT_TRUE(waitUntil([&] { return calls.answered == 1; }));
    EXPECT_EQ(shown(*people), QStringList{"offered"});
}

} // namespace
