#include "support/rest/family_test_fixture.h"

#include "model/issue.h"
#include "network/extensions/transitions/transitions_api_calls.h"

namespace {

using Q = QList<QPair<QString, QString>>;

const char *kTransitions = R"({"expand":"transitions","transitions":[
    {"id":"21","name":"In Progress","hasScreen":false,"isGlobal":false,"isInitial":false,"isConditional":false,
     "to":{"id":"3","name":"In Progress","statusCategory":{"id":4,"key":"indeterminate","name":"In Progress"}}},
    {"id":"31","name":"Done","hasScreen":true,"to":{"id":"10001","name":"Done"}}]})";

class TransitionsApiCallsTest : public FamilyTestFixture
{
protected:
    TransitionsApiCalls transitions{api};
};

TEST_F(TransitionsApiCallsTest, CallsUseVersionTwoOnBothDeployments)
{
    for (bool cloud : {true, false}) {
        SCOPED_TRACE(cloud ? "Cloud" : "Data Center");
        setCloud(cloud);
        answerAll({200, kTransitions});
        const auto list = run(transitions.getTransitionsIssueDestinations(10002)).value;
        ASSERT_TRUE(list && *list);
        ASSERT_EQ((*list)->size(), 2);
        EXPECT_EQ((*list)->at(1).name, QStringLiteral("Done"));
        expectSent({"GET", "/rest/api/2/issue/10002/transitions", Q{{"expand", "transitions.fields"}}});

        const std::pair<qint64, bool> screens[] = {{31, true}, {21, false}, {99, false}};
        for (const auto &[id, hasScreen] : screens) {
            const auto answer = run(transitions.transitionHasScreen("TRL-1", id)).value;
            ASSERT_TRUE(answer && *answer);
            EXPECT_EQ(**answer, hasScreen) << id;
        }
        expectSent({"GET", "/rest/api/2/issue/TRL-1/transitions", Q{{"sortByOpsBarAndStatus", "true"}}});

        answerAll({200, R"(["customfield_10010","summary"])"});
        const auto required = run(transitions.getJSURequiredFields(10002, 31)).value;
        ASSERT_TRUE(required && *required);
        EXPECT_EQ(boost::json::value(**required), parse(R"(["customfield_10010","summary"])"));
        expectSent({"GET", "/rest/jsu/1/workflow/fieldsrequired/transition/10002/31", {}});

        answerAll({204, "", ""});
        run(transitions.putTransitionsIssueDestinations("TRL-1", 31, "TransitionBloc"));
        // The step's id as the text Jira's REST names; a POST takes no expand.
        expectSent({"POST", "/rest/api/2/issue/TRL-1/transitions", {}, parse(R"({"transition":{"id":"31"}})")});
        const auto fields = parse(R"({"fields":{"resolution":{"name":"Fixed"}},"update":{"comment":[]}})");
        const auto performed =
            run(transitions.putTransitionsIssueDestinations("TRL-1", 31, "TransitionBloc", fields.as_object())).value;
        ASSERT_TRUE(performed && *performed);
        EXPECT_EQ(std::get<ApiResponse>(**performed).statusCode, 204);
        expectSent({"POST", "/rest/api/2/issue/TRL-1/transitions", {},
                    parse(R"({"transition":{"id":"31"},"fields":{"resolution":{"name":"Fixed"}},"update":{"comment":[]}})")});

        model::Issue issue;
        issue.key = QStringLiteral("TRL-2");
        const auto applied = run(transitions.applyTransition(issue, 21)).value;
        ASSERT_TRUE(applied && applied->hasValue());
        expectSent({"POST", "/rest/api/2/issue/TRL-2/transitions", {}, parse(R"({"transition":{"id":"21"}})")});
    }
}

TEST_F(TransitionsApiCallsTest, AnIdGivenAsTextMatchesTheNumber)
{
    answerAll({200, R"({"transitions":[{"id":31,"hasScreen":false},{"id":"31","hasScreen":true}]})"});
    const auto answer = run(transitions.transitionHasScreen("TRL-1", 31)).value;
    ASSERT_TRUE(answer && *answer);
    EXPECT_TRUE(**answer) << "the last entry of the id wins";
}

TEST_F(TransitionsApiCallsTest, FailuresAndOddAnswers)
{
    answerAll({204, "", ""});
    const auto noContent = run(transitions.getJSURequiredFields(1, 2)).value;
    ASSERT_TRUE(noContent && *noContent);
    EXPECT_TRUE((*noContent)->empty());

    answerAll({200, R"({"not":"a list"})"});
    EXPECT_TRUE(run(transitions.getJSURequiredFields(1, 2)).thrown);
    answerAll({200, R"({"transitions":"nonsense"})"});
    EXPECT_TRUE(run(transitions.getTransitionsIssueDestinations(1)).value.value_or(std::nullopt).value_or(QList<model::Transitions>{}).isEmpty());

    const Reply failures[] = {{400, R"({"errorMessages":["Transition 99 is not valid"],"errors":{}})"},
                              {500, "boom", "text/plain"},
                              {200, "<html>sign in</html>", "text/html"}};
    for (const auto &reply : failures) {
        answerAll(reply);
        const auto screen = run(transitions.transitionHasScreen("TRL-1", 99)).value;
        EXPECT_TRUE(!screen || !*screen || !**screen);
        if (reply.status != 200) {
            const auto applied = run(transitions.applyTransition(model::Issue{}, 99)).value;
            ASSERT_TRUE(applied && applied->isError());
            const auto performed = run(transitions.putTransitionsIssueDestinations("TRL-1", 99, "x")).value;
            ASSERT_TRUE(performed && *performed);
            EXPECT_TRUE(std::holds_alternative<ApiFailure>(**performed));
        }
    }
    site->addFault("*", QStringLiteral("/*"), fake_jira::Fault::drop());
    EXPECT_TRUE(run(transitions.getTransitionsIssueDestinations(1)).value.value_or(std::nullopt).value_or(QList<model::Transitions>{}).isEmpty());
    const auto dropped = run(transitions.applyTransition(model::Issue{}, 1)).value;
    ASSERT_TRUE(dropped && dropped->isError());
}

TEST_F(TransitionsApiCallsTest, KeysReachJiraAsTyped)
{
    answerAll({204, "", ""});
    for (const QString key : {"a&b=c", "K#1", "q?x", "a/b", "\"q\"", "it's", "b\\s", "two words", "Zoë"}) {
        run(transitions.putTransitionsIssueDestinations(key, 1, "x"));
        EXPECT_EQ(lastSiteRequest().path, QStringLiteral("/rest/api/2/issue/%1/transitions").arg(key));
        EXPECT_TRUE(lastSiteRequest().query.isEmpty()) << "a key adds no parameter";
    }
}

} // namespace
