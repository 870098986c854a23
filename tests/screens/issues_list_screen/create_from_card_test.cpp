/*
 * Runs a card's create actions and inspects the screen that ends up on top of the navigator. The
 * fixture starts each action as a task and keeps its result in a shared optional; the test reads
 * the form's arguments, closes the form and then waits for that optional to fill. The cases run
 * against both deployments.
 */
#include "issue_actions_fixture.h"

#include "support/await.h"

#include <boost/json.hpp>

using testing_support::waitUntil;

// A card's create entries open the create form on the card's project and
// type; only "create linked issue" hands it the card's key to link to.
namespace {

class CreateFromCardTest : public IssueActionsSite
{
protected:
    // Only the sub-task flag varies; key, project and type name are fixed, so the expected
    // arguments can be literals.
    static model::IssuePtr card(bool subTask)
    {
        boost::json::object issuetype{{"id", "10001"}, {"name", "Story"}, {"subtask", subTask}};
        boost::json::object fields{{"project", {{"id", "10000"}, {"key", "TRL"}}}, {"issuetype", std::move(issuetype)}};
        return model::Issue::fromJson(boost::json::object{{"id", "10005"}, {"key", "TRL-5"}, {"fields", std::move(fields)}});
    }
};

TEST_P(CreateFromCardTest, TheCreateEntriesOpenTheFormOnTheCardsProjectAndOnlyTheLinkedOneLinks)
{
    struct Case
    {
        const char *action;
        bool subTask;
        const char *type;
        bool links;
    };
    // A sub-task's own type is not carried over: the third case expects firstIssueType although
    // the card's type is Story.
    for (const Case &c : {Case{"createLinkedIssue", false, "Story", true}, Case{"createNewIssue", false, "Story", false},
                          Case{"createNewIssue", true, "firstIssueType", false}}) {
        SCOPED_TRACE(std::string(c.action) + (c.subTask ? " of a sub-task" : ""));
        const qsizetype before = navigator->depth();
        auto outcome = start(issue_card_actions::hanldeIssueAction(*services, {{QStringLiteral("result"), QLatin1String(c.action)}}, card(c.subTask)));
        ASSERT_TRUE(waitUntil([&] { return navigator->depth() == before + 1; }));
        EXPECT_EQ(topName(), issue_action_screens::create);
        const QVariantMap arguments = topArguments();
        // The project is passed by its key TRL, not its id 10000, and the type by its name, not
        // 10001.
        EXPECT_EQ(arguments.value(QStringLiteral("selectedProjectId")).toString(), QStringLiteral("TRL"));
        EXPECT_EQ(arguments.value(QStringLiteral("selectedIssueTypeId")).toString(), QLatin1String(c.type));
        EXPECT_EQ(arguments.contains(QStringLiteral("linkedIssueKey")), c.links);
        if (c.links)
            EXPECT_EQ(arguments.value(QStringLiteral("linkedIssueKey")).toString(), QStringLiteral("TRL-5"));
        // Closing the form lets the task finish and returns the stack to its starting depth for
        // the next case.
        navigator->pop();
        ASSERT_TRUE(waitUntil([&] { return outcome->has_value(); }));
        EXPECT_EQ((*outcome)->action, QLatin1String(c.action));
    }
}

TRELLIQ_BOTH_DEPLOYMENTS(CreateFromCardTest);

} // namespace
