/*
 * Checks the project, component, version and status calls against a fake site, on Cloud and on
 * Data Center. One table pins the method, target and body that each listed call sends; the other
 * tests follow the answers back through parsing, paging and failures. The site's project data sits
 * in tools, which tests change to set a scene and read to see what a call really altered. Replies
 * set with on take the place of the site's own for a path, so their order within a test matters.
 */
#include "support/rest/family_test_fixture.h"

#include "network/extensions/projects/projects_api_calls.h"
#include "network/extensions/projects/status_api_calls.h"

#include "support/await.h"
#include "support/fake_jira/project_tool_routes.h"

#include <boost/json.hpp>

#include <QNetworkAccessManager>
#include <QNetworkReply>

#include <functional>
#include <memory>

using testing_support::await;
using namespace model;

namespace {

// Holds the calls under test and the site's project data, which is installed anew for each test so
// that changes don't leak from one to the next.
class ProjectsApiCallsTest : public FamilySitesTest
{
protected:
    void SetUp() override
    {
        // The base has to go first, because the routes are installed on the site that the next
        // line dereferences.
        FamilySitesTest::SetUp();
        tools = fake_jira::ProjectToolRoutes::install(*site);
    }

    // Takes an optional so that a test can also build an issue without a key.
    static Issue issueWithKey(std::optional<QString> key)
    {
        Issue issue;
        issue.key = std::move(key);
        return issue;
    }

