/*
 * Drives the quick transition picker against a fake Jira and checks what it shows, sends and hands
 * back for the issue TRL-1. The fixture's open() starts the flow, finds the picker in the top
 * route's arguments and waits for it to settle; a test then chooses a row or pops the route, and
 * waits for the result. Faults and workflow changes must be in place before the request they are
 * meant to affect. The tests are parameterised by deployment, with cloud() marking where the
 * expected behaviour differs.
 */
#include "issue_actions_fixture.h"

#include "app_util/common_functions.h"
#include "support/await.h"
#include "support/fake_jira/seed_data.h"

#include <boost/json.hpp>

using testing_support::waitUntil;

namespace {

class QuickTransitionTest : public IssueActionsSite
{
protected:
    // The status is set after the base set-up, so each test starts from 10000 and can tell by
    // storedStatus() whether a transition took effect.
    void SetUp() override
    {
        IssueActionsSite::SetUp();
        setStatus(QStringLiteral("TRL-1"), QStringLiteral("10000"));
    }

    // Both id and key are filled in; a test that needs the fallback to the key resets the id
    // itself.
    TransitionTarget target() const
    {
        TransitionTarget target;
        target.issueId = issueId();
        target.issueKey = QStringLiteral("TRL-1");
        return target;
    }
    // The seed keeps the id as a JSON string, while the target takes a number.
    qint64 issueId() const
    {
        return QString::fromStdString(std::string(jira->seed()->issue(QStringLiteral("TRL-1"))->at("id").as_string())).toLongLong();
    }

    /// Opens the picker and waits until it has settled on its list (or its failure).
    std::shared_ptr<std::optional<std::optional<QVariantMap>>> open(TransitionTarget target)
    {
        // The result has two layers: the outer optional stays empty while the flow is running, and
        // the inner one is empty when it ended without a status. So has_value() means finished,
        // and value() tells whether there is an answer.
        auto result = start(CommonFunctions::issueTransition(*transitions, std::move(target)));
        EXPECT_EQ(topName(), TransitionPicker::sheetName);
        picker = topArguments().value(QStringLiteral("picker")).value<TransitionPicker *>();
        EXPECT_TRUE(picker);
        // The result is asked first because an empty list closes the picker by itself, and then
        // its kind is no longer read. The null check matters because the expectation above doesn't
        // stop the function.
        EXPECT_TRUE(waitUntil([&] { return result->has_value() || (picker && picker->kind() != u"loading"); }));
        return result;
    }

    // The picker's names carry no-break spaces, so the wanted name is converted before comparing;
    // it is copied first because replace() changes the string in place. Gives -1 when no row
    // matches.
    int rowOf(const QString &name) const
    {
        const QVariantList rows = picker->rows();
        for (int i = 0; i < rows.size(); ++i) {
            if (rows.at(i).toMap().value(QStringLiteral("name")).toString() == QString(name).replace(u' ', QChar(0x00A0)))
                return i;
        }
        return -1;
    }

    // The list of transitions is fetched from the same path, so only the POSTs count as
    // transitions sent.
    QList<fake_jira::RecordedRequest> posts() const
    {
        QList<fake_jira::RecordedRequest> sent;
        for (const auto &request : jira->requestsTo(QStringLiteral("/rest/api/2/issue/TRL-1/transitions"))) {
            if (request.method == "POST")
                sent << request;
        }
        return sent;
    }

    // Only the POST is refused; the list still loads and a row can be chosen.
    void refuseTheTransition()
    {
        jira->addFault("POST", QStringLiteral("/rest/api/2/issue/TRL-1/transitions"),
                       fake_jira::Fault::answer(fake_jira::FakeResponse::jiraError(400, QStringLiteral("Resolution is required"))));
    }

    // Read from the fake site's own data, so it shows what the server holds and not what the
    // picker reports.
    QString storedStatus() const
    {
        return QString::fromStdString(std::string(
            jira->seed()->issue(QStringLiteral("TRL-1"))->at("fields").at("status").at("id").as_string()));
    }

