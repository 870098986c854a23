/*
 * Checks which rows the action menu of an issue offers, in which order and with which titles, and
 * how transitions are turned into maps for display. The menu depends on three inputs: the issue's
 * JSON, the flags of the card it is opened from and the signed-in viewer. Small builders make
 * these inputs, and the resulting rows are reduced to their result keys, so a table can state a
 * whole menu as a list of strings. Search, the list menus and the transition rows follow in tests
 * of their own.
 */
#include "app_util/common_functions.h"
#include "app_util/issue_action.h"
#include "app_util/transition_picker.h"

#include "model/issue.h"
#include "model/transitions.h"

#include <boost/json.hpp>

#include <gtest/gtest.h>

namespace {

// Stands in for the translation: it ignores the key and returns the English fallback, so titles
// can be compared as plain English.
QString englishOf(const QString &, const QString &english)
{
    return english;
}

// The argument is spliced in as the "fields" object, so it must be a complete JSON object, "{}" at
// the least. The key TRL-7 is the one the title tests look for.
model::IssuePtr issueWith(const char *fieldsJson)
{
    return model::Issue::fromJson(boost::json::parse(std::string(R"({"id":"10001","key":"TRL-7","fields":)") + fieldsJson + "}"));
}

// A row without a result is written as "-" so that its place in the order is compared too.
QStringList resultsOf(const QList<IssueAction> &actions)
{
    QStringList keys;
    for (const IssueAction &action : actions)
        keys << (action.result.isEmpty() ? QStringLiteral("-") : action.result);
    return keys;
}

// The reporter differs from the demo viewer in both account id and login name, so voting is
// offered. It is not voted yet but watched, which gives the "addVote" and "stopWatching" rows.
const char *kOthersIssue = R"({"reporter":{"accountId":"acc-other","name":"other","displayName":"Demo User"},
    "votes":{"hasVoted":false},"watches":{"isWatching":true}})";

// Both the account id and the login name are set whatever the site type, so a test can show which
// of them is compared when cloud changes.
IssueActionViewer demoViewer(bool cloud, bool tempo = false)
{
    IssueActionViewer viewer;
    viewer.cloud = cloud;
    viewer.tempo = tempo;
    viewer.accountId = QStringLiteral("acc-demo");
    viewer.userName = QStringLiteral("demo");
    return viewer;
}

struct RowsCase
{
    const char *name;
    IssueActionFlags flags;
    // Belongs to the viewer, not to the card's flags, and is handed over separately for that
    // reason.
    bool tempo;
    QStringList expected;
};

class IssueActionRows : public testing::TestWithParam<RowsCase>
{
};

TEST_P(IssueActionRows, FollowTheFlagsInTheirOrder)
{
    const RowsCase &c = GetParam();
    const auto actions = CommonFunctions::issueActions(*issueWith(kOthersIssue), c.flags, demoViewer(true, c.tempo), englishOf);
    EXPECT_EQ(resultsOf(actions), c.expected);
}

// The two creation rows are independent: a linked issue needs a service desk project, and a
// subtask needs an issue that is not itself a subtask.
IssueActionFlags listCard(bool serviceDesk, bool subTask)
{
    IssueActionFlags flags;
    flags.showQrGenerate = true;
    flags.showCreateLinkedIssue = serviceDesk;
    flags.showCreateSubTask = !subTask;
    return flags;
}

// Flagged changes only the first row, from "addFlag" to "removeFlag".
IssueActionFlags boardCard(bool flagged)
{
    IssueActionFlags flags;
    flags.isBoardCard = true;
    flags.isFlagged = flagged;
    flags.showQrGenerate = true;
    flags.showCreateSubTask = true;
    return flags;
}

// The common end of the menus that do not come from a board card. Board cards spell out their own
// end, which lacks the voting and reported issues rows.
const QStringList kTail{"addWatchers", "addVote", "listReportedIssues", "linkIssue", "copyKey", "desktopView", "history",
                        "deleteIssue"};