    ProjectsApiCalls projects{api};
    StatusApiCalls statuses{api};
    // Shared with the installed routes: a component created by a request shows up here, and a
    // number set here changes what the site answers.
    std::shared_ptr<fake_jira::ProjectTools> tools;
};

TEST_P(ProjectsApiCallsTest, EachCallSendsItsDeploymentsRequest)
{
    struct Case
    {
        const char *name;
        std::function<void(ProjectsApiCalls &, const QString &)> call;
        QByteArray method;
        // May hold {v}, which is filled in with the REST version of the deployment. A target with
        // a fixed 2 or 3 is expected as written on either site.
        QByteArray target;
        // Stays null for the GET and DELETE rows, which list no body.
        const char *body = nullptr;
    };
    // Sets the fields that an update has to carry over. The update row changes name and
    // description, yet its body must also repeat the project, lead and archived flag from here.
    // Its empty description is sent as an empty string, whereas creating a component with a blank
    // one leaves the field out.
    Component component;
    component.id = QStringLiteral("10100");
    component.project = QStringLiteral("TRL");
    JiraUser lead;
    lead.accountId = QStringLiteral("5b10ac8d82e05b22cc7d4ef5");
    component.lead = lead;
    component.archived = false;
    const QDate due(2026, 3, 9);
    const Case cases[] = {
        {"projects", [](auto &p, auto &) { await(p.getProjects()); }, "GET",
         "/rest/api/2/project?expand=description,lead,url,projectKeys"},
        {"project by key", [](auto &p, auto &) { await(p.getProjectUsingNewApiService("TR L/1")); }, "GET",
         "/rest/api/2/project/TR L/1"},
        {"project, callback style", [](auto &p, auto &) { await(p.getProject("TRL")); }, "GET", "/rest/api/2/project/TRL"},
        {"project types", [](auto &p, auto &) { await(p.getProjectsTypes()); }, "GET", "/rest/api/2/project/type"},
        {"projects by id", [](auto &p, auto &) { await(p.getListOfProjectsInCloudUsingIds({"10001", "10002"})); },
         "GET", "/rest/api/3/project/search?id=10001&id=10002"},
        {"projects by no id", [](auto &p, auto &) { await(p.getListOfProjectsInCloudUsingIds({})); }, "GET",
         "/rest/api/3/project/search"},
        {"issue types", [](auto &p, auto &) { await(p.getProjectIssueTypes("10000")); }, "GET",
         "/rest/api/2/issue/createmeta/10000/issuetypes?maxResults=1000"},
        {"quick create form", [](auto &p, auto &) { await(p.getProjectEditHtml()); }, "GET",
         "/secure/QuickCreateIssue!default.jspa?decorator=none"},
        {"priorities", [](auto &p, auto &) { await(p.getPriorities()); }, "GET", "/rest/api/{v}/priority"},
        {"assignable users", [](auto &p, auto &) { await(p.getAssignableUsersInProject("10000")); }, "GET",
         "/rest/api/{v}/user/assignable/search?project=10000"},
        {"components", [](auto &p, auto &) { await(p.getProjectComponents("TRL")); }, "GET",
         "/rest/api/{v}/project/TRL/components"},
        {"component counts", [](auto &p, auto &b) { await(p.getComponentRelatedIssueCounts(b, "10100")); }, "GET",
         "/rest/api/{v}/component/10100/relatedIssueCounts"},
        {"create component, blank description",
         [](auto &p, auto &b) { await(p.createComponent(b, "  \t ", "API", "TRL")); }, "POST", "/rest/api/{v}/component",
         R"({"name":"API","project":"TRL"})"},
        {"create component, trimmed description",
         [](auto &p, auto &b) { await(p.createComponent(b, " REST layer ", "API", "TRL")); }, "POST",
         "/rest/api/{v}/component", R"({"name":"API","project":"TRL","description":"REST layer"})"},
        {"update component",
         [component](auto &p, auto &) { await(p.updateComponentDetails(component, "", "Core")); }, "PUT",
         "/rest/api/{v}/component/10100",
         R"({"name":"Core","description":"","project":"TRL","leadAccountId":"5b10ac8d82e05b22cc7d4ef5","archived":false})"},
        {"delete component", [component](auto &p, auto &) { await(p.deleteComponent(component)); }, "DELETE",
         "/rest/api/{v}/component/10100"},
        {"versions", [](auto &p, auto &b) { await(p.getProjectVersions(b, "TRL")); }, "GET",
         "/rest/api/{v}/project/TRL/versions"},
        {"create version",
         [](auto &p, auto &b) {
             // The release date comes before the start date in the arguments: April 30 must land
             // in releaseDate and April 1 in startDate. The description is trimmed to Spring.
             await(p.createVersion(b, QString(" Spring "), "2.0", "10000", QDate(2026, 4, 30), QDate(2026, 4, 1)));
         },
         "POST", "/rest/api/{v}/version",
         R"({"projectId":"10000","name":"2.0","description":"Spring","startDate":"2026-04-01","releaseDate":"2026-04-30"})"},
        {"create version, nothing optional",
         [](auto &p, auto &b) { await(p.createVersion(b, QString("  "), "2.1", "10000", {}, {})); }, "POST",
         "/rest/api/{v}/version", R"({"projectId":"10000","name":"2.1"})"},
        {"update version",
         [](auto &p, auto &b) {
             // The fields run archived, description, name, release date, released. Unlike on
             // creation, the description keeps its outer spaces. Fields left empty are not sent,
             // which is why the next row expects an empty object.
             await(p.updateVersion(b, "10201", {false, QString(" notes "), QString("1.1.1"), QDate(2026, 5, 2), true}));
         },
         "PUT", "/rest/api/{v}/version/10201",
         R"({"name":"1.1.1","description":" notes ","releaseDate":"2026-05-02","released":true,"archived":false})"},
        {"update version, no change", [](auto &p, auto &b) { await(p.updateVersion(b, "10201", {})); }, "PUT",
         "/rest/api/{v}/version/10201", "{}"},
        {"delete version", [](auto &p, auto &b) { await(p.deleteVersion(b, "10201")); }, "DELETE",
         "/rest/api/{v}/version/10201"},
        {"bulk due date",
         [due](auto &p, auto &) {
             // An issue without a key is not skipped: it goes out as an empty string, so two
             // issues give two entries.
             await(p.bulkScheduleIssues(due, {issueWithKey(QString("TRL-1")), issueWithKey(std::nullopt)}));
         },
         "POST", "/rest/api/3/bulk/issues/fields",
         R"({"selectedIssueIdsOrKeys":["TRL-1",""],"sendBulkNotification":false,"selectedActions":["duedate"],
             "editedFieldsInput":{"datePickerFields":[{"fieldId":"duedate","date":{"formattedDate":"2026-03-09"}}]}})"},
    };
    // Data Center has no REST 3: the versioned resources are asked in version 2 there. The
    // project search and the bulk edit are Cloud's alone, and only Cloud screens ask them.
    expectEachCallSends(cases, [this](const Case &c) { c.call(projects, base(*site)); },
                        [](const Case &c, bool cloud) {
                            // The replacement works on a copy, so the table keeps its placeholder.
                            // On Data Center, /rest/api/{v}/priority becomes /rest/api/2/priority.
                            return ExpectedRequest{c.method, QByteArray(c.target).replace("{v}", cloud ? "3" : "2"), c.body};
                        });
    // A key stays one path segment, whatever it holds.
    QString captured;
    // The route matches one segment and hands back its decoded text. An unescaped slash would
    // split the key into two segments, and an unescaped question mark would start a query, so in
    // both cases captured would not hold the whole key.
    site->route("GET", QStringLiteral("/rest/api/2/project/{key}"),
                [&captured](const fake_jira::RecordedRequest &, const fake_jira::RouteParams &params) {
                    captured = params.value(QStringLiteral("key"));
                    return fake_jira::FakeResponse::json(R"({"id":"1","key":"X"})");
                });
    await(projects.getProjectUsingNewApiService("TR L/1?x"));
    EXPECT_EQ(captured, QStringLiteral("TR L/1?x"));
}

