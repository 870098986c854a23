// The agile board records (configuration, columns, quick filters, sprints) and the older board
// REST's whole-board and backlog data: edge lists, kind errors and round trips.
#include "model_test_support.h"

#include "model/boards/all_board_data_response.h"
#include "model/boards/backlog_data_response.h"
#include "model/boards/board_configuration.h"
#include "model/boards/board_quick_filters_response.h"
#include "model/boards/sprints_response.h"
#include "model/read_error.h"

#include <gtest/gtest.h>

using namespace model;

namespace {

// Builds the smallest issue the copy tests need. The key's text serves as the id too, so issues
// made from different keys differ in both. The result is held by a shared pointer, so lists that
// are copied share the issue itself.
IssuePtr issueWithKey(const char *key)
{
    auto issue = std::make_shared<Issue>();
    issue->key = QString::fromUtf8(key);
    issue->id = QString::fromUtf8(key);
    return issue;
}

// The board's own id is a number, while the location, filter and status ids are text even when
// they hold only digits. The sample keeps that mix, because the reader refuses the other kind.
TEST(BoardConfiguration, ReadsColumnsLocationAndRanking)
{
    const auto configuration = BoardConfiguration::fromJson(json(R"({"id":7,"name":"TRL board","self":"s",
        "location":{"id":"10000","key":"TRL","name":"Trelliq","self":"p","type":"project"},
        "filter":{"id":"10000","self":"f"},"estimation":{"type":"field","field":{"fieldId":"cf","displayName":"SP"}},
        "ranking":{"rankCustomFieldId":10019},
        "columnConfig":{"constraintType":"issueCount","columns":[
            {"name":"To Do","statuses":[{"id":"1"},{"id":"2"}],"max":5,"min":1},{"name":"Empty"}]}})"));
    EXPECT_EQ(configuration.id, OptInt(7));
    EXPECT_EQ(configuration.location->key, OptString(QStringLiteral("TRL")));
    EXPECT_EQ(configuration.location->id, OptString(QStringLiteral("10000")));
    // The accessor reaches into the nested ranking part, so callers need not check whether that
    // part is there.
    EXPECT_EQ(configuration.rankCustomFieldId(), OptInt(10019));
    // The checks below index into the columns, so a wrong count has to end the test here.
    ASSERT_EQ(configuration.columnConfig.columns.size(), 2);
    const BoardColumn &todo = configuration.columnConfig.columns.at(0);
    EXPECT_EQ(todo.statuses.size(), 2);
    EXPECT_EQ(todo.max, OptInt(5));
    EXPECT_EQ(todo.min, OptInt(1));
    // These three are not part of the answer. A column just read accepts no drop, and its issues
    // and transitions are unset, not empty; copyWith fills them in later.
    EXPECT_FALSE(todo.canAcceptDrop);
    EXPECT_FALSE(todo.issues);
    EXPECT_FALSE(todo.transitions);
    // A column without statuses reads as one with none.
    EXPECT_TRUE(configuration.columnConfig.columns.at(1).statuses.isEmpty());
}

// Only columnConfig is required. Every row but the first therefore includes it, so that the throw
// comes from the value named beside the row and not from a missing columnConfig.
TEST(BoardConfiguration, UnreadableAnswers)
{
    const char *cases[] = {
        R"({"id":1})",                                                              // no columnConfig
        R"({"columnConfig":{"columns":[]},"location":{"id":10000}})",               // numeric location id
        R"({"columnConfig":{"columns":[]},"ranking":{"rankCustomFieldId":"10019"}})", // text rank field
        R"({"columnConfig":{"columns":[]},"filter":{"id":5}})",                      // numeric filter id
        R"({"columnConfig":{"columns":[]},"estimation":{"field":{"fieldId":3}}})",   // numeric field id
        R"({"columnConfig":{"columns":[{"name":"A","max":"5"}]}})",                  // text limit
        R"({"columnConfig":{"columns":[],"constraintType":1}})",                     // numeric constraint
        R"({"id":"1","columnConfig":{"columns":[]}})",                               // text id
    };
    for (const char *answerText : cases)
        EXPECT_THROW(BoardConfiguration::fromJson(json(answerText)), ReadError) << answerText;
    // Null is milder than a wrong kind: null columns read as an empty list and a null location as
    // unset. With no ranking part, rankCustomFieldId() answers nullopt and does not throw.
    const auto nulls = BoardConfiguration::fromJson(json(R"({"columnConfig":{"columns":null},"location":null})"));
    EXPECT_TRUE(nulls.columnConfig.columns.isEmpty());
    EXPECT_FALSE(nulls.location);
    EXPECT_EQ(nulls.rankCustomFieldId(), std::nullopt);
}

// copyWith takes the drop flag, the issues and the transitions, in that order. An argument that is
// left out or nullopt keeps the present value.
TEST(BoardColumn, CopiesKeepWhatIsNotGivenAndOwnTheirLists)
{
    BoardColumn column = BoardColumn::fromJson(json(R"({"name":"Doing","statuses":[{"id":"3"}],"max":2})"));
    // A copy without arguments is not quite identical: lists that were unset in the column read
    // from JSON come out present and empty.
    const BoardColumn empty = column.copyWith();
    ASSERT_TRUE(empty.issues && empty.transitions);
    EXPECT_TRUE(empty.issues->isEmpty());
    Transitions transition;
    transition.id = 11;
    // Nullopt has to hold the place of the issues here so that the transitions can be given as the
    // third argument.
    const BoardColumn target = column.copyWith(true, std::nullopt, QList<Transitions>{transition});
    QList<IssuePtr> issues{issueWithKey("TRL-1")};
    const BoardColumn filled = target.copyWith(std::nullopt, issues);
    // The source list grows after the copy was made. The column must still hold one issue, which
    // shows that its list is its own.
    issues.append(issueWithKey("TRL-2"));
    EXPECT_EQ(filled.issues->size(), 1);
    EXPECT_TRUE(filled.canAcceptDrop);
    EXPECT_EQ(filled.transitions->size(), 1);
    EXPECT_EQ(filled.max, OptInt(2));
    // Switching the drop flag off must not clear the issues gathered so far.
    EXPECT_EQ(filled.copyWith(false).issues->size(), 1);
    // Columns are the same column whatever they hold or accept.
    EXPECT_EQ(filled, column);
    // Equality does look at the name and, in the next case, at the statuses. One added status is
    // enough to make two columns differ.
    BoardColumn renamed = column;
    renamed.name = QStringLiteral("Done");
    EXPECT_NE(renamed, column);
    BoardColumn otherStatus = column;
    otherStatus.statuses.append(Status::fromJson(json(R"({"id":"4"})")));
    EXPECT_NE(otherStatus, column);
}

// The filter's query is taken from "jql" when that holds a value, otherwise from "query". With
// both present, "a = 1" wins over "b = 2"; a null jql counts as absent and falls through to "b =
// 2". With neither, the query stays unset.
TEST(BoardQuickFilters, QueryComesFromJqlElseQuery)
{
    struct Case
    {
        const char *item;
        OptString query;
    };
    const Case cases[] = {
        {R"({"id":1,"query":"type = Bug"})", QStringLiteral("type = Bug")},
        {R"({"id":1,"jql":"a = 1","query":"b = 2"})", QStringLiteral("a = 1")},
        {R"({"id":1,"jql":null,"query":"b = 2"})", QStringLiteral("b = 2")},
        {R"({"id":1})", std::nullopt},
    };
    for (const Case &c : cases)
        EXPECT_EQ(BoardQuickFilter::fromJson(json(c.item)).query, c.query) << c.item;
    const BoardQuickFilter read = BoardQuickFilter::fromJson(json(R"({"id":3,"name":"Mine","position":2})"));
    EXPECT_FALSE(read.isSelected);
    const BoardQuickFilter selected = read.copyWith(true);
    EXPECT_TRUE(selected.isSelected);
    EXPECT_EQ(selected.name, read.name);
    // Selection is part of a quick filter's equality, so a selected copy differs from its source.
    // Sprints behave otherwise: there a selected copy still equals the original.
    EXPECT_NE(selected, read);
}

// The filters may stand in "values" or under currentViewConfig.quickFilters, and both end in the
// same quickFilters list.
TEST(BoardQuickFilters, ReadsBothFormsOfAnswer)
{
    struct Case
    {
        const char *answer;
        QList<qint64> ids;
    };
    // When both forms are present, "values" wins and the other is not merged in, so the third row
    // gives 1 and not 1 and 5. A currentViewConfig without quickFilters is still a readable answer
    // with no filters.
    const Case cases[] = {
        {R"({"values":[{"id":1},{"id":2}],"isLast":true,"maxResults":50,"startAt":0,"total":2})", {1, 2}},
        {R"({"currentViewConfig":{"quickFilters":[{"id":5,"query":"x = 1"}]}})", {5}},
        {R"({"values":[{"id":1}],"currentViewConfig":{"quickFilters":[{"id":5}]}})", {1}},
        {R"({"currentViewConfig":{}})", {}},
    };
    for (const Case &c : cases) {
        QList<qint64> ids;
        // The loop runs over a data member of a temporary, which keeps the whole response alive
        // until the loop ends. Putting an accessor that returns a reference in its place could
        // lose that.
        for (const BoardQuickFilter &filter : BoardQuickFiltersResponse::fromJson(json(c.answer)).quickFilters)
            ids.append(*filter.id);
        EXPECT_EQ(ids, c.ids) << c.answer;
    }
    // An answer with neither form is an error, unlike one whose list is empty. Paging fields are
    // checked too: isLast as text makes the answer unreadable although the list itself is fine.
    for (const char *bad : {R"({})", R"({"values":[],"isLast":"yes"})", R"({"values":[{"id":"1"}]})",
                            R"({"currentViewConfig":{"quickFilters":[{"name":3}]}})"})
        EXPECT_THROW(BoardQuickFiltersResponse::fromJson(json(bad)), ReadError) << bad;
}

// A sprint's dates stay the text they came as, with no conversion to a date type. Its issues and
// their total are not part of the page and start unset.
TEST(Sprints, PagesCopiesAndEquality)
{
    const auto page = SprintsResponse::fromJson(json(R"({"maxResults":50,"values":[
        {"id":37,"state":"active","name":"S1","startDate":"2026-03-02T09:00:00.000Z","originBoardId":1,"goal":"g"}]})"));
    ASSERT_EQ(page.values.size(), 1);
    const Sprint &sprint = page.values.at(0);
    EXPECT_EQ(sprint.startDate, OptString(QStringLiteral("2026-03-02T09:00:00.000Z")));
    EXPECT_FALSE(sprint.issues);
    EXPECT_FALSE(sprint.totalIssueCount);
    // A page without "values" reads as an empty one, where the quick filters' reader would throw
    // for {}.
    EXPECT_TRUE(SprintsResponse::fromJson(json(R"({"total":0})")).values.isEmpty());
    EXPECT_THROW(SprintsResponse::fromJson(json(R"({"values":[{"id":37,"originBoardId":"1"}]})")), ReadError);