// The order is part of the contract, since whole lists are compared. Tempo puts its two rows and
// one row without a result before "logwork" but leaves the plain work log rows in place. A board
// card starts with the flag and column rows and has no "stopWatching", although the issue is
// watched. With no flags set, the QR code and both creation rows for linked issues and subtasks
// are gone, but "createNewIssue" remains.
INSTANTIATE_TEST_SUITE_P(
    Table, IssueActionRows,
    testing::Values(
        RowsCase{"listCard", listCard(false, false), false,
                 QStringList{"edit", "assign", "attach", "share", "qrCode", "logwork", "logWorkHistory", "addRemoteLink",
                             "createSubtask", "createNewIssue", "stopWatching"} + kTail},
        RowsCase{"serviceDeskSubTask", listCard(true, true), false,
                 QStringList{"edit", "assign", "attach", "share", "qrCode", "logwork", "logWorkHistory", "addRemoteLink",
                             "createLinkedIssue", "createNewIssue", "stopWatching"} + kTail},
        RowsCase{"tempo", listCard(false, true), true,
                 QStringList{"edit", "assign", "attach", "share", "qrCode", "logTimeTempo", "planTimeTempo", "-", "logwork",
                             "logWorkHistory", "addRemoteLink", "createNewIssue", "stopWatching"} + kTail},
        RowsCase{"boardCard", boardCard(false), false,
                 QStringList{"addFlag", "topOfColumn", "bottomOfColumn", "edit", "assign", "attach", "share", "qrCode",
                             "logwork", "logWorkHistory", "addRemoteLink", "createSubtask", "createNewIssue", "addWatchers",
                             "linkIssue", "copyKey", "desktopView", "history", "deleteIssue"}},
        RowsCase{"flaggedBoardCard", boardCard(true), false,
                 QStringList{"removeFlag", "topOfColumn", "bottomOfColumn", "edit", "assign", "attach", "share", "qrCode",
                             "logwork", "logWorkHistory", "addRemoteLink", "createSubtask", "createNewIssue", "addWatchers",
                             "linkIssue", "copyKey", "desktopView", "history", "deleteIssue"}},
        RowsCase{"noFlags", IssueActionFlags{}, false,
                 QStringList{"edit", "assign", "attach", "share", "logwork", "logWorkHistory", "addRemoteLink",
                             "createNewIssue", "stopWatching"} + kTail}),
    [](const testing::TestParamInfo<RowsCase> &info) { return std::string(info.param.name); });

struct VoteCase
{
    const char *name;
    bool cloud;
    const char *fields;
    const char *expected; // the vote row's key, "" for none
};

class VoteRow : public testing::TestWithParam<VoteCase>
{
};

// The reporter is told from the signed-in user by id, never by the shown name.
TEST_P(VoteRow, ShowsUnlessTheSignedInUserReportedTheIssue)
{
    const VoteCase &c = GetParam();
    const QStringList keys =
        resultsOf(CommonFunctions::issueActions(*issueWith(c.fields), {}, demoViewer(c.cloud), englishOf));
    const bool hasAdd = keys.contains(QStringLiteral("addVote"));
    const bool hasRemove = keys.contains(QStringLiteral("removeVote"));
    // No vote row at all reads as "", so an own issue fails the test if either the add or the
    // remove row turns up.
    EXPECT_EQ(hasAdd ? "addVote" : hasRemove ? "removeVote" : "", std::string(c.expected));
}