// Takes a component and then a version through create, change, list and delete. Each step works on
// what the one before left on the site, so the order can't be changed freely.
TEST_P(ProjectsApiCallsTest, ComponentsAndVersionsRoundTrip)
{
    const auto created = await(projects.createComponent(base(*site), "Payments", "Billing", "TRL"));
    ASSERT_TRUE(created && created->hasValue());
    EXPECT_EQ(created->value().name, QStringLiteral("Billing"));
    const auto listed = await(projects.getProjectComponents("TRL"));
    ASSERT_TRUE(listed && listed->hasValue());
    // Two components are there from the start and the new one makes three. The deletion below has
    // to bring the count back to two.
    ASSERT_EQ(listed->value().size(), 3);
    EXPECT_EQ(listed->value().first().lead->accountId, QStringLiteral("5b10ac8d82e05b22cc7d4ef5"));

    const auto changed = await(projects.updateComponentDetails(created->value(), "", "Invoices"));
    ASSERT_TRUE(changed && changed->hasValue());
    EXPECT_EQ(changed->value().name, QStringLiteral("Invoices"));
    // The empty description must replace Payments; leaving the field out of the request would keep
    // the old text.
    EXPECT_EQ(changed->value().description, QStringLiteral(""));
    // The site here holds no issues to count.
    on(*site, QStringLiteral("/rest/api/{v}/component/10100/relatedIssueCounts"), Reply{200, R"({"self":"c","issueCount":7})"});
    const auto counts = await(projects.getComponentRelatedIssueCounts(base(*site), "10100"));
    ASSERT_TRUE(counts && counts->hasValue());
    EXPECT_EQ(counts->value().issueCount, 7);
    EXPECT_TRUE(await(projects.deleteComponent(created->value()))->hasValue());
    // Looks at the site's own data, since a successful answer alone would not prove that the
    // component is gone.
    EXPECT_EQ(tools->components.size(), 2u);
    // Deleting the same component twice must surface the site's 404 as an error and not pass as
    // success.
    const auto again = await(projects.deleteComponent(created->value()));
    ASSERT_TRUE(again && again->isError());
    EXPECT_TRUE(again->error().message.contains(QStringLiteral("404"))) << again->error().message.toStdString();

    // No description and no start date are given, so the version is made from its name, project
    // and release date.
    const auto version = await(projects.createVersion(base(*site), std::nullopt, "3.0", "10000", QDate(2026, 9, 1), {}));
    ASSERT_TRUE(version && version->hasValue());
    EXPECT_EQ(version->value().releaseDate, QDate(2026, 9, 1));
    // Sets just the last field, released; the four before it stay empty and are left out of the
    // request.
    const auto released = await(projects.updateVersion(base(*site), version->value().id, {{}, {}, {}, {}, true}));
    ASSERT_TRUE(released && released->hasValue());
    EXPECT_EQ(released->value().released, true);
    const auto versions = await(projects.getProjectVersions(base(*site), "TRL"));
    ASSERT_TRUE(versions && versions->hasValue());
    ASSERT_EQ(versions->value().size(), 3);
    EXPECT_EQ(versions->value().first().startDate, QDate(2026, 1, 5));
    EXPECT_TRUE(await(projects.deleteVersion(base(*site), version->value().id))->hasValue());
    // The two versions the site began with remain after the new one is deleted.
    EXPECT_EQ(tools->versions.size(), 2u);
}

