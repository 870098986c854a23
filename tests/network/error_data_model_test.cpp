#include "network/data_models/error_data_model.h"
#include "network/data_models/jira_error_data_model.h"

#include <boost/json.hpp>

#include <gtest/gtest.h>

namespace {

TEST(ErrorDataModel, ReadsStatusAndTheFirstMessage)
{
    struct Case
    {
        const char *body;
        int status;
        const char *message;
    };
    const Case cases[] = {
        {R"({"errorMessages":["first","second"],"errors":{}})", 500, "first"},
        {R"({"errorMessages":[],"errors":{"summary":"required"}})", 500, ""},
        {R"({"statusCode":400,"message":"bad"})", 400, "bad"},
        {R"({"errorMessages":null,"message":"fallback"})", 500, "fallback"},
        {R"({"errorMessages":["wins"],"message":"loses","statusCode":404})", 404, "wins"},
        {R"({})", 500, ""},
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
    const auto model = JiraErrorDataModel::fromJson(boost::json::parse(R"({"errorMessages":["a","b"]})"));
    EXPECT_EQ(model.errorMessages, (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
}

} // namespace
