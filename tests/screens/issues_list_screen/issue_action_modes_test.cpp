/*
 * Checks which events an issue action's outcome sends on, and the JQL built to find a reporter's
 * issues. applyIssueAction gets an outcome, an issue and a target made of callbacks;
 * RecordingTarget supplies callbacks that append to its lists, and the tests then look at what
 * arrived. A target with only the list callback stands for list mode, one with all three callbacks
 * for details mode.
 */
#include "screens/issues_list_screen/issue_card_actions.h"

#include <boost/json.hpp>

#include <gtest/gtest.h>

namespace {

using issue_card_actions::applyIssueAction;

// Records what each mode sends: the list's events by index, the details' events by index.
struct RecordingTarget
{
    QList<IssuesEvent> listEvents;
    QList<issue_details::IssueDetailsScreenEvent> detailsEvents;
    int closed = 0;

    // The empty second and third callbacks are what make this list mode. The lambda captures this,
    // so the recorder must outlive the target and stay in place.
    IssueActionTarget listMode()
    {
        return {[this](IssuesEvent event) { listEvents << std::move(event); }, {}, {}};
    }
    // The list callback is wired here too, because a delete in details mode is still reported to
    // the list.
    IssueActionTarget detailsMode()
    {
        return {[this](IssuesEvent event) { listEvents << std::move(event); },
                [this](issue_details::IssueDetailsScreenEvent event) { detailsEvents << std::move(event); },
                [this] { ++closed; }};
    }
};

struct ModeCase
{
    const char *action;
    /// The index in IssuesEvent of the list-mode event; -1 for none.
    int listEvent;
    /// The index in IssueDetailsScreenEvent of the details-mode event; -1 for none.
    int detailsEvent;
};

constexpr int kNone = -1;

class ActionModes : public testing::TestWithParam<ModeCase>
{
};

// Gives the position of T among V's alternatives by wrapping a default-made T, so one table can
// hold plain ints for events of two different variants. T must be default-constructible and
// convert to V.
template<typename V, typename T>
int indexOf()
{
    return int(V(T{}).index());
}

TEST_P(ActionModes, SendTheirFollowUpToTheirComponent)
{
    const ModeCase &c = GetParam();
    const model::IssuePtr issue = model::Issue::fromJson(boost::json::parse(R"({"id":"1","key":"TRL-1","fields":{}})"));
    IssueActionOutcome outcome;
    outcome.action = QString::fromLatin1(c.action);
    outcome.done = true;
    model::JiraUser mia;
    mia.name = QStringLiteral("mia");
    outcome.user = mia;

    RecordingTarget list;
    applyIssueAction(outcome, issue, list.listMode());
    if (c.listEvent == kNone) {
        EXPECT_TRUE(list.listEvents.isEmpty());
    } else {
        // An assert, not an expect: reading at(0) from an empty list would be out of range.
        ASSERT_EQ(list.listEvents.size(), 1);
        EXPECT_EQ(int(list.listEvents.at(0).index()), c.listEvent);
    }
    EXPECT_TRUE(list.detailsEvents.isEmpty());

    RecordingTarget details;
    applyIssueAction(outcome, issue, details.detailsMode());
    if (c.detailsEvent == kNone) {
        EXPECT_TRUE(details.detailsEvents.isEmpty());
    } else {
        ASSERT_EQ(details.detailsEvents.size(), 1);
        EXPECT_EQ(int(details.detailsEvents.at(0).index()), c.detailsEvent);
    }

    // Nothing reported, nothing sent.
    outcome.done = false;
    // One recorder serves both modes, since nothing may arrive from either.
    RecordingTarget idle;
    applyIssueAction(outcome, issue, idle.detailsMode());
    applyIssueAction(outcome, issue, idle.listMode());
    EXPECT_TRUE(idle.listEvents.isEmpty() && idle.detailsEvents.isEmpty());
}

using L = IssuesEvent;
using D = issue_details::IssueDetailsScreenEvent;

// The modes can differ for one action: attach sends EditIssue to the list but UpdateAttachment to
// the details, and logwork sends the list nothing. The action doubles as the test's name, so it
// must be unique and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Table, ActionModes,
    testing::Values(ModeCase{"edit", indexOf<L, EditIssue>(), indexOf<D, issue_details::LoadDetails>()},
                    ModeCase{"attach", indexOf<L, EditIssue>(), indexOf<D, issue_details::UpdateAttachment>()},
                    ModeCase{"assign", indexOf<L, UpdateAssignee>(), indexOf<D, issue_details::UpdateAssignee>()},
                    ModeCase{"logwork", kNone, indexOf<D, issue_details::UpdateLogwork>()},
                    ModeCase{"watchIssue", indexOf<L, WatchIssue>(), indexOf<D, issue_details::UpdateWatch>()},
                    ModeCase{"stopWatching", indexOf<L, WatchIssue>(), indexOf<D, issue_details::UpdateWatch>()},
                    ModeCase{"addWatchers", indexOf<L, EditIssue>(), indexOf<D, issue_details::UpdateWatchers>()},
                    ModeCase{"addVote", indexOf<L, VoteForAnIssue>(), indexOf<D, issue_details::VoteFieldRequest>()},
                    ModeCase{"removeVote", indexOf<L, VoteForAnIssue>(), indexOf<D, issue_details::VoteFieldRequest>()},
                    ModeCase{"linkIssue", kNone, indexOf<D, issue_details::LoadDetails>()},
                    ModeCase{"share", kNone, kNone}, ModeCase{"history", kNone, kNone},
                    ModeCase{"createFromCurrentIssue", kNone, kNone}),
    [](const testing::TestParamInfo<ModeCase> &info) { return std::string(info.param.action); });