// The calls only Cloud screens make, on the Cloud site.
class ProjectsCloudCallsTest : public ProjectsApiCallsTest
{
};

TEST_P(ProjectsCloudCallsTest, CloudProjectSearchFetchesEveryPage)
{
    // At 50 a page, 121 projects need three requests, at offsets 0, 50 and 100, and the last one
    // brings 21. The odd item makes a lost final page visible in the count and in the last key.
    tools->searchProjects = 121;
    const auto all = await(projects.getListOfProjectsInCloud());
    ASSERT_TRUE(all && all->hasValue());
    ASSERT_EQ(all->value().size(), 121);
    EXPECT_EQ(all->value().last().key, QStringLiteral("TP121"));
    ASSERT_EQ(site->requests().size(), 3);
    EXPECT_EQ(target(site->requests().at(0)), "/rest/api/3/project/search?maxResults=50&orderBy=name&startAt=0");
    EXPECT_EQ(site->requests().at(2).queryValue(QStringLiteral("startAt")), QStringLiteral("100"));

    // From here on the search is refused, and the call must return the error with its status
    // instead of an empty list.
    on(*site, QStringLiteral("/rest/api/3/project/search"), Reply{403, R"({"errorMessages":["No access"]})"});
    const auto refused = await(projects.getListOfProjectsInCloud());
    ASSERT_TRUE(refused && refused->isError());
    EXPECT_TRUE(refused->error().message.contains(QStringLiteral("403"))) << refused->error().message.toStdString();
}

// These calls hand over their results in different ways: a plain list, an optional text, a raised
// failure or the raw response. Each has its own way to show that something went wrong.
TEST_P(ProjectsApiCallsTest, CallbackCallsReadTheirAnswers)
{
    on(*site, QStringLiteral("/rest/api/2/issue/createmeta/10000/issuetypes"),
       Reply{200, R"({"maxResults":1000,"startAt":0,"total":2,"isLast":true,"values":[
           {"self":"x","id":"10001","description":"A task","iconUrl":"i","name":"Task","subtask":false},
           {"self":"y","id":"10003","description":"A sub-task","iconUrl":"j","name":"Sub-task","subtask":true}]})"});
    const auto types = await(projects.getProjectIssueTypes("10000"));
    ASSERT_TRUE(types);
    ASSERT_EQ(types->size(), 2);
    EXPECT_EQ(types->at(1).subtask, true);
    // A server error comes back as an empty list, so a caller of this method can't tell it from a
    // project without issue types.
    on(*site, QStringLiteral("/rest/api/2/issue/createmeta/10000/issuetypes"), Reply{500, "{}"});
    EXPECT_EQ(await(projects.getProjectIssueTypes("10000"))->size(), 0);

    // A form without a project field, a field without editHtml and a body that is not JSON must
    // all give an empty result rather than a failure.
    struct Html
    {
        const char *body;
        std::optional<QString> expected;
    };
    const Html forms[] = {
        {R"({"fields":[{"id":"project","editHtml":"<select id=\"project\"></select>"}]})",
         QStringLiteral("<select id=\"project\"></select>")},
        {R"({"fields":[]})", std::nullopt},
        {R"({"fields":[{"id":"project"}]})", std::nullopt},
        {R"(not json)", std::nullopt},
    };
    for (const auto &form : forms) {
        SCOPED_TRACE(form.body);
        on(*site, QStringLiteral("/secure/QuickCreateIssue!default.jspa"), Reply{200, form.body});
        // There are two layers of optional here: the outer one is empty when no answer came in
        // time, the inner one when the form had no usable field. The word timeout matches no
        // expected value, so a missing answer can't pass for an empty result.
        EXPECT_EQ(await(projects.getProjectEditHtml()).value_or(QStringLiteral("timeout")), form.expected);
    }

    on(*site, QStringLiteral("/rest/api/2/project"),
       Reply{200, R"([{"id":"10000","key":"TRL","name":"Trelliq","avatarUrls":{"48x48":"a"}}])"});
    const auto metaData = await(projects.getProjectsTypesMetaDataV9());
    ASSERT_TRUE(metaData);
    ASSERT_EQ(metaData->size(), 1);
    EXPECT_EQ(metaData->first().key, QStringLiteral("TRL"));
    on(*site, QStringLiteral("/rest/api/2/project"), Reply{400, R"({"errorMessages":["bad"]})"});
    // If nothing is raised, the text falls back to an empty string and the check for the prefix
    // fails.
    const QString raised = await(failureOf(projects.getProjectsTypesMetaDataV9())).value_or(QString());
    EXPECT_TRUE(raised.startsWith(QStringLiteral("Error "))) << raised.toStdString();

    // TRL is a key and not a numeric id. The whole list is rejected with a message naming the bad
    // entry, and the next check shows that no request went out, not even for the valid 10001.
    const QString rejected = await(failureOf(projects.getListOfProjectsInCloudUsingIds({"10001", "TRL"}))).value_or(QString());
    EXPECT_TRUE(rejected.contains(QStringLiteral("TRL"))) << rejected.toStdString();
    EXPECT_TRUE(site->requestsTo(QStringLiteral("/rest/api/3/project/search")).isEmpty());
    on(*site, QStringLiteral("/rest/api/2/project/GONE"), Reply{404, R"({"errorMessages":["No project"]})"});
    const auto missing = await(projects.getProject("GONE"));
    // The first test asks whether the callback ran, the second whether it was given a response. A
    // 404 still arrives as a response, with the status for the caller to read.
    ASSERT_TRUE(missing && *missing);
    EXPECT_EQ((*missing)->statusCode, 404);
}

