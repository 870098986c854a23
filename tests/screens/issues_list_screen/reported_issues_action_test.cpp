/*
 * Starts the issue-card action with the "listReportedIssues" choice and checks what it leaves
 * behind: a list screen pushed with its arguments, or an error toast. Each test notes the
 * navigator's depth, starts the action on a card built from JSON, waits, then compares depth,
 * toast and arguments. Both tests run as parameterised cases, and cloud() decides which form of
 * the reporter query is expected.
 */
#include "issue_actions_fixture.h"

#include "screens/issues_list_screen/issue_list_screens.h"
#include "support/await.h"

#include <boost/json.hpp>

using testing_support::waitUntil;

// A card's "reported issues" entry opens the list of its reporter's issues under the
// reporter's name; a card whose reporter cannot be named says it failed and opens nothing.
namespace {

class ReportedIssuesActionTest : public IssueActionsSite
{
protected:
    static model::IssuePtr card(boost::json::value reporter)
    {
        boost::json::object fields{{"project", {{"id", "10000"}, {"key", "TRL"}}}};
        // A null reporter leaves the key out of "fields" altogether, rather than storing a JSON
        // null.
        if (!reporter.is_null())
            fields["reporter"] = std::move(reporter);
        return model::Issue::fromJson(boost::json::object{{"id", "10005"}, {"key", "TRL-5"}, {"fields", std::move(fields)}});
    }
    QVariantMap choice() const { return {{QStringLiteral("result"), QStringLiteral("listReportedIssues")}}; }
};

TEST_P(ReportedIssuesActionTest, TheEntryListsTheReportersIssuesUnderTheirName)
{
    const qsizetype before = navigator->depth();
    auto outcome = start(issue_card_actions::hanldeIssueAction(
        *services, choice(),
        card(boost::json::parse(R"({"self":"https://x/rest/api/2/user?accountId=5b10a%3A77","name":"mia","displayName":"Mia Reed"})"))));
    ASSERT_TRUE(waitUntil([&] { return navigator->depth() == before + 1; }));
    EXPECT_EQ(topName(), issue_list_screens::listScreenFor(*navigator));
    // The reporter JSON has no accountId member of its own, so the Cloud id comes from the query
    // of "self", percent-decoded: 5b10a%3A77 becomes 5b10a:77.
    EXPECT_EQ(topArguments().value(QStringLiteral("jql")).toString(),
              cloud() ? QStringLiteral(R"(reporter = "5b10a:77")") : QStringLiteral(R"(reporter = "mia")"));
    EXPECT_EQ(topArguments().value(QStringLiteral("title")).toString(), QStringLiteral("Mia Reed"));
    EXPECT_FALSE(toasts->isVisible());
}

TEST_P(ReportedIssuesActionTest, AReporterThatCannotBeNamedToastsTheFailure)
{
    const qsizetype before = navigator->depth();
    auto outcome = start(issue_card_actions::hanldeIssueAction(*services, choice(), card(nullptr)));
    // Depth would be unchanged before the action ran too, so the check means something only once
    // the outcome has arrived.
    ASSERT_TRUE(waitUntil([&] { return outcome->has_value(); }));
    EXPECT_EQ(navigator->depth(), before);
    EXPECT_TRUE(toasts->isVisible());
    EXPECT_EQ(toasts->text(), QStringLiteral("An error has occured"));
    EXPECT_EQ(toasts->kind(), Toasts::Kind::Error);
}

TRELLIQ_BOTH_DEPLOYMENTS(ReportedIssuesActionTest);

} // namespace