TEST(DeleteAction, LeavesTheListInBothModesAndClosesTheDetails)
{
    const model::IssuePtr issue = model::Issue::fromJson(boost::json::parse(R"({"id":"1","key":"TRL-1","fields":{}})"));
    IssueActionOutcome confirmed;
    confirmed.action = QStringLiteral("deleteIssue");
    confirmed.done = true;
    RecordingTarget list;
    applyIssueAction(confirmed, issue, list.listMode());
    ASSERT_EQ(list.listEvents.size(), 1);
    EXPECT_EQ(std::get<DeleteIssue>(list.listEvents.at(0)).issue, issue);

    RecordingTarget details;
    applyIssueAction(confirmed, issue, details.detailsMode());
    // The delete goes to the list even though a details callback is present; the details get just
    // the one close call.
    ASSERT_EQ(details.listEvents.size(), 1);
    EXPECT_TRUE(std::holds_alternative<DeleteIssue>(details.listEvents.at(0)));
    EXPECT_TRUE(details.detailsEvents.isEmpty());
    EXPECT_EQ(details.closed, 1);
}

struct JqlCase
{
    const char *name;
    bool cloud;
    const char *reporter;
    const char *expected; // "" for none
};

class ReportedIssues : public testing::TestWithParam<JqlCase>
{
};

TEST_P(ReportedIssues, SelectTheReporterAsOneQuotedValue)
{
    const JqlCase &c = GetParam();
    const auto reporter = model::JiraUser::fromJson(boost::json::parse(c.reporter));
    const std::optional<QString> jql = issue_card_actions::reportedIssuesJql(reporter, c.cloud);
    // A missing query becomes an empty string here, which matches the rows that expect none.
    EXPECT_EQ(jql.value_or(QString()), QString::fromUtf8(c.expected));
}

// On cloud the id comes from the accountId parameter of self, percent-decoded: 5b10a%3A77 becomes
// 5b10a:77, while a username there gives no query. On Data Center the name is used even beside an
// accountId, a display name alone gives no query, and quotes and backslashes within the name come
// out escaped.
INSTANTIATE_TEST_SUITE_P(
    Table, ReportedIssues,
    testing::Values(
        JqlCase{"cloudSelf", true, R"({"self":"https://x.atlassian.net/rest/api/3/user?accountId=5b10a%3A77","name":"mia"})",
                R"(reporter = "5b10a:77")"},
        JqlCase{"cloudWithoutId", true, R"({"self":"https://x/rest/api/3/user?username=mia"})", ""},
        JqlCase{"dataCenterName", false, R"({"name":"mia","accountId":"x"})", R"(reporter = "mia")"},
        JqlCase{"dataCenterQuotes", false, R"({"name":"o'brien \"mo\" \\ x"})", R"(reporter = "o'brien \"mo\" \\ x")"},
        JqlCase{"dataCenterNoName", false, R"({"displayName":"Mia"})", ""}),
    [](const testing::TestParamInfo<JqlCase> &info) { return std::string(info.param.name); });

} // namespace