    // As with columns, any copy turns unset issues into an empty list, even when only the
    // selection was given.
    const Sprint selected = sprint.copyWith(true);
    EXPECT_TRUE(selected.isSelected);
    ASSERT_TRUE(selected.issues);
    EXPECT_TRUE(selected.issues->isEmpty());
    // The total is given separately and not counted from the list: one issue is held here while
    // the total is 12. Later copies must carry both along unchanged.
    const Sprint filled = selected.copyWith(std::nullopt, QList<IssuePtr>{issueWithKey("TRL-1")}, 12);
    EXPECT_EQ(filled.totalIssueCount, OptInt(12));
    EXPECT_TRUE(filled.isSelected);
    EXPECT_EQ(filled.copyWith(false).issues->size(), 1);
    EXPECT_EQ(filled.copyWith(false).totalIssueCount, OptInt(12));
    // Sprints are the same sprint by id alone.
    EXPECT_EQ(filled, sprint);
    // Only the id changes, which is enough to make the sprints differ, just as filled equals
    // sprint above despite its other selection, issues and total.
    Sprint other = sprint;
    other.id = 38;
    EXPECT_NE(other, sprint);
}

// One answer that fills each part of the board data, down to the nested lists. The issues are
// reached through issues(), which spares callers the two optional levels of issuesData.
TEST(AllBoardData, ReadsEveryPart)
{
    const auto data = AllBoardDataResponse::fromJson(json(R"({"rapidViewId":1,
        "columnsData":{"rapidViewId":1,"columns":[{"id":1,"name":"To Do","statusIds":["1"],"statisticsFieldValue":2}]},
        "swimlanesData":{"swimlaneStrategy":"none","customSwimlanesData":{"swimlanes":[{"id":3,"epic":"E","issueIds":[1,2]}]}},
        "issuesData":{"issues":[{"id":10,"key":"TRL-1","color":"#fff","flagged":true,"extraFields":[{"id":"x","html":"<b>1</b>"}]},
                                {"id":11,"key":"TRL-2","epic":"E-1","epicId":"5","parentKey":"P-1","epicField":{"text":"Epic"}}],
                      "projects":[{"id":10000}],"canRelease":true},
        "orderData":{"rankable":true,"rankCustomFieldId":10019,"canRankProject":[{"projectId":1,"projectKey":"TRL","canRank":true}]},
        "sprintsData":{"canManageSprints":false},"etagData":{"etag":"e","issueCount":2},"epicData":{"epicsCount":0},
        "emptyFilterBoard":false,"cardColorStrategy":"issuetype"})"));
    ASSERT_EQ(data.issues().size(), 2);
    EXPECT_EQ(data.issues().at(0).color, OptString(QStringLiteral("#fff")));
    EXPECT_EQ(data.issues().at(0).flagged, OptBool(true));
    EXPECT_EQ(data.issues().at(0).extraFields->at(0).html, OptString(QStringLiteral("<b>1</b>")));
    EXPECT_EQ(data.issuesData->projects->size(), 1);
    // A whole number is taken where a decimal is read.
    EXPECT_EQ(data.columnsData->columns->at(0).statisticsFieldValue, std::optional<double>(2.0));
    // The extra parentheses keep the macro from splitting its arguments at the comma inside the
    // braces.
    EXPECT_EQ(data.swimlanesData->customSwimlanesData->swimlanes->at(0).issueIds, (QList<qint64>{1, 2}));
    // The field canRankPerProject is filled from the JSON key "canRankProject"; the two names
    // differ.
    EXPECT_EQ(data.orderData->canRankPerProject->at(0).projectKey, OptString(QStringLiteral("TRL")));
    EXPECT_EQ(data.cardColorStrategy, OptString(QStringLiteral("issuetype")));
}

