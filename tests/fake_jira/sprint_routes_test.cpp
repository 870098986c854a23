/*
 * Exercises the sprint endpoints of a fake Jira site through its HTTP client, once as Cloud and
 * once as Data Center. Tests write through the greenhopper and agile resources, then read the
 * result back by another route: the sprint list of board 1, the backlog or a JQL search. They lean
 * on seeded data in which sprint 37 is active and sprint 38 is a future sprint with issues. Each
 * test gets its own started site, so closing or deleting those sprints does not reach the next
 * test.
 */
#include "site_client.h"

#include "support/fake_jira/fake_jira.h"
#include "support/fake_jira/seed_data.h"

#include <QJsonArray>
#include <QJsonObject>

#include <gtest/gtest.h>

using fake_jira::FakeJira;

// The fake's sprint resources as each deployment answers them: the date form of each, Cloud's
// create without dates, Jira's refusals of a start, and where a deleted sprint's issues go.
namespace {

class SprintRoutesTest : public ::testing::TestWithParam<FakeJira::Deployment>
{
protected:
    // Static because it runs in the initializer of `site`, before the fixture is fully built.
    static FakeJira::Options optionsFor(FakeJira::Deployment deployment)
    {
        FakeJira::Options options;
        options.deployment = deployment;
        options.issues = 40;
        return options;
    }

    // Declared before `client`, which is built from it and must be destroyed first.
    FakeJira site{optionsFor(GetParam())};
    SiteClient client{site, site.basicAuthorization()};

    // A failed start is fatal here, so the test body is not run against a dead site.
    void SetUp() override { ASSERT_TRUE(site.start()); }

    bool cloud() const { return GetParam() == FakeJira::Deployment::Cloud; }
    // A date of the older board resource in this deployment's form, and in the other's.
    QByteArray ownForm() const { return cloud() ? "5/Mar/26 9:00 AM" : "2026-03-05 09:00"; }
    // Well formed, yet written the way the opposite deployment does it, so the site must answer
    // 400.
    QByteArray otherForm() const { return cloud() ? "2026-03-05 09:00" : "5/Mar/26 9:00 AM"; }

    // Fetches the board's list anew on each call, so it shows the state after the latest change.
    // An id that is not listed gives an empty object, which the delete test takes as proof that
    // the sprint is gone.
    QJsonObject sprint(int id)
    {
        for (const auto sprint : client.get(QStringLiteral("/rest/agile/1.0/board/1/sprint")).json().value(u"values").toArray())
            if (sprint.toObject().value(u"id").toInt() == id)
                return sprint.toObject();
        return {};
    }

    // Asks for up to 100 issues, more than the 40 seeded, so one page holds them. The order is the
    // site's own. The status is not checked, so callers that need matches assert that the list is
    // not empty.
    QStringList keysFor(const QString &jql)
    {
        QStringList keys;
        const auto answer = client.post(QStringLiteral("/rest/api/2/search"),
                                        QJsonDocument(QJsonObject{{"jql", jql}, {"maxResults", 100}}).toJson());
        for (const auto issue : answer.json().value(u"issues").toArray())
            keys << issue.toObject().value(u"key").toString();
        return keys;
    }

    // The default is the JSON literal null and goes in without quotes; other text is quoted, so
    // 2026-03-05 09:00 becomes "startDate":"2026-03-05 09:00".
    int createSprint(const QByteArray &start = "null")
    {
        const QByteArray date = start == "null" ? start : '"' + start + '"';
        const auto created = client.post(QStringLiteral("/rest/greenhopper/1.0/sprint/1"),
                                         R"({"name":"S9","goal":"G","startDate":)" + date + "}");
        // EXPECT rather than ASSERT, since a fatal assertion can only be used in a function
        // returning void.
        EXPECT_EQ(created.status, 200) << created.body.constData();
        return created.json().value(u"id").toInt();
    }
};

TEST_P(SprintRoutesTest, CreateKeepsDatesOnDataCenterOnlyAndChangesTakeTheSiteForm)
{
    const int id = createSprint(cloud() ? QByteArray("null") : ownForm());
    EXPECT_EQ(sprint(id).value(u"state").toString(), QStringLiteral("future"));
    // An absent or null date reads as an empty string, which is what Cloud must show here. Data
    // Center shows 9:00 as 09:00Z, with no shift of the hour.
    EXPECT_EQ(sprint(id).value(u"startDate").toString(), cloud() ? QString() : QStringLiteral("2026-03-05T09:00:00.000Z"));
    if (!cloud())
        EXPECT_EQ(client.post(QStringLiteral("/rest/greenhopper/1.0/sprint/1"),
                              R"({"name":"S9","startDate":")" + otherForm() + "\"}")
                      .status,
                  400);

    const QString path = QStringLiteral("/rest/greenhopper/1.0/sprint/%1").arg(id);
    EXPECT_EQ(client.put(path, R"({"name":"S9","startDate":")" + otherForm() + "\"}").status, 400);
    // Only tests Cloud, where the refused change must leave the date empty; on Data Center the
    // second half makes it true.
    EXPECT_TRUE(sprint(id).value(u"startDate").toString().isEmpty() || !cloud());
    const auto changed = client.put(path, R"({"name":"S10","goal":"New","startDate":")" + ownForm() + "\"}");
    EXPECT_EQ(changed.status, 200) << changed.body.constData();
    EXPECT_EQ(sprint(id).value(u"name").toString(), QStringLiteral("S10"));
    EXPECT_EQ(sprint(id).value(u"startDate").toString(), QStringLiteral("2026-03-05T09:00:00.000Z"));
}

