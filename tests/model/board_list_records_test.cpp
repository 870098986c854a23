// The board list's records: the older board list with its boards, filters and site settings, and
// the boards menu. Edge list, kind errors and the written form.
#include "model_test_support.h"

#include "model/boards/favorit_boards_response.h"
#include "model/boards/list_of_boards_response.h"
#include "model/read_error.h"

#include <gtest/gtest.h>

using namespace model;

namespace {

// The type is asked through boardType() and rests on one flag: only a stored true gives scrum. A
// missing, null or false sprintSupportEnabled gives kanban, so a board whose answer leaves the
// flag out counts as kanban and not as unknown.
TEST(BoardListRecords, BoardTypeComesFromSprintSupport)
{
    const struct
    {
        const char *view;
        BoardType type;
    } cases[] = {
        {R"({"id":1})", BoardType::kanban},
        {R"({"id":1,"sprintSupportEnabled":null})", BoardType::kanban},
        {R"({"id":1,"sprintSupportEnabled":false})", BoardType::kanban},
        {R"({"id":1,"sprintSupportEnabled":true})", BoardType::scrum},
    };
    for (const auto &c : cases)
        EXPECT_EQ(board_list::Views::fromJson(json(c.view)).boardType(), c.type) << c.view;
    // The text carries the enum's name as a prefix, and it is compared literally, so renaming the
    // enum or an entry must not change these strings by accident.
    EXPECT_EQ(boardTypeText(BoardType::kanban), QStringLiteral("BoardType.kanban"));
    EXPECT_EQ(boardTypeText(BoardType::scrum), QStringLiteral("BoardType.scrum"));
}

// An id may arrive as text or as a number and ends as text either way. Every occurrence of the
// link prefix goes, not just the first: "rapidb_lnk_rapidb_lnk_3" becomes "3". Text without the
// prefix, such as "board", stays as it is.
TEST(BoardListRecords, MenuItemIdsLoseTheirLinkPrefix)
{
    const struct
    {
        const char *item;
        QString id;
    } cases[] = {
        {R"({"id":"rapidb_lnk_42","label":"A"})", QStringLiteral("42")},
        {R"({"id":17,"label":"A"})", QStringLiteral("17")},
        {R"({"label":"A"})", QString()},
        {R"({"id":null})", QString()},
        {R"({"id":"rapidb_lnk_rapidb_lnk_3"})", QStringLiteral("3")},
        {R"({"id":"board"})", QStringLiteral("board")},
    };
    for (const auto &c : cases) {
        const FavoritBoardItem item = FavoritBoardItem::fromJson(json(c.item));
        // The expected id is wrapped, so a missing or null id has to read as a present but empty
        // text. A result of nullopt would fail the two QString() rows.
        EXPECT_EQ(item.id, OptString(c.id)) << c.item;
        // Reading a menu item leaves its board type unset, whatever the id looks like. The type is
        // supplied afterwards through copyWith, as the last check does.
        EXPECT_EQ(item.boardType, std::nullopt);
    }
    EXPECT_EQ(FavoritBoardItem::fromJson(json(R"({"id":"1"})")).copyWith(BoardType::scrum).boardType, BoardType::scrum);
}

// Two kinds of list are kept apart here. A filter's permissionEntries is optional: absent and null
// both read as unset, while [] reads as a list that is present and empty. The plain lists (values,
// userKeys, sections, views) have no unset state and become empty when their key is absent or
// null.
TEST(BoardListRecords, AbsentListsAndPermissionEntries)
{
    const auto filter = board_list::Filter::fromJson(json(R"({"id":3,"name":"F"})"));
    EXPECT_EQ(filter.permissionEntries, std::nullopt);
    const auto nullEntries = board_list::Filter::fromJson(json(R"({"permissionEntries":null})"));
    EXPECT_EQ(nullEntries.permissionEntries, std::nullopt);
    const auto emptyEntries = board_list::Filter::fromJson(json(R"({"permissionEntries":[]})"));
    // This must stop the test on failure, because the next line dereferences the optional.
    ASSERT_TRUE(emptyEntries.permissionEntries);
    EXPECT_TRUE(emptyEntries.permissionEntries->isEmpty());
    EXPECT_TRUE(board_list::PermissionEntries::fromJson(json("{}")).values.isEmpty());
    EXPECT_TRUE(board_list::BoardAdmins::fromJson(json(R"({"userKeys":null})")).userKeys.isEmpty());

    const auto menu = FavoritBoardsResponse::fromJson(json(R"({"sections":null})"));
    EXPECT_TRUE(menu.sections.isEmpty());
    const auto list = ListOfBoardsResponse::fromJson(json("{}"));
    EXPECT_TRUE(list.views.isEmpty());
    EXPECT_EQ(list.globalConfig, std::nullopt);
    EXPECT_EQ(list.total, std::nullopt);
}

// Reading is all or nothing: one value of the wrong kind, however deeply nested, throws ReadError
// for the whole answer instead of dropping that board or field.
TEST(BoardListRecords, KindErrorsMakeTheWholeAnswerUnreadable)
{
    // Each row breaks a single value. Nothing is converted, so "1" is refused for a number, 1 for
    // a flag and 10020 for a text. A null inside views is refused as well, although a null in
    // place of a whole list is accepted elsewhere.
    const char *boardLists[] = {
        R"({"views":["a board"]})",
        R"({"views":[null]})",
        R"({"views":{"id":1}})",
        R"({"total":"2"})",
        R"({"views":[{"id":"1"}]})",
        R"({"views":[{"sprintSupportEnabled":"true"}]})",
        R"({"views":[{"filter":{"query":1}}]})",
        R"({"views":[{"filter":{"permissionEntries":[{"values":[{"type":2}]}]}}]})",
        R"({"views":[{"filter":{"owner":"alex"}}]})",
        R"({"views":[{"boardAdmins":{"userKeys":[{"key":1}]}}]})",
        R"({"globalConfig":{"parallelSprints":"no"}})",
        R"({"globalConfig":{"epicConfig":{"epicStatusDoneValueId":"10"}}})",
        R"({"globalConfig":{"sprintConfig":{"sprintFieldId":10020}}})",
        R"({"globalConfig":{"timeTrackingConfig":{"symbols":{"week":1}}}})",
        R"({"globalConfig":{"userConfig":{"isGlobalAdmin":1}}})",
    };
    for (const char *answerText : boardLists)
        EXPECT_THROW(ListOfBoardsResponse::fromJson(json(answerText)), ReadError) << answerText;
    EXPECT_THROW(FavoritBoardsResponse::fromJson(json(R"({"sections":[{"items":[{"label":3}]}]})")), ReadError);
    EXPECT_THROW(FavoritBoardsResponse::fromJson(json(R"({"sections":[{"items":["a"]}]})")), ReadError);
}

TEST(BoardListRecords, ReadsTheWholeBoardList)
{
    // The two time tracking values come in different kinds on purpose: hoursPerDay is the number 8
    // and daysPerWeek the text "5".
    const auto list = ListOfBoardsResponse::fromJson(json(R"({"views":[{"id":7,"name":"Team board","canEdit":true,
        "sprintSupportEnabled":true,"filter":{"id":10,"name":"Filter for TRL","query":"project = TRL ORDER BY Rank",
        "owner":{"userName":"alex","displayName":"Alex","renderedLink":"<a>Alex</a>"},"canEdit":false,"isOrderedByRank":true,
        "permissionEntries":[{"values":[{"type":"Project","name":"Trelliq"}]}]},
        "boardAdmins":{"userKeys":[{"key":"JIRAUSER1","displayName":"Alex"}]}}],
        "globalConfig":{"parallelSprints":false,"epicConfig":{"epicStatusDoneValueId":10002,"epicLinkFieldId":"customfield_10014"},
        "timeTrackingConfig":{"hoursPerDay":8,"daysPerWeek":"5","symbols":{"week":"w"}},"userConfig":{"name":"demo"}},"total":1})"));
    // Stops the test before at(0) is called on a list that may be empty.
    ASSERT_EQ(list.views.size(), 1);
    const board_list::Views &view = list.views.at(0);
    EXPECT_EQ(view.id, 7);
    EXPECT_EQ(view.boardType(), BoardType::scrum);
    ASSERT_TRUE(view.filter);
    EXPECT_EQ(view.filter->query, QStringLiteral("project = TRL ORDER BY Rank"));
    EXPECT_EQ(view.filter->owner->displayName, QStringLiteral("Alex"));
    EXPECT_EQ(view.filter->permissionEntries->at(0).values.at(0).name, QStringLiteral("Trelliq"));
    EXPECT_EQ(view.boardAdmins->userKeys.at(0).key, QStringLiteral("JIRAUSER1"));
    ASSERT_TRUE(list.globalConfig);
    EXPECT_EQ(list.globalConfig->epicConfig->epicStatusDoneValueId, 10002);
    // These two fields keep the JSON value just as it came. The number 8 and the text "5" are
    // therefore compared as boost::json::value, and turning either into the other kind would fail.
    EXPECT_EQ(list.globalConfig->timeTrackingConfig->hoursPerDay, boost::json::value(8));
    EXPECT_EQ(list.globalConfig->timeTrackingConfig->daysPerWeek, boost::json::value("5"));
    EXPECT_EQ(list.globalConfig->userConfig->name, QStringLiteral("demo"));
    EXPECT_EQ(list.total, 1);
}