// Inside a column or swimlane, missing statusIds or issueIds read as empty lists. The larger lists
// (columns, issues, projects, the rank entries) stay unset instead, so a caller can tell "not
// sent" from "none".
TEST(AllBoardData, AbsentPartsAndLists)
{
    const auto data = AllBoardDataResponse::fromJson(json(R"({"columnsData":{"columns":[{"id":1}]},
        "swimlanesData":{"customSwimlanesData":{"swimlanes":[{"id":1}]}},"issuesData":{},"orderData":{}})"));
    EXPECT_TRUE(data.columnsData->columns->at(0).statusIds.isEmpty());
    EXPECT_TRUE(data.swimlanesData->customSwimlanesData->swimlanes->at(0).issueIds.isEmpty());
    EXPECT_FALSE(data.issuesData->issues);
    EXPECT_FALSE(data.issuesData->projects);
    EXPECT_FALSE(data.orderData->canRankPerProject);
    // issues() hides that difference: here issuesData is present but its issues are unset, and the
    // accessor still answers an empty list.
    EXPECT_TRUE(data.issues().isEmpty());
    EXPECT_FALSE(AllBoardDataResponse::fromJson(json(R"({})")).issuesData);
    EXPECT_FALSE(AllBoardDataResponse::fromJson(json(R"({"columnsData":{}})")).columnsData->columns);
}

