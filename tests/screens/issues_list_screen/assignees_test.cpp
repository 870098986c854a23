/*
 * Follows the choice of an assignee from the list to the stored issue. GetAssignees events end in
 * AssigneesLoaded lists, which fetch waits for by their answer number; the sheet adapter on top
 * holds back typed text and closes the picker with the chosen user; and setIssueAssignee writes
 * the choice to the site. The tests run on both deployments, which differ in path, in search
 * parameters and in the field that names a user.
 */
#include "issue_actions_fixture.h"

#include "screens/issues_list_screen/bottom_sheets/assignees/assignee_sheet_adapter.h"
#include "support/await.h"
#include "support/fake_jira/seed_data.h"

#include <boost/json.hpp>

using testing_support::await;
using testing_support::waitUntil;

namespace {

class AssigneesTest : public IssueActionsSite
{
protected:
    QString assignablePath() const
    {
        return cloud() ? QStringLiteral("/rest/api/3/user/assignable/search")
                       : QStringLiteral("/rest/api/latest/user/assignable/search");
    }
    QList<fake_jira::RecordedRequest> assignableRequests() const { return jira->requestsTo(assignablePath()); }

    // Null unless a list is the current state. The pointer is good only until the next state, so
    // the tests finish with one list before they fetch another.
    const AssigneesLoaded *loaded() const { return std::get_if<AssigneesLoaded>(&assignees->state()); }

    /// Sends the event and waits for the list it ends in.
    const AssigneesLoaded *fetch(GetAssignees event)
    {
        // Each list that arrives has a higher answer number, so a list already shown cannot end
        // the wait. Before the first list the mark is 0.
        const quint64 before = loaded() ? loaded()->answer : 0;
        assignees->add(std::move(event));
        // ASSERT cannot be used in a function that returns a value. After a timeout the old list
        // or null is returned, and callers check the pointer for null.
        EXPECT_TRUE(waitUntil([&] { return loaded() && loaded()->answer > before; }));
        return loaded();
    }

    static QStringList names(const AssigneesLoaded &list)
    {
        QStringList shown;
        for (const model::JiraUser &user : list.users)
            shown << user.displayName.value_or(QString());
        return shown;
    }