    // Set anew by each open() and never deleted by the fixture.
    TransitionPicker *picker = nullptr;
};

TEST_P(QuickTransitionTest, ADirectTransitionClosesWithItsStatus)
{
    const auto result = open(target());
    ASSERT_EQ(picker->kind(), QStringLiteral("loaded"));
    const int row = rowOf(QStringLiteral("Start progress"));
    // Stops the test before a -1 could be passed on as a row.
    ASSERT_GE(row, 0);
    picker->choose(row);
    ASSERT_TRUE(waitUntil([&] { return result->has_value(); }));
    ASSERT_TRUE(result->value());
    const QVariantMap status = *result->value();
    EXPECT_EQ(status.value(QStringLiteral("result")).toInt(), 204);
    // This is the id of the status reached, 3, not that of the transition, 11, which is what the
    // request body carries.
    EXPECT_EQ(status.value(QStringLiteral("id")).toLongLong(), 3);
    EXPECT_EQ(storedStatus(), QStringLiteral("3"));
    EXPECT_EQ(bodyOf(posts().last()).at("transition").at("id"), "11");
    EXPECT_EQ(topName(), QStringLiteral("home")) << "the picker and the spinner are gone";
}

TEST_P(QuickTransitionTest, AMissingIdAsksByTheKey)
{
    TransitionTarget byKey = target();
    // A missing id must not turn into a 0 in the request path, hence the check on /issue/0/ below.
    byKey.issueId.reset();
    open(byKey);
    EXPECT_EQ(picker->kind(), QStringLiteral("loaded"));
    EXPECT_FALSE(jira->requestsTo(QStringLiteral("/rest/api/2/issue/TRL-1/transitions")).isEmpty());
    EXPECT_TRUE(jira->requestsTo(QStringLiteral("/rest/api/2/issue/0/transitions")).isEmpty());
    navigator->pop();
}

TEST_P(QuickTransitionTest, ARefusalWithoutScreenShowsTheErrorNotTheStatus)
{
    if (!cloud())
        GTEST_SKIP() << "Data Center always opens the screen after a refusal";
    refuseTheTransition();
    const auto result = open(target());
    picker->choose(rowOf(QStringLiteral("Start progress")));
    ASSERT_TRUE(waitUntil([&] { return result->has_value(); }));
    ASSERT_TRUE(result->value());
    // A refusal also ends with a value, so a caller has to look at the code in it: 400 here, 204
    // after success.
    EXPECT_EQ(result->value()->value(QStringLiteral("result")).toInt(), 400);
    EXPECT_EQ(toasts->text(), QStringLiteral("Resolution is required"));
    EXPECT_EQ(storedStatus(), QStringLiteral("10000"));
    EXPECT_EQ(topName(), QStringLiteral("home")) << "no transition screen";
    EXPECT_EQ(jira->requestsTo(QStringLiteral("/rest/api/2/issue/TRL-1/transitions")).last().queryValue(QStringLiteral("sortByOpsBarAndStatus")),
              QStringLiteral("true"));
}

TEST_P(QuickTransitionTest, ARefusalWithAScreenHandsBackTheScreensAnswer)
{
    // With this flag a refusal leads to the transition screen on Cloud as well, where the test
    // above gets only a toast.
    workflowTransition(QStringLiteral("11"))["hasScreen"] = true;
    if (!cloud()) {
        // A site without the add-on: the screen opens all the same.
        jira->addFault("GET", QStringLiteral("/rest/jsu/1/workflow/fieldsrequired/transition/{issue}/{transition}"),
                       fake_jira::Fault::answer(fake_jira::FakeResponse::jiraError(404, QStringLiteral("No JSU"))));
    }
    refuseTheTransition();
    const auto result = open(target());
    picker->choose(rowOf(QStringLiteral("Start progress")));
    ASSERT_TRUE(waitUntil([&] { return topName() == TransitionPicker::transitionScreen; }));
    // True when the screen follows a refusal; the test below, where the transition's fields open
    // it, expects false.
    EXPECT_TRUE(topArguments().value(QStringLiteral("isCommentRequired")).toBool());
    EXPECT_EQ(topArguments().value(QStringLiteral("transitionId")).toLongLong(), 11);
    if (!cloud()) {
        EXPECT_EQ(jira->requestsTo(QStringLiteral("/rest/jsu/1/workflow/fieldsrequired/transition/%1/11").arg(issueId())).size(), 1);
    }
    // The flow is still waiting for the screen's answer, which the test supplies by popping the
    // route with a map.
    EXPECT_FALSE(result->has_value());
    navigator->pop(QVariantMap{{QStringLiteral("result"), 204}});
    ASSERT_TRUE(waitUntil([&] { return result->has_value(); }));
    ASSERT_TRUE(result->value());
    EXPECT_EQ(result->value()->value(QStringLiteral("result")).toInt(), 204);
    // The popped map held nothing but the code, so the name was added on the way back.
    EXPECT_EQ(result->value()->value(QStringLiteral("name")).toString(), QStringLiteral("In Progress"));
}

TEST_P(QuickTransitionTest, ATransitionWithFieldsOpensItsScreenInstead)
{
    // One required field is enough to open the screen straight from the choice, before any POST.
    workflowTransition(QStringLiteral("11"))["fields"] = boost::json::parse(
        R"({"resolution":{"required":true,"schema":{"type":"resolution","system":"resolution"},"name":"Resolution",
            "key":"resolution","operations":["set"],"allowedValues":[{"id":"10000","name":"Done"}]}})");
    const auto result = open(target());
    picker->choose(rowOf(QStringLiteral("Start progress")));
    ASSERT_TRUE(waitUntil([&] { return topName() == TransitionPicker::transitionScreen; }));
    EXPECT_FALSE(topArguments().value(QStringLiteral("isCommentRequired")).toBool());
    EXPECT_EQ(topArguments().value(QStringLiteral("transitionName")).toString(), QStringLiteral("Start progress"));
    // Left without a value: the picker closes without a result, and nothing was sent.
    navigator->pop();
    ASSERT_TRUE(waitUntil([&] { return result->has_value(); }));
    EXPECT_FALSE(result->value());
    EXPECT_TRUE(posts().isEmpty());
    EXPECT_EQ(topName(), QStringLiteral("home"));
}