// Each row has one value of the wrong kind in a different part. Kinds are strict in both
// directions: statusIds must hold text and refuses 1, while issueIds must hold numbers and refuses
// "1". A decimal such as 1.5 is refused where a whole number is read, although a whole number is
// accepted for a decimal field.
TEST(AllBoardData, KindErrorsMakeTheWholeAnswerUnreadable)
{
    const char *cases[] = {
        R"({"rapidViewId":"1"})",
        R"({"issuesData":{"issues":[{"id":1,"hidden":"no"}]}})",
        R"({"issuesData":{"issues":[{"id":"1"}]}})",
        R"({"issuesData":{"issues":[{"epic":3}]}})",
        R"({"issuesData":{"issues":[{"epicField":{"issueId":"3"}}]}})",
        R"({"issuesData":{"issues":[{"columnStatistic":{"statFieldValue":{"value":"3"}}}]}})",
        R"({"issuesData":{"issues":[{"timeInColumn":{"enteredStatus":1.5}}]}})",
        R"({"issuesData":{"projects":[{"id":"1"}]}})",
        R"({"columnsData":{"columns":[{"statusIds":[1]}]}})",
        R"({"columnsData":{"columns":[{"statisticsFieldValue":"2"}]}})",
        R"({"swimlanesData":{"customSwimlanesData":{"swimlanes":[{"issueIds":["1"]}]}}})",
        R"({"swimlanesData":{"customSwimlanesData":{"swimlanes":[{"epic":1}]}}})",
        R"({"orderData":{"canRankProject":[{"canRank":"yes"}]}})",
        R"({"sprintsData":{"canManageSprints":1}})",
        R"({"etagData":{"lastUpdated":"now"}})",
        R"({"epicData":{"epicsCount":"0"}})",
        R"({"emptyFilterBoard":"false"})",
        R"({"cardColorStrategy":1})",
    };
    for (const char *answerText : cases)
        EXPECT_THROW(AllBoardDataResponse::fromJson(json(answerText)), ReadError) << answerText;
}