// A persisted query is named by the hash at the end of the path, so the body carries the operation
// name and variables but no query text.
TEST_P(ProjectsCloudCallsTest, CalendarConfigurationUsesThePersistedQuery)
{
    on(*site, QStringLiteral("/gateway/api/graphql/pq/{hash}"),
       Reply{200, R"({"data":{"jira":{"jiraCalendar":{"startDateField":{"fieldId":"customfield_10015","name":"Start date"},
                     "endDateField":{"fieldId":"duedate","name":"Due date"}}}}})"});
    const auto dates = await(projects.getProjectStartEndDate("c0ffee-1", "TRL"));
    ASSERT_TRUE(dates && dates->hasValue());
    EXPECT_EQ(dates->value().startDateFieldId, QStringLiteral("customfield_10015"));
    EXPECT_EQ(dates->value().endDateFieldId, QStringLiteral("duedate"));
    const auto request = lastSiteRequest();
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.queryValue(QStringLiteral("operation")), QStringLiteral("ui_jiraCalendarQuery"));
    EXPECT_TRUE(request.path.endsWith(u"7879eefdc45aba56b78d8d929aa3dbf71206455f93a7add99d76a75facdd1c24"));
    // The header is one comma-separated list. It has 69 entries with ReleaseNotesOptions among
    // them twice, so removing duplicates would change the request and fail here.
    const QList<QByteArray> apis = request.header("X-ExperimentalApi").split(',');
    EXPECT_EQ(apis.size(), 69);
    EXPECT_EQ(apis.count("ReleaseNotesOptions"), 2);
    const auto body = bodyOf(request).as_object();
    EXPECT_EQ(body.at("operationName"), "ui_jiraCalendarQuery");
    EXPECT_FALSE(body.contains("query"));
    const auto &variables = body.at("variables").as_object();
    // The call's two arguments, the cloud id and the project key, end up together in this
    // variable.
    EXPECT_EQ(variables.at("scopeInput"), parse(R"({"projectKeys":{"cloudId":"c0ffee-1","keys":["TRL"]}})"));
    // The date and the page size are not passed in by the test; they are constants of the call, so
    // the result doesn't depend on the day it runs.
    EXPECT_EQ(variables.at("configurationInput").at("date"), "2025-08-23T00:00:00.000Z");
    EXPECT_EQ(variables.at("issuesPageSize"), 200);
    // The total catches a variable that was added or lost without being checked by name above.
    EXPECT_EQ(variables.size(), 17u);
}