// On cloud the reporter's account id can come from the query of the "self" link when no separate
// field has it. On Data Center the login name decides: "mia" with the viewer's own account id is
// still someone else. An issue without a reporter can be voted on, and an existing vote turns the
// row into its removal.
INSTANTIATE_TEST_SUITE_P(
    Table, VoteRow,
    testing::Values(
        VoteCase{"sameDisplayNameOtherAccount", true,
                 R"({"reporter":{"self":"https://x/rest/api/3/user?accountId=acc-x","displayName":"Demo User"}})", "addVote"},
        VoteCase{"ownAccountOnCloud", true,
                 R"({"reporter":{"self":"https://x/rest/api/3/user?accountId=acc-demo","displayName":"Someone"}})", ""},
        VoteCase{"ownNameOnDataCenter", false, R"({"reporter":{"name":"demo","displayName":"Someone"}})", ""},
        VoteCase{"otherNameOnDataCenter", false, R"({"reporter":{"name":"mia","accountId":"acc-demo"}})", "addVote"},
        VoteCase{"noReporter", true, R"({})", "addVote"},
        VoteCase{"voted", true, R"({"votes":{"hasVoted":true}})", "removeVote"}),
    [](const testing::TestParamInfo<VoteCase> &info) { return std::string(info.param.name); });

TEST(IssueActionTitles, ShareAndQrCarryTheKey)
{
    // The positions used below rest on the row order of a list card: edit, assign, attach, share,
    // then the QR code.
    const auto actions = CommonFunctions::issueActions(*issueWith("{}"), listCard(false, false), demoViewer(true), englishOf);
    EXPECT_EQ(actions.at(3).title, QStringLiteral("Share TRL-7"));
    // The fallback keeps its trailing blank before the separating one.
    EXPECT_EQ(actions.at(4).title, QStringLiteral("Share Qr Code For  TRL-7"));
    // Only the key "share" gets its English text and any other key gives "x", so the title proves
    // which key it was built from. Without flags the share row still has index 3, because the QR
    // row would come after it.
    const auto missingShare = CommonFunctions::issueActions(
        *issueWith("{}"), {}, demoViewer(true), [](const QString &key, const QString &english) {
            return key == u"share" ? english : QStringLiteral("x");
        });
    EXPECT_EQ(missingShare.at(3).title, QStringLiteral("Share TRL-7"));
}

TEST(IssueActionSearch, IgnoresCaseAndBlanks)
{
    const auto all = CommonFunctions::issueActions(*issueWith(kOthersIssue), listCard(false, false), demoViewer(true, true),
                                                   englishOf);
    // The viewer has Tempo, so its row "logTimeTempo" matches as well, while "planTimeTempo" and
    // the row without a result drop out.
    const QStringList lower = resultsOf(CommonFunctions::filterActions(all, QStringLiteral("log")));
    EXPECT_EQ(lower, (QStringList{"logTimeTempo", "logwork", "logWorkHistory"}));
    EXPECT_EQ(resultsOf(CommonFunctions::filterActions(all, QStringLiteral("  LOG "))), lower);
    EXPECT_TRUE(CommonFunctions::filterActions(all, QStringLiteral("zzz")).isEmpty());
    // A query of blanks only counts as no query and keeps each row, the one without a result
    // included.
    EXPECT_EQ(CommonFunctions::filterActions(all, QStringLiteral("   ")).size(), all.size());
}

TEST(ListMenus, BoardAndJqlEntries)
{
    EXPECT_EQ(resultsOf(CommonFunctions::boardMenuActions(englishOf)), (QStringList{"qrCode", "filter"}));
    EXPECT_EQ(resultsOf(CommonFunctions::issueListMenuActions(englishOf)), (QStringList{"copy", "share", "qrCode"}));
    EXPECT_EQ(CommonFunctions::issueListMenuActions(englishOf).at(0).title, QStringLiteral("Copy JQL"));
}

TEST(TransitionStatus, IsReadLikeAJiraStatus)
{
    const auto to = model::TransitionTo::fromJson(boost::json::parse(
        R"({"name":"In Progress","id":"3","iconUrl":"https://x/i.png","statusCategory":{"id":4,"key":"indeterminate","colorName":"yellow","name":"In Progress"}})"));
    const QVariantMap status = TransitionPicker::statusOf(to, QStringLiteral("https://site"));
    EXPECT_EQ(status.value(QStringLiteral("name")).toString(), QStringLiteral("In Progress"));
    // The id arrives as the string "3" and has to come out as a number.
    EXPECT_EQ(status.value(QStringLiteral("id")).toLongLong(), 3);
    EXPECT_EQ(status.value(QStringLiteral("iconUrl")).toString(), QStringLiteral("https://x/i.png"));
    const QVariantMap category = status.value(QStringLiteral("statusCategory")).toMap();
    // This link is not in the input: it is built from the site address and the category id, here
    // 4.
    EXPECT_EQ(category.value(QStringLiteral("self")).toString(), QStringLiteral("https://site/rest/api/2/statuscategory/4"));
    EXPECT_EQ(category.value(QStringLiteral("colorName")).toString(), QStringLiteral("yellow"));

    // Neither an unreadable id nor a missing category may fail: "x1" becomes 0, and the category
    // map is still filled, with id 0 in its link.
    const auto odd = model::TransitionTo::fromJson(boost::json::parse(R"({"name":"Odd","id":"x1"})"));
    const QVariantMap oddStatus = TransitionPicker::statusOf(odd, QStringLiteral("https://site"));
    EXPECT_EQ(oddStatus.value(QStringLiteral("id")).toLongLong(), 0);
    const QVariantMap none = oddStatus.value(QStringLiteral("statusCategory")).toMap();
    EXPECT_EQ(none.value(QStringLiteral("self")).toString(), QStringLiteral("https://site/rest/api/2/statuscategory/0"));
    // A null and an empty QString compare equal, so this holds whether the key is absent or empty.
    EXPECT_EQ(none.value(QStringLiteral("key")).toString(), QString());
}

TEST(TransitionRows, KeepWordsTogetherAndShowTheStatusInCapitals)
{
    const auto transitions = QList<model::Transitions>{model::Transitions::fromJson(boost::json::parse(
        R"({"id":"11","name":"Start progress","to":{"name":"In Progress","statusCategory":{"id":2}}})"))};
    const QVariantMap row = TransitionPicker::rowsOf(transitions).at(0).toMap();
    // The blank becomes a no-break space, which keeps a two-word name on one line.
    EXPECT_EQ(row.value(QStringLiteral("name")).toString(), QStringLiteral("Start\u00A0progress"));
    EXPECT_EQ(row.value(QStringLiteral("status")).toString(), QStringLiteral("IN\u00A0PROGRESS"));
    // The background is picked by the category id, 2 here, not by the status name.
    EXPECT_EQ(row.value(QStringLiteral("background")).toString(), QStringLiteral("ThirdStatusCategoryBackground"));
}

} // namespace