TEST(AllBoardData, WritesInOrderAndLosesWhatIsNotWritten)
{
    // The sample holds only what the writer gives back, in its order. It therefore has no
    // top-level rapidViewId, no "flagged" and no canRankProject. Fields such as avatarUrl and the
    // swimlane's query appear as null because they are written even when unset.
    const char *original = R"({"columnsData":{"rapidViewId":1,"columns":[{"id":1,"name":"A","statusIds":["1"],"statisticsFieldValue":1.5}]},)"
                           R"("swimlanesData":{"rapidViewId":null,"swimlaneStrategy":"none","customSwimlanesData":{"swimlanes":[)"
                           R"({"id":2,"name":"L","query":null,"description":null,"issueIds":[3],"maxIssuesExceeded":false,"defaultSwimlane":true}]}},)"
                           R"("issuesData":{"rapidViewId":1,"issues":[{"id":10,"key":"TRL-1","hidden":false,"typeId":"1","summary":"S",)"
                           R"("priorityId":"3","done":false,"assignee":"a","assigneeName":"A","avatarUrl":null,"hasCustomUserAvatar":null,)"
                           R"("columnStatistic":{"statFieldId":"cf","statFieldValue":{"value":2.5,"text":"2.5"}},)"
                           R"("estimateStatisticRequired":false,"statusId":"1","typeUrl":"t","color":"#fff","priorityUrl":"p",)"
                           R"("timeInColumn":{"enteredStatus":5,"durationPreviously":0},"projectId":1,)"
                           R"("extraFields":[{"id":"x","label":"X","editable":false,"renderer":"r"}],)"
                           R"("epicField":{"id":"e","label":"Epic","editable":true,"renderer":"r","issueId":4,"summary":"s",)"
                           R"("epicKey":"E-1","epicColor":"c","color":"c2","text":"T","issueTypeId":"6","issueTypeIconUrl":"i","canRemoveEpic":true}}],)"
                           R"("projects":[{"id":1}],"canRelease":true,"hasBulkChangePermission":null,"issueArchivingEnabled":false},)"
                           R"("orderData":{"rapidViewId":1,"rankable":true,"rankCustomFieldId":10019},)"
                           R"("sprintsData":{"rapidViewId":1,"canManageSprints":true},)"
                           R"("etagData":{"rapidViewId":1,"issueCount":1,"lastUpdated":2,"quickFilters":"q","sprints":"s","etag":"e","emptyFilterBoard":false},)"
                           R"("epicData":{"epicsCount":3},"emptyFilterBoard":false,"cardColorStrategy":"issuetype"})";
    // Compared as the same serializer writes both (decimals in its own form).
    EXPECT_EQ(text(AllBoardDataResponse::fromJson(json(original)).toJson()), text(json(original).as_object()));
    // The top-level rapidViewId is read but not written. Parts that are unset get no key at all,
    // while the two plain fields are written as null. The board list's writer differs here: it
    // writes null for an unset globalConfig.
    EXPECT_EQ(text(AllBoardDataResponse::fromJson(json(R"({"rapidViewId":1})")).toJson()),
              R"({"emptyFilterBoard":null,"cardColorStrategy":null})");

    // Written and read again: an issue loses "flagged", extra fields their html and text, and the
    // rank list its entries (written under another key than the one read).
    const auto lossy = AllBoardDataResponse::fromJson(json(R"({"issuesData":{"issues":[{"id":1,"flagged":true,
        "extraFields":[{"id":"x","html":"h","text":"t"}]}]},"orderData":{"canRankProject":[{"projectId":1}]}})"));
    // toJson gives an object and fromJson takes a value, hence the wrapping before the second
    // read.
    const auto again = AllBoardDataResponse::fromJson(boost::json::value(lossy.toJson()));
    EXPECT_EQ(again.issues().at(0).flagged, std::nullopt);
    EXPECT_EQ(again.issues().at(0).extraFields->at(0).html, std::nullopt);
    EXPECT_EQ(again.issues().at(0).extraFields->at(0).text, std::nullopt);
    EXPECT_EQ(again.issues().at(0).extraFields->at(0).id, OptString(QStringLiteral("x")));
    // orderData itself survives the trip; only its list is unset afterwards.
    EXPECT_FALSE(again.orderData->canRankPerProject);
}