    QStringList siteNames() const
    {
        // Taken in the order of the seed, which is also the order the lists are expected to have.
        QStringList all;
        for (const auto &user : jira->seed()->users)
            all << QString::fromStdString(std::string(user.at("displayName").as_string()));
        return all;
    }
};

TEST_P(AssigneesTest, UnassignedHeadsOnlyTheListWithoutText)
{
    const AssigneesLoaded *opened = fetch({QStringLiteral("TRL-1"), QStringLiteral("TRL"), std::nullopt});
    ASSERT_TRUE(opened);
    // One more entry than the site has users: the bloc adds "Unassigned" itself, and only when no
    // text was given.
    EXPECT_EQ(names(*opened), QStringList{QStringLiteral("Unassigned")} + siteNames());
    EXPECT_EQ(opened->users.first().name, QStringLiteral("-1"));

    const AssigneesLoaded *searched = fetch({QStringLiteral("TRL-1"), QStringLiteral("TRL"), QStringLiteral("alex")});
    ASSERT_TRUE(searched);
    const auto last = assignableRequests().last();
    if (cloud()) {
        // Cloud is asked by the issue alone: the typed text changes nothing.
        EXPECT_TRUE(last.queryValue(QStringLiteral("username")).isNull());
        EXPECT_EQ(names(*searched), siteNames());
    } else {
        EXPECT_EQ(last.queryValue(QStringLiteral("username")), QStringLiteral("alex"));
        EXPECT_EQ(last.queryValue(QStringLiteral("projectKeys")), QStringLiteral("TRL"));
        EXPECT_EQ(names(*searched), QStringList{QStringLiteral("Alex Rivera")});
    }
    EXPECT_EQ(last.queryValue(QStringLiteral("issueKey")), QStringLiteral("TRL-1"));
}

TEST_P(AssigneesTest, OnlyTheNewestAnswerShowsAndAFailureKeepsThatIssuesList)
{
    ASSERT_TRUE(fetch({QStringLiteral("TRL-1"), QStringLiteral("TRL"), std::nullopt}));
    // Notes the issue of each list shown from here on, so that even a brief appearance of TRL-2
    // would be found afterwards.
    QStringList shownFor;
    QObject::connect(assignees.get(), &BlocBase::stateChanged, [&] {
        if (const AssigneesLoaded *list = loaded())
            shownFor << list->issueKey;
    });
    // The first request of two is answered last.
    auto hold = std::make_shared<fake_jira::AnswerHold>();
    // Only one answer is held. Waiting until it is caught makes sure it belongs to TRL-2 and that
    // the request for TRL-3 passes freely.
    jira->addFault("GET", assignablePath(), fake_jira::Fault::normal().heldBy(hold).times(1));
    assignees->add(GetAssignees{QStringLiteral("TRL-2"), QStringLiteral("TRL"), std::nullopt});
    ASSERT_TRUE(waitUntil([&] { return hold->heldCount() == 1; }));
    const AssigneesLoaded *newest = fetch({QStringLiteral("TRL-3"), QStringLiteral("TRL"), std::nullopt});
    ASSERT_TRUE(newest);
    EXPECT_EQ(newest->issueKey, QStringLiteral("TRL-3"));
    hold->release();
    // The late answer is on its way before this request leaves.
    ASSERT_TRUE(fetch({QStringLiteral("TRL-3"), QStringLiteral("TRL"), std::nullopt}));
    EXPECT_EQ(loaded()->issueKey, QStringLiteral("TRL-3"));
    EXPECT_FALSE(shownFor.contains(QStringLiteral("TRL-2"))) << shownFor.join(u',').toStdString();

    // Down: the issue's own last list, without "Unassigned"; another issue has none.
    jira->addFault("GET", assignablePath(), fake_jira::Fault::answer(fake_jira::FakeResponse::jiraError(500, QStringLiteral("down"))));
    // A failure still ends in a list with a new answer number, or fetch would time out here.
    const AssigneesLoaded *failed = fetch({QStringLiteral("TRL-3"), QStringLiteral("TRL"), std::nullopt});
    ASSERT_TRUE(failed);
    EXPECT_EQ(names(*failed), siteNames());
    // The fault has no limit, so this request fails too, and with no earlier list for TRL-4 there
    // is nothing to fall back on.
    const AssigneesLoaded *unknown = fetch({QStringLiteral("TRL-4"), QStringLiteral("TRL"), std::nullopt});
    ASSERT_TRUE(unknown);
    EXPECT_TRUE(unknown->users.isEmpty());
}

TEST_P(AssigneesTest, ThePickerAsksOnceTheTypingSettles)
{
    AssigneeSheetAdapter picker(*services);
    // Both keys are set before start, which asks for the list of that issue at once.
    picker.setProperty("issueKey", QStringLiteral("TRL-1"));
    picker.setProperty("projectKey", QStringLiteral("TRL"));
    picker.start();
    ASSERT_TRUE(waitUntil([&] { return picker.kind() == u"AssigneesLoaded"; }));
    const qsizetype opened = assignableRequests().size();
    picker.searchChanged(QStringLiteral("a"));
    picker.searchChanged(QStringLiteral("al"));
    // Each change starts the wait of 500 ms anew, so three changes lead to one request, for the
    // last text without its outer spaces.
    picker.searchChanged(QStringLiteral(" alex "));
    clock.advanceMs(499);
    EXPECT_EQ(assignableRequests().size(), opened);
    clock.advanceMs(1);
    ASSERT_TRUE(waitUntil([&] { return assignableRequests().size() == opened + 1; }));
    if (!cloud()) {
        EXPECT_EQ(assignableRequests().last().queryValue(QStringLiteral("username")), QStringLiteral("alex"));
    }
    // Cleared, the full list with "Unassigned" comes back.
    picker.searchChanged(QString());
    // Clearing the text waits just as long as typing does.
    clock.advanceMs(500);
    // The request is recorded before its answer is shown, so both are waited for: until then the
    // users of the search before are still listed.
    ASSERT_TRUE(waitUntil([&] {
        const QVariantList users = picker.data().value(QStringLiteral("users")).toList();
        return assignableRequests().size() == opened + 2 && !users.isEmpty()
               && users.first().toMap().value(QStringLiteral("displayName")).toString() == u"Unassigned";
    }));
    const QVariantMap unassigned = picker.data().value(QStringLiteral("users")).toList().first().toMap();
    EXPECT_EQ(unassigned.value(QStringLiteral("subtitle")).toString(), QString()) << "Jira's \"-1\" is not shown";
    // value(1) gives an empty variant when there is no second row, so the check fails instead of
    // reading past the end.
    const QVariantMap someone = picker.data().value(QStringLiteral("users")).toList().value(1).toMap();
    EXPECT_FALSE(someone.value(QStringLiteral("subtitle")).toString().isEmpty()) << "a person keeps their name or address";

    // A tap closes the picker with that user.
    const auto chosen = start(issue_card_actions::assigneeBottomSheet(*navigator, QStringLiteral("TRL-1"), QStringLiteral("TRL")));
    ASSERT_EQ(topName(), issue_action_screens::assigneePicker);
    // Row 0 is "Unassigned" in the list this adapter holds. Choosing it closes the sheet opened
    // above, although the test made the adapter itself.
    picker.choose(0);
    // There are two layers: the outer one is filled when the sheet has closed, the inner one holds
    // the user chosen.
    ASSERT_TRUE(waitUntil([&] { return chosen->has_value(); }));
    ASSERT_TRUE(chosen->value());
    EXPECT_EQ(chosen->value()->displayName, QStringLiteral("Unassigned"));
}

TEST_P(AssigneesTest, UnassignedLeavesTheIssueWithoutAssignee)
{
    UsersApiCalls users(*api);
    // The empty user stands for nobody and goes out as an explicit null.
    const auto sent = await(users.setIssueAssignee(model::JiraUser::empty(), QStringLiteral("TRL-1")));
    ASSERT_TRUE(sent && sent->hasValue());
    const auto body = bodyOf(jira->requests().last());
    // at throws when the field is missing, so this passes only if the field is in the body and
    // null, not if it was left out.
    EXPECT_TRUE(body.at(cloud() ? "accountId" : "name").is_null());
    const auto &assignee = jira->seed()->issue(QStringLiteral("TRL-1"))->at("fields").at("assignee");
    EXPECT_TRUE(assignee.is_null());
}

TRELLIQ_BOTH_DEPLOYMENTS(AssigneesTest);

} // namespace
