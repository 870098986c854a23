#include "network/data_models/error_data_model.h"
#include "network/data_models/jira_error_data_model.h"

#include <boost/json.hpp>

#include <gtest/gtest.h>

namespace {

TEST(ErrorDataModel, ReadsStatusAndWhatTheBodySays)
{
    struct Case
    {
        const char *body;
        int status;
        const char *message;
    };
    // Bodies as Jira sends them: the list only, the field errors only, both, neither.
    const Case cases[] = {
        {R"({"errorMessages":["first","second"],"errors":{}})", 500, "first"},
        {R"({"errorMessages":["The dashboard gadget was not found."],"errors":{}})", 500,
         "The dashboard gadget was not found."},
        {R"({"errorMessages":[],"errors":{"summary":"You must specify a summary of the issue."}})", 500,
         "You must specify a summary of the issue."},
        {R"({"errors":{"projectKey":"A project with that project key already exists."}})", 500,
         "A project with that project key already exists."},
        {R"({"errorMessages":[],"errors":{"summary":"You must specify a summary of the issue.",)"
         R"("customfield_10032":"Option id '1' is not valid."}})",
         500, "You must specify a summary of the issue., Option id '1' is not valid."},
        {R"({"errorMessages":["Issue does not exist"],"errors":{"assignee":"User 'x' cannot be assigned."}})", 500,
         "Issue does not exist, User 'x' cannot be assigned."},
        {R"({"errorMessages":[],"errors":{}})", 500, ""},
        {R"({"errorMessages":[],"errors":{},"message":"fallback"})", 500, "fallback"},
        {R"({"statusCode":400,"message":"bad"})", 400, "bad"},
        {R"({"errorMessages":null,"message":"fallback"})", 500, "fallback"},
        {R"({"errorMessages":["wins"],"message":"loses","statusCode":404})", 404, "wins"},
        {R"({})", 500, ""},
        // Other resources' "errors" shapes are not field errors: left to their callers.
        {R"({"errors":[{"message":"Cannot query field"}]})", 500, ""},
        {R"({"errors":["Issue does not exist"],"message":"fallback"})", 500, "fallback"},
        {R"({"errorMessages":[],"errors":{"a":3,"b":"only text counts"}})", 500, "only text counts"},
    };
    for (const auto &c : cases) {
        const auto model = ErrorDataModel::fromJson(boost::json::parse(c.body));
        EXPECT_EQ(model.statusCode, c.status) << c.body;
        EXPECT_EQ(model.message, QString::fromUtf8(c.message)) << c.body;
    }
}

TEST(ErrorDataModel, WrongTypesAreErrorsNotGuesses)
{
    for (const char *body : {R"({"statusCode":"400"})", R"({"errorMessages":[1]})", R"({"message":3})", R"([1])"})
        EXPECT_THROW(ErrorDataModel::fromJson(boost::json::parse(body)), std::runtime_error) << body;
}

TEST(JiraErrorDataModel, KeepsOrder)
{
    const auto model = JiraErrorDataModel::fromJson(
        boost::json::parse(R"({"errorMessages":["a","b"],"errors":{"summary":"s","labels":"l"}})"));
    EXPECT_EQ(model.errorMessages, (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
    const QList<std::pair<QString, QString>> errors{{QStringLiteral("summary"), QStringLiteral("s")},
                                                    {QStringLiteral("labels"), QStringLiteral("l")}};
    EXPECT_EQ(model.errors, errors);
}

} // namespace