// Both sides are compared as text, since comparing Boost.JSON objects directly ignores the order
// of their keys.
TEST(BoardListRecords, WritesEveryKeyInOrder)
{
    // The sample has to list its keys in the order toJson writes them, with a value for every
    // field written. A field added to the writer needs its key here at the same place, or the
    // texts differ.
    const char *whole = R"({"views":[{"id":7,"name":"Team board","canEdit":true,"sprintSupportEnabled":true,)"
                        R"("filter":{"id":10,"name":"F","query":"project = TRL","owner":{"userName":"alex","displayName":"Alex","renderedLink":"l"},)"
                        R"("canEdit":false,"isOrderedByRank":true,"permissionEntries":[{"values":[{"type":"Project","name":"Trelliq"}]}]},)"
                        R"("boardAdmins":{"userKeys":[{"key":"k","displayName":"Alex"}]}}],)"
                        R"("globalConfig":{"parallelSprints":false,"daysInColumn":true,)"
                        R"("epicConfig":{"storyIssueTypeId":"1","storyIssueTypeName":"Story","epicIssueTypeId":"2","epicIssueTypeName":"Epic",)"
                        R"("epicLabelFieldId":"cf1","epicStatusFieldId":"cf2","epicStatusDoneValueId":10002,"epicColorFieldId":"cf3",)"
                        R"("epicLinkFieldId":"cf4","epicLinkFieldName":"Epic Link"},"sprintConfig":{"sprintFieldId":"cf5"},)"
                        R"("dateFormat":"dd/MMM/yy","userTimeZoneLabel":"UTC","numberGroupingSeparator":",","numberDecimalSeparator":".",)"
                        R"("timeTrackingConfig":{"hoursPerDay":8,"daysPerWeek":"5","timeFormat":"pretty",)"
                        R"("symbols":{"week":"w","day":"d","hour":"h","minute":"m"}},"dateTimePickerFormat":"dd/MMM/yy h:mm a",)"
                        R"("quickCreateDefaultIssueTypeId":"10001","userConfig":{"canCreateBoard":true,"canCreateIssue":true,)"
                        R"("hasProjectsAccessible":true,"hasFiltersAccessible":false,"canCreateProject":false,"name":"demo",)"
                        R"("displayName":"Demo","avatarUrl":"a","isGlobalAdmin":false},"isSampleDataAvailable":false,"kanPlanLabEnabled":true},)"
                        R"("total":1})";
    EXPECT_EQ(text(ListOfBoardsResponse::fromJson(json(whole)).toJson()), text(json(whole).as_object()));

    // Absent fields are written as null; a view's board type is not written; no symbols, no key.
    EXPECT_EQ(text(ListOfBoardsResponse::fromJson(json(R"({"views":[{}]})")).toJson()),
              R"({"views":[{"id":null,"name":null,"canEdit":null,"sprintSupportEnabled":null,"filter":null,"boardAdmins":null}],)"
              R"("globalConfig":null,"total":null})");
    // An unset permissionEntries is written as null, so the difference between unset and empty
    // survives writing. The values list inside an entry has no unset state and is written as [],
    // as the last check shows.
    EXPECT_EQ(text(board_list::Filter::fromJson(json("{}")).toJson()),
              R"({"id":null,"name":null,"query":null,"owner":null,"canEdit":null,"isOrderedByRank":null,"permissionEntries":null})");
    // Only symbols is left out when unset; its neighbours hoursPerDay and daysPerWeek still appear
    // as null.
    EXPECT_EQ(text(board_list::TimeTrackingConfig::fromJson(json(R"({"timeFormat":"pretty"})")).toJson()),
              R"({"hoursPerDay":null,"daysPerWeek":null,"timeFormat":"pretty"})");
    EXPECT_EQ(text(board_list::PermissionEntries::fromJson(json("{}")).toJson()), R"({"values":[]})");
}

} // namespace