TEST_P(SprintRoutesTest, StartRefusesWithoutDatesWhileAnotherRunsAndForAClosedSprint)
{
    // Posts a partial sprint, so the same helper also closes one when the body says so.
    const auto start = [this](int id, const QByteArray &body) {
        return client.post(QStringLiteral("/rest/agile/1.0/sprint/%1").arg(id), body);
    };
    const QByteArray dates = R"({"state":"active","startDate":"2026-03-05T09:00:00.000Z","endDate":"2026-03-19T09:00:00.000Z"})";
    // Sprint 37 is active at this point too, so this answer also pins the order of the checks:
    // missing dates are reported before the running sprint.
    const auto noDates = start(38, R"({"state":"active","name":"TRL Sprint 2"})");
    EXPECT_EQ(noDates.status, 400);
    EXPECT_EQ(noDates.firstError(), QStringLiteral("The sprint must have a start date and an end date."));
    const auto another = start(38, dates);
    EXPECT_EQ(another.status, 400);
    EXPECT_EQ(another.firstError(), QStringLiteral("Another sprint of the board is active."));
    EXPECT_EQ(sprint(38).value(u"state").toString(), QStringLiteral("future"));

    // Fatal because the steps below need sprint 37 closed; otherwise sprint 38 could not start.
    ASSERT_EQ(start(37, R"({"state":"closed"})").status, 200);
    const auto closed = start(37, dates);
    EXPECT_EQ(closed.firstError(), QStringLiteral("A closed sprint cannot be started."));

    // With the other sprint closed it starts, with the dates it was given, and its issues
    // are on the board's open sprints.
    const QStringList inSprint = keysFor(QStringLiteral("sprint = 38"));
    // Without this, the last comparison could pass with two empty lists.
    ASSERT_FALSE(inSprint.isEmpty());
    const auto started = start(38, dates);
    EXPECT_EQ(started.status, 200) << started.body.constData();
    EXPECT_EQ(sprint(38).value(u"state").toString(), QStringLiteral("active"));
    EXPECT_EQ(sprint(38).value(u"endDate").toString(), QStringLiteral("2026-03-19T09:00:00.000Z"));
    EXPECT_EQ(keysFor(QStringLiteral("sprint in openSprints()")), inSprint);
}

TEST_P(SprintRoutesTest, DeletedSprintsIssuesGoBackToTheBacklogAndSearchFindsASprintsIssues)
{
    // Taken before the deletion, since afterwards the sprint can no longer be asked for its
    // issues.
    const QStringList inSprint = keysFor(QStringLiteral("sprint = 38"));
    ASSERT_FALSE(inSprint.isEmpty());
    EXPECT_FALSE(keysFor(QStringLiteral("sprint = 37")).isEmpty());
    const auto missing = client.del(QStringLiteral("/rest/greenhopper/1.0/sprint/404"));
    EXPECT_EQ(missing.status, 404);
    EXPECT_EQ(missing.firstError(), QStringLiteral("The sprint does not exist"));

    EXPECT_EQ(client.del(QStringLiteral("/rest/greenhopper/1.0/sprint/38")).status, 204);
    EXPECT_TRUE(sprint(38).isEmpty());
    QStringList backlog;
    for (const auto issue : client.get(QStringLiteral("/rest/agile/1.0/board/1/backlog?maxResults=100")).json().value(u"issues").toArray())
        backlog << issue.toObject().value(u"key").toString();
    // Looks for each key instead of comparing lists, because the backlog may hold other issues as
    // well.
    for (const QString &key : inSprint)
        EXPECT_TRUE(backlog.contains(key)) << key.toStdString();
}

TEST_P(SprintRoutesTest, AnIssueMovedIntoANewSprintShowsThatSprint)
{
    const int id = createSprint();
    // value(0) gives an empty string for an empty list, so the next assertion reports it instead
    // of an out-of-range access.
    const QString key = keysFor(QStringLiteral("sprint = 38")).value(0);
    ASSERT_FALSE(key.isEmpty());
    const auto moved = client.put(QStringLiteral("/rest/greenhopper/1.0/sprint/rank"),
                                  QStringLiteral(R"({"idOrKeys":["%1"],"addToBacklog":false,"sprintId":%2})").arg(key).arg(id).toUtf8());
    EXPECT_EQ(moved.status, 200);
    EXPECT_EQ(keysFor(QStringLiteral("sprint = %1").arg(id)), QStringList{key});
    const QJsonArray field = client.get(QStringLiteral("/rest/api/2/issue/") + key).json()
                                 .value(u"fields").toObject().value(u"customfield_10020").toArray();
    // One entry means the move replaced sprint 38 in the field instead of adding to it; it also
    // guards at(0) below.
    ASSERT_EQ(field.size(), 1);
    EXPECT_EQ(field.at(0).toObject().value(u"name").toString(), QStringLiteral("S9"));
    EXPECT_EQ(field.at(0).toObject().value(u"state").toString(), QStringLiteral("future"));
}

INSTANTIATE_TEST_SUITE_P(BothDeployments, SprintRoutesTest,
                         ::testing::Values(FakeJira::Deployment::Cloud, FakeJira::Deployment::DataCenter),
                         [](const auto &info) {
                             // The text becomes part of the test's name, so it must be unique and
                             // made of letters, digits or underscores.
                             return std::string(info.param == FakeJira::Deployment::Cloud ? "Cloud" : "DataCenter");
                         });

} // namespace