TEST_P(QuickTransitionTest, AnEmptyListClosesWithAToastAndAFailedOneSaysSo)
{
    // With nothing to choose the picker closes by itself, so open() returns through the finished
    // result.
    jira->seed()->workflow["transitions"] = boost::json::array();
    const auto empty = open(target());
    ASSERT_TRUE(waitUntil([&] { return empty->has_value(); }));
    EXPECT_FALSE(empty->value());
    EXPECT_EQ(toasts->text(), QStringLiteral("No transitions found."));
    EXPECT_EQ(topName(), QStringLiteral("home"));

    // The seed's list is still empty, so "failed" instead of the toast's early close shows that an
    // error is kept apart from an empty list.
    jira->addFault("GET", QStringLiteral("/rest/api/2/issue/{key}/transitions"),
                   fake_jira::Fault::answer(fake_jira::FakeResponse::jiraError(500, QStringLiteral("down"))));
    const auto failed = open(target());
    EXPECT_EQ(picker->kind(), QStringLiteral("failed"));
    EXPECT_FALSE(picker->message().isEmpty());
    EXPECT_EQ(topName(), TransitionPicker::sheetName) << "the picker stays open";
    // A failed picker doesn't close by itself; popping it ends the flow without a value.
    navigator->pop();
    ASSERT_TRUE(waitUntil([&] { return failed->has_value(); }));
    EXPECT_FALSE(failed->value());
}

TRELLIQ_BOTH_DEPLOYMENTS(QuickTransitionTest);

} // namespace