TEST_P(ProjectsApiCallsTest, StatusCallsAskTheDeploymentsVersion)
{
    Project project;
    project.key = QStringLiteral("TRL");
    // The placeholder accepts either version, so the wrong one would be answered too. It is the
    // check of the request's path that tells them apart.
    on(*site, QStringLiteral("/rest/api/{version}/project/TRL/statuses"),
       Reply{200, R"([{"self":"s","id":"10001","name":"Task","subtask":false,
                       "statuses":[{"self":"t","name":"To Do","id":"10000"},{"self":"u","name":"Done","id":"10002"}]}])"});
    const QString version = onCloud() ? QStringLiteral("3") : QStringLiteral("2");
    const auto types = await(statuses.getProjectIssueTypesAndStatuses(project));
    ASSERT_TRUE(types && types->hasValue());
    ASSERT_EQ(types->value().size(), 1);
    EXPECT_EQ(types->value().first().statuses.size(), 2);
    EXPECT_EQ(lastSiteRequest().path, QStringLiteral("/rest/api/%1/project/TRL/statuses").arg(version));

    const auto categories = await(statuses.getStatusCategories());
    // The answer is a variant: the parsed JSON on success, or an ApiFailure. The type has to be
    // checked before std::get, which throws on the other alternative.
    ASSERT_TRUE(categories && std::holds_alternative<boost::json::value>(*categories));
    EXPECT_EQ(std::get<boost::json::value>(*categories).as_array().size(), 4u);
    EXPECT_EQ(lastSiteRequest().path, QStringLiteral("/rest/api/%1/statuscategory").arg(version));

    // Replaces the site's own answer, so it has to come after the successful read above.
    on(*site, QStringLiteral("/rest/api/{version}/statuscategory"), Reply{400, R"({"errorMessages":["bad"]})"});
    const auto failed = await(statuses.getStatusCategories());
    ASSERT_TRUE(failed && std::holds_alternative<ApiFailure>(*failed));
    // The failure keeps the response, so a caller can still read the status.
    EXPECT_EQ(std::get<ApiFailure>(*failed).response->statusCode, 400);
}

// A Data Center site has no REST 3 at all: a path of it answers 404 there, however kind the
// routes would be, while Cloud answers.
TEST_P(ProjectsApiCallsTest, TheDataCenterSiteHasNoRest3)
{
    // The route would take any version. A 404 for version 3 on Data Center therefore comes from
    // the site itself and not from a missing route.
    on(*site, QStringLiteral("/rest/api/{version}/priority"), Reply{200, "[]"});
    const auto priorities = await(projects.getPriorities());
    ASSERT_TRUE(priorities && priorities->hasValue()) << "the call asks its deployment's version";

    // Asks without the API classes, because those choose the version that fits the deployment and
    // would not send version 3 to Data Center.
    QNetworkAccessManager http;
    // The reply is owned here and declared after the manager, so it is destroyed before it.
    std::unique_ptr<QNetworkReply> asked(http.get(QNetworkRequest(site->url(QStringLiteral("/rest/api/3/priority")))));
    // The get returns before the answer is in, and the status can't be read until the reply has
    // finished.
    ASSERT_TRUE(testing_support::waitUntil([&] { return asked->isFinished(); }));
    EXPECT_EQ(asked->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), onCloud() ? 200 : 404);
}

INSTANTIATE_TEST_SUITE_P(BothSites, ProjectsApiCallsTest, FamilySitesTest::bothSites(), FamilySitesTest::siteName);
// The derived suite runs its own tests and does not repeat those of its base, so the Cloud calls
// are tried on the Cloud site alone.
INSTANTIATE_TEST_SUITE_P(CloudSite, ProjectsCloudCallsTest, FamilySitesTest::cloudSite(), FamilySitesTest::siteName);

} // namespace
