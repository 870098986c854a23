// The releases tab's version record and the components tab's issue counts.
#include "model_test_support.h"

#include "model/boards/reports_response.h"
#include "model/component_issue_counts.h"
#include "model/read_error.h"
#include "model/version_model.h"
#include "support/scoped_env.h"

#include <gtest/gtest.h>

#include <ctime>

using namespace model;

namespace {

TEST(VersionModel, ReadsEveryFieldAndDefaultsWhatIsAbsent)
{
    const VersionModel full = VersionModel::fromJson(json(R"({"self":"s","id":"10200","name":"1.0",
        "released":true,"archived":false,"description":"First","startDate":"2026-01-05",
        "releaseDate":"2026-02-01T10:00:00.000+0200","releasedIssues":3,"unresolvedIssues":1,"totalIssues":4,
        "overdue":true})"));
    EXPECT_EQ(full.id, QStringLiteral("10200"));
    EXPECT_EQ(full.name, QStringLiteral("1.0"));
    EXPECT_TRUE(full.released);
    EXPECT_FALSE(full.archived);
    EXPECT_EQ(full.description, OptString(QStringLiteral("First")));
    EXPECT_EQ(full.startDate, QDate(2026, 1, 5));
    EXPECT_EQ(full.releaseDate, QDate(2026, 2, 1));
    EXPECT_EQ(full.releasedIssues, OptInt(3));
    EXPECT_EQ(full.unresolvedIssues, OptInt(1));
    EXPECT_EQ(full.totalIssues, OptInt(4));

    // No id, no name, no flags: empty texts and false; an id of another kind in its text form.
    const VersionModel bare = VersionModel::fromJson(json(R"({"description":null,"releasedIssues":null})"));
    EXPECT_EQ(bare, VersionModel{});
    EXPECT_EQ(VersionModel::fromJson(json(R"({"id":10201})")).id, QStringLiteral("10201"));
}

TEST(VersionModel, DatesThatDoNotReadAreNone)
{
    for (const char *body : {R"({"startDate":""})", R"({"startDate":"soon"})", R"({"startDate":20240501})",
                             R"({"startDate":"2024-13-01"})", R"({"startDate":"2024-05-01 10:00"})",
                             R"({"startDate":"2024-05-01Tlater"})", R"({"startDate":"24-05-01"})"}) {
        SCOPED_TRACE(body);
        EXPECT_EQ(VersionModel::fromJson(json(body)).startDate, std::nullopt);
    }
}

TEST(VersionModel, WrongKindsFailTheRecord)
{
    for (const char *body : {R"({"name":1})", R"({"released":"true"})", R"({"archived":1})", R"({"description":[]})",
                             R"({"releasedIssues":1.5})", R"({"unresolvedIssues":"2"})", R"({"totalIssues":true})", "[]"}) {
        SCOPED_TRACE(body);
        EXPECT_THROW(VersionModel::fromJson(json(body)), ReadError);
    }
}

// A date is the day Jira sent, the same in a zone a day ahead of UTC and in one that
// moves its clocks that night.
TEST(VersionModel, ADayIsTheSameDayInEveryZone)
{
    for (const char *zone : {"Pacific/Kiritimati", "America/Sao_Paulo", "Europe/London", "Pacific/Pago_Pago"}) {
        SCOPED_TRACE(zone);
        testing_support::ScopedEnv tz("TZ", zone);
        tzset();
        const VersionModel version =
            VersionModel::fromJson(json(R"({"id":"1","startDate":"2024-05-01","releaseDate":"2024-03-31"})"));
        EXPECT_EQ(version.startDate, QDate(2024, 5, 1));
        EXPECT_EQ(version.releaseDate, QDate(2024, 3, 31));
        EXPECT_NE(text(version.toJson()).find(R"("startDate":"2024-05-01","releaseDate":"2024-03-31")"), std::string::npos)
            << text(version.toJson());
    }
    tzset();
}

TEST(VersionModel, WritesTheTenKeysInOrder)
{
    const VersionModel version = VersionModel::fromJson(json(R"({"totalIssues":2,"releaseDate":"2024-05-01T00:00:00Z",
        "name":"2.0","id":7,"archived":true})"));
    EXPECT_EQ(text(version.toJson()),
              R"({"id":"7","name":"2.0","released":false,"archived":true,"description":null,"startDate":null,)"
              R"("releaseDate":"2024-05-01","releasedIssues":null,"unresolvedIssues":null,"totalIssues":2})");
    EXPECT_EQ(VersionModel::fromJson(version.toJson()), version);
}

TEST(ComponentIssueCounts, ReadsNumbersAndDecimalTexts)
{
    struct Case
    {
        const char *body;
        OptInt count;
    };
    const Case cases[] = {
        {R"({"issueCount":17})", 17},     {R"({"issueCount":"17"})", 17},  {R"({"issueCount":"x"})", std::nullopt},
        {R"({"issueCount":"1.5"})", std::nullopt}, {R"({"issueCount":1.5})", std::nullopt},
        {R"({"issueCount":true})", std::nullopt},  {R"({"issueCount":null})", std::nullopt},
        {R"({"self":"s"})", std::nullopt},
    };
    for (const Case &one : cases) {
        SCOPED_TRACE(one.body);
        EXPECT_EQ(ComponentIssueCounts::fromJson(json(one.body)).issueCount, one.count);
    }
}

TEST(ReportsResponse, ReadsTheReportsInOrderAndFailsOnWrongKinds)
{
    const ReportsResponse response = ReportsResponse::fromJson(json(R"({"reports":[
        {"key":"burndown","name":"Burndown chart","description":"d","imageUri":"i.svg","urlName":"burndownChart",
         "isApplicable":true,"group":"sprint"},
        {"name":"Velocity","isApplicable":false,"inapplicableReason":"No sprints","inapplicableDescription":"Start one"},
        {}]})"));
    ASSERT_EQ(response.reports.size(), 3);
    EXPECT_EQ(response.reports[0].urlName, OptString(QStringLiteral("burndownChart")));
    EXPECT_EQ(response.reports[0].isApplicable, OptBool(true));
    EXPECT_EQ(response.reports[1].inapplicableReason, OptString(QStringLiteral("No sprints")));
    EXPECT_EQ(response.reports[1].isApplicable, OptBool(false));
    EXPECT_EQ(response.reports[2], Report{});
    EXPECT_TRUE(ReportsResponse::fromJson(json("{}")).reports.isEmpty());
    for (const char *body : {R"({"reports":{}})", R"({"reports":[1]})", R"({"reports":[{"isApplicable":"yes"}]})",
                             R"({"reports":[{"name":7}]})"}) {
        SCOPED_TRACE(body);
        EXPECT_THROW(ReportsResponse::fromJson(json(body)), ReadError);
    }
}

} // namespace