// The issues keep the order of the answer: TRL-3 stays ahead of TRL-1 although its id is higher,
// so sorting them while reading would lose the backlog's order. The "sprints" key in the sample
// does not disturb the reading.
TEST(BacklogData, ReadsOrderAndRankField)
{
    const auto backlog = BacklogDataResponse::fromJson(json(R"({"issues":[{"id":3,"key":"TRL-3"},{"id":1,"key":"TRL-1"}],
        "rankCustomFieldId":10019,"sprints":[{"id":1}]})"));
    ASSERT_TRUE(backlog.issues);
    EXPECT_EQ(backlog.issues->at(0).key, OptString(QStringLiteral("TRL-3")));
    EXPECT_EQ(backlog.rankCustomFieldId, OptInt(10019));
    // A missing issue list stays unset here and is not turned into an empty one.
    EXPECT_FALSE(BacklogDataResponse::fromJson(json("{}")).issues);
    EXPECT_THROW(BacklogDataResponse::fromJson(json(R"({"rankCustomFieldId":"10019"})")), ReadError);
    // One wrong flag in a single issue makes the whole backlog unreadable, as it does for the
    // board data.
    EXPECT_THROW(BacklogDataResponse::fromJson(json(R"({"issues":[{"done":"no"}]})")), ReadError);
}

} // namespace
