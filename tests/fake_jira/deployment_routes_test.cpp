/*
 * Checks a hand-kept table of routes against two fake Jira sites, one per deployment, and against
 * API descriptions read from JSON files. The first test compares the table with the sites' own
 * route lists in both directions, without any network traffic. The second holds the table's Cloud
 * column to the loaded descriptions, for the REST 2, REST 3 and agile families alone. The last two
 * start sites and send real requests, so they show that the refusals reach a client as 404 and
 * that they follow a change of deployment. A new seeded route therefore needs a row here, and a
 * row with a true column has to match a route that the site still has.
 */
#include "support/await.h"
#include "support/fake_jira/deployment_paths.h"
#include "support/fake_jira/fake_jira.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>

#include <gtest/gtest.h>

#include <memory>

// Which deployment serves which of the fake's routes: Data Center answers REST 2, the agile,
// Greenhopper, service-desk and add-on routes, and no REST 3 and none of Cloud's internal,
// gateway and edge resources; Cloud answers REST 2 and 3 as Atlassian describes them, beside
// the agile routes and its own internal resources.
namespace {

using fake_jira::FakeJira;
using Deployment = FakeJira::Deployment;
// One row of the table. The rows are positional aggregates, so the order of the fields is part of
// the table's format: swapping the two bools would swap the meaning of every row without a compile
// error. The reason comes last and has a default, which lets most rows leave it out.
struct ServedRoute
{
    // Compared by content with the method of a route entry, so it has to be in upper case like
    // "GET".
    QByteArray method;
    // Compared as text with the site's pattern, names of placeholders included. That is why
    // "/rest/insight/1.0/object/{id}" and "/rest/insight/1.0/object/{key}" each have a row for
    // GET, although both take the same paths. It is read as Latin-1, so keep it to ASCII.
    const char *pattern;
    // The two flags state the combined result of serves(): the site has the route and the
    // deployment answers its path. A route that is registered but refused counts as false, just
    // like one that is not registered.
    bool cloud;
    bool dataCenter;
    /// Why Cloud serves a REST route that Atlassian's descriptions leave out.
    const char *undescribed = nullptr;
};

// Every route of the seeded sites. "{version}" stands for 2 and 3 on Cloud, for 2 alone on
// Data Center.
const ServedRoute servedRoutes[] = {
    {"GET", "/", true, true},
    {"GET", "/_edge/tenant_info", true, false},
    {"GET", "/avatar/{name}", true, true},
    {"GET", "/browse/{key}", true, true},
    {"POST", "/gateway/api/graphql", true, false},
    {"POST", "/gateway/api/graphql/pq/{hash}", true, false},
    {"GET", "/gateway/api/jsm/assets/workspace/{workspace}/v1/object/{id}", true, false},
    {"GET", "/rest/servicedeskapi/assets/workspace", true, true},
    {"GET", "/gateway/api/jsm/assets/workspace/{workspace}/v1/objectschema/list", true, false},
    {"GET", "/rest/insight/1.0/objectschema/list", true, true},
    {"GET", "/gateway/api/jsm/assets/workspace/{workspace}/v1/objectschema/{id}/objecttypes/flat", true, false},
    {"GET", "/rest/insight/1.0/objectschema/{id}/objecttypes/flat", true, true},
    {"GET", "/gateway/api/jsm/assets/workspace/{workspace}/v1/objectschema/{id}/objecttypes", true, false},
    {"POST", "/gateway/api/jsm/assets/workspace/{workspace}/v1/object/navlist", true, false},
    {"POST", "/rest/insight/1.0/object/navlist", true, true},
    {"POST", "/gateway/api/jsm/assets/workspace/{workspace}/v1/object/navlist/aql", true, false},
    {"POST", "/rest/insight/1.0/object/navlist/aql", true, true},
    {"POST", "/gateway/api/jsm/assets/workspace/{workspace}/v1/object/aql", true, false},
    {"GET", "/gateway/api/jsm/assets/workspace/{workspace}/v1/rapidsearch/object", true, false},
    {"GET", "/gateway/api/jsm/assets/workspace/{workspace}/v1/rapidsearch/objecttype", true, false},
    {"POST", "/gateway/api/jsm/assets/workspace/{workspace}/v1/objectattributefilter/filterlist", true, false},
    {"GET", "/gateway/api/jsm/insight/workspace/{workspace}/v1/object/{id}", true, false},
    {"GET", "/rest/insight/1.0/objecttype/{id}/attributes", true, true},
    {"GET", "/gateway/api/jsm/assets/workspace/{workspace}/v1/objecttype/{id}/attributes", true, false},
    {"POST", "/rest/insight/1.0/object/create", true, true},
    {"POST", "/gateway/api/jsm/assets/workspace/{workspace}/v1/object/create", true, false},
    {"GET", "/gateway/api/jsm/assets/workspace/{workspace}/v1/objecttypeattribute/{id}/options", true, false},
    {"POST", "/gateway/api/jsm/assets/workspace/{workspace}/v1/objecttype/{id}/objects", true, false},
    {"POST", "/gateway/api/jsm/assets/workspace/{workspace}/v1/user/picker", true, false},
    {"GET", "/gateway/api/jsm/assets/workspace/{workspace}/v1/config/statustype/picker", true, false},
    {"GET", "/rest/api/3/groups/picker", true, false},
    {"PUT", "/rest/insight/1.0/object/{id}", true, true},
    {"PUT", "/gateway/api/jsm/assets/workspace/{workspace}/v1/object/{id}", true, false},
    {"DELETE", "/gateway/api/jsm/assets/workspace/{workspace}/v1/attachments", true, false},
    {"POST", "/gateway/api/jsm/assets/workspace/{workspace}/v1/attachments/object/{id}", true, false},
    {"GET", "/gateway/api/jsm/assets/workspace/{workspace}/v1/attachments/object/{id}", true, false},
    {"GET", "/gateway/api/jsm/assets/workspace/{workspace}/v1/attachments/object/{id}/credentials", true, false},
    {"GET", "/gateway/api/jsm/assets/workspace/{workspace}/v1/objectconnectedtickets/{id}/tickets", true, false},
    {"POST", "/gateway/api/jsm/assets/workspace/{workspace}/v1/objectcomment", true, false},
    {"GET", "/gateway/api/jsm/assets/workspace/{workspace}/v1/object/{id}/activity", true, false},
    {"GET", "/rest/insight/1.0/object/{id}/history", true, true},
    {"GET", "/gateway/api/jsm/assets/workspace/{workspace}/v1/object/{id}/history", true, false},
    {"GET", "/rest/insight/1.0/object/{id}/referenceinfo", true, true},
    {"GET", "/gateway/api/jsm/assets/workspace/{workspace}/v1/object/{id}/referenceinfo", true, false},
    {"GET", "/rest/insight/1.0/object/{id}/attributes", true, true},
    {"GET", "/gateway/api/jsm/assets/workspace/{workspace}/v1/object/{id}/attributes", true, false},
    {"GET", "/rest/insight/1.0/object/{id}", true, true},
    {"GET", "/gateway/jira/forms/cloud/{cloud}/issue/{issue}/form", true, false},
    {"GET", "/gateway/jira/forms/cloud/{cloud}/issue/{issue}/form/{form}", true, false},
    {"PUT", "/gateway/jira/forms/cloud/{cloud}/issue/{issue}/form/{form}", true, false},
    {"GET", "/gateway/jira/forms/cloud/{cloud}/issue/{issue}/form/{form}/attachment", true, false},
    {"GET", "/gateway/jira/forms/cloud/{cloud}/issue/{issue}/form/{form}/format/pdf", true, false},
    {"GET", "/gateway/jira/forms/cloud/{cloud}/issue/{issue}/form/{form}/format/xlsx", true, false},
    {"GET", "/images/icons/priorities/{name}", true, true},
    {"GET", "/images/icons/statuses/{name}", true, true},
    {"GET", "/login.jsp", true, true},
    {"POST", "/login.jsp", true, true},
    {"POST", "/plugins/servlet/lumeq/ai-response", false, true},
    {"POST", "/plugins/servlet/trelliq/viewissuefields", true, true},
    {"POST", "/plugins/servlet/{servlet}/UserMobileNotification", false, true},
    {"POST", "/plugins/servlet/{servlet}/devices", false, true},
    {"POST", "/plugins/servlet/{servlet}/devicesLogout", false, true},
    {"POST", "/plugins/servlet/{servlet}/notificationlist", false, true},
    {"POST", "/plugins/servlet/{servlet}/sse/notification-history", false, true},
    {"GET", "/rest/agile/1.0/board", true, true},
    {"GET", "/rest/agile/1.0/board/{board}", true, true},
    {"GET", "/rest/agile/1.0/board/{board}/backlog", true, true},
    {"GET", "/rest/agile/1.0/board/{board}/configuration", true, true},
    {"GET", "/rest/agile/1.0/board/{board}/epic", true, true},
    {"GET", "/rest/agile/1.0/board/{board}/issue", true, true},
    {"GET", "/rest/agile/1.0/board/{board}/quickfilter", true, true},
    {"GET", "/rest/agile/1.0/board/{board}/reports", true, true},
    {"GET", "/rest/agile/1.0/board/{board}/sprint", true, true},
    {"GET", "/rest/agile/1.0/board/{board}/sprint/{sprint}/issue", true, true},
    {"PUT", "/rest/agile/1.0/issue/rank", true, true},
    {"POST", "/rest/agile/1.0/sprint/{sprint}", true, true},
    {"DELETE", "/rest/api/1.0/dashboards/{id}/favourite", false, true},
    {"PUT", "/rest/api/1.0/dashboards/{id}/favourite", false, true},
    {"DELETE", "/rest/api/1.0/filters/{id}/favourite", false, true},
    {"PUT", "/rest/api/1.0/filters/{id}/favourite", false, true},
    {"GET", "/rest/api/1.0/menus/greenhopper_menu", true, true},
    {"GET", "/rest/api/2/dashboard", true, true},
    {"POST", "/rest/api/2/filter", true, true},
    {"GET", "/rest/api/2/filter/favourite", true, true},
    {"DELETE", "/rest/api/2/filter/{id}", true, true},
    {"GET", "/rest/api/2/filter/{id}", true, true},
    {"PUT", "/rest/api/2/filter/{id}", true, true},
    {"GET", "/rest/api/2/issue/createmeta", true, true},
    {"GET", "/rest/api/2/issue/createmeta/{project}/issuetypes/{type}", true, true,
     "the paged create metadata of one issue type is newer than the descriptions"},
    {"PUT", "/rest/api/2/myself", true, true, "Cloud's refusal of a profile change (405), as Jira Cloud answers it"},
    {"PUT", "/rest/api/2/myself/password", false, true},
    {"GET", "/rest/api/2/user", true, true},
    {"GET", "/rest/api/2/user/viewissue/search", true, true},
    {"POST", "/rest/api/3/issue", true, false},
    {"PUT", "/rest/api/3/myself", true, false, "Cloud's refusal of a profile change (405), as Jira Cloud answers it"},
    {"GET", "/rest/api/3/project/search", true, false},
    {"GET", "/rest/api/3/project/{key}/statuses", true, false},
    {"POST", "/rest/api/3/bulk/issues/fields", true, false, "the bulk edit of fields is newer than the descriptions"},
    {"GET", "/rest/api/3/bulk/queue/{taskId}", true, false, "the bulk edit's progress is newer than the descriptions"},
    {"DELETE", "/rest/api/{version}/attachment/{id}", true, true},
    {"POST", "/rest/api/{version}/component", true, true},
    {"DELETE", "/rest/api/{version}/component/{id}", true, true},
    {"PUT", "/rest/api/{version}/component/{id}", true, true},
    {"GET", "/rest/api/{version}/component/{id}/relatedIssueCounts", true, true},
    {"GET", "/rest/api/{version}/configuration", true, true},
    {"GET", "/rest/api/{version}/field", true, true},
    {"POST", "/rest/api/{version}/issue", true, true},
    {"GET", "/rest/api/{version}/issue/picker", true, true},
    {"DELETE", "/rest/api/{version}/issue/{key}", true, true},
    {"GET", "/rest/api/{version}/issue/{key}", true, true},
    {"PUT", "/rest/api/{version}/issue/{key}", true, true},
    {"PUT", "/rest/api/{version}/issue/{key}/assignee", true, true},
    {"POST", "/rest/api/{version}/issue/{key}/attachments", true, true},
    {"GET", "/rest/api/{version}/issue/{key}/changelog", true, true},
    {"GET", "/rest/api/{version}/issue/{key}/comment", true, true},
    {"POST", "/rest/api/{version}/issue/{key}/comment", true, true},
    {"DELETE", "/rest/api/{version}/issue/{key}/comment/{id}", true, true},
    {"PUT", "/rest/api/{version}/issue/{key}/comment/{id}", true, true},
    {"GET", "/rest/api/{version}/issue/{key}/editmeta", true, true},
    {"DELETE", "/rest/api/{version}/issue/{key}/remotelink", true, true},
    {"GET", "/rest/api/{version}/issue/{key}/remotelink", true, true},
    {"POST", "/rest/api/{version}/issue/{key}/remotelink", true, true},
    {"DELETE", "/rest/api/{version}/issue/{key}/remotelink/{id}", true, true},
    {"GET", "/rest/api/{version}/issue/{key}/remotelink/{id}", true, true},
    {"PUT", "/rest/api/{version}/issue/{key}/remotelink/{id}", true, true},
    {"GET", "/rest/api/{version}/issue/{key}/transitions", true, true},
    {"POST", "/rest/api/{version}/issue/{key}/transitions", true, true},
    {"DELETE", "/rest/api/{version}/issue/{key}/votes", true, true},
    {"GET", "/rest/api/{version}/issue/{key}/votes", true, true},
    {"POST", "/rest/api/{version}/issue/{key}/votes", true, true},
    {"DELETE", "/rest/api/{version}/issue/{key}/watchers", true, true},
    {"GET", "/rest/api/{version}/issue/{key}/watchers", true, true},
    {"POST", "/rest/api/{version}/issue/{key}/watchers", true, true},
    {"GET", "/rest/api/{version}/issue/{key}/worklog", true, true},
    {"POST", "/rest/api/{version}/issue/{key}/worklog", true, true},
    {"DELETE", "/rest/api/{version}/issue/{key}/worklog/{id}", true, true},
    {"PUT", "/rest/api/{version}/issue/{key}/worklog/{id}", true, true},
    {"POST", "/rest/api/{version}/issueLink", true, true},
    {"DELETE", "/rest/api/{version}/issueLink/{id}", true, true},
    {"GET", "/rest/api/{version}/issueLinkType", true, true},
    {"GET", "/rest/api/{version}/issuetype", true, true},
    {"GET", "/rest/api/{version}/jql/autocompletedata", true, true},
    {"GET", "/rest/api/{version}/jql/autocompletedata/suggestions", true, true},
    {"GET", "/rest/api/{version}/mypermissions", true, true},
    {"GET", "/rest/api/{version}/myself", true, true},
    {"GET", "/rest/api/{version}/priority", true, true},
    {"GET", "/rest/api/{version}/project", true, true},
    {"GET", "/rest/api/{version}/project/type", true, true},
    {"GET", "/rest/api/{version}/project/{key}", true, true},
    {"GET", "/rest/api/{version}/project/{key}/components", true, true},
    {"GET", "/rest/api/{version}/project/{key}/versions", true, true},
    {"GET", "/rest/api/{version}/search", true, true},
    {"POST", "/rest/api/{version}/search", true, true},
    {"GET", "/rest/api/{version}/search/jql", true, true, "the token-paged search is newer than the descriptions"},
    {"POST", "/rest/api/{version}/search/jql", true, true, "the token-paged search is newer than the descriptions"},
    {"GET", "/rest/api/{version}/serverInfo", true, true},
    {"GET", "/rest/api/{version}/status", true, true},
    {"GET", "/rest/api/{version}/statuscategory", true, true},
    {"GET", "/rest/api/{version}/universal_avatar/view/type/{type}/avatar/{id}", true, true},
    {"GET", "/rest/api/{version}/user", true, true},
    {"GET", "/rest/api/{version}/user/assignable/search", true, true},
    {"GET", "/rest/api/{version}/user/picker", true, true},
    {"GET", "/rest/api/{version}/user/search", true, true},
    {"POST", "/rest/api/{version}/version", true, true},
    {"DELETE", "/rest/api/{version}/version/{id}", true, true},
    {"PUT", "/rest/api/{version}/version/{id}", true, true},
    {"GET", "/rest/auth/1/session", true, true},
    {"POST", "/rest/auth/1/session", false, true},
    {"GET", "/rest/gadget/1.0/currentUser", true, true},
    {"GET", "/rest/gadget/1.0/pickers/filters", true, true},
    {"POST", "/rest/gira/1", true, false},
    {"POST", "/rest/gira/1/", true, false},
    {"POST", "/rest/graphql/1", true, true},
    {"PUT", "/rest/greenhopper/1.0/epics/remove", true, true},
    {"PUT", "/rest/greenhopper/1.0/epics/{epic}/add", true, true},
    {"GET", "/rest/greenhopper/1.0/rapidviews/viewsData", true, true},
    {"PUT", "/rest/greenhopper/1.0/sprint/rank", true, true},
    {"POST", "/rest/greenhopper/1.0/sprint/{board}", true, true},
    {"DELETE", "/rest/greenhopper/1.0/sprint/{sprint}", true, true},
    {"PUT", "/rest/greenhopper/1.0/sprint/{sprint}", true, true},
    {"GET", "/rest/greenhopper/1.0/xboard/config.json", true, true},
    {"POST", "/rest/greenhopper/1.0/xboard/issue/flag/flag.json", true, true},
    {"GET", "/rest/greenhopper/1.0/xboard/issue/transitions.json", true, true},
    {"GET", "/rest/greenhopper/1.0/xboard/plan/backlog/data.json", true, true},
    {"GET", "/rest/greenhopper/1.0/xboard/work/allData.json", true, true},
    {"GET", "/rest/insight/1.0/object/{key}", true, true},
    {"POST", "/rest/internal/2/favourites", true, false},
    {"DELETE", "/rest/internal/2/favourites/dashboards/{id}", true, false},
    {"DELETE", "/rest/internal/2/favourites/filters/{id}", true, false},
    {"GET", "/rest/internal/2/user/mention/search", true, false},
    {"GET", "/rest/jsu/1/workflow/fieldsrequired/transition/{issue}/{transition}", false, true},
    {"GET", "/rest/nfeed/3.0/nFeed/field/input/configuration", true, true},
    {"POST", "/rest/nfeed/3.0/nFeed/field/input/options", true, true},
    {"POST", "/rest/polaris/delivery-data/data", true, false},
    {"POST", "/rest/polaris/issues/get", true, false},
    {"POST", "/rest/polaris/issues/search", true, false},
    {"GET", "/rest/polaris/v2/projects/{id}/fields", true, false},
    {"GET", "/rest/projectconfig/latest/roles/{project}", true, true},
    {"POST", "/rest/servicedesk/1/customer/models", true, true},
    {"GET", "/rest/servicedesk/1/servicedesk/request/edit/{id}/request-types", true, true},
    {"POST", "/rest/servicedesk/1/servicedesk/request/{id}/request-types", true, true},
    {"GET", "/rest/servicedesk/1/servicedesk/{project}/queues/categories", true, true},
    {"POST", "/rest/servicedesk/1/servicedesk/{project}/queues/issue-counts/refresh", true, true},
    {"GET", "/rest/servicedesk/1/servicedesk/{project}/queues/page", true, true},
    {"POST", "/rest/servicedesk/1/{project}/webfragments/sections/sd-queues-nav,servicedesk.agent.queues,servicedesk.agent.queues.ungrouped", true, true},
    {"GET", "/rest/servicedesk/canned-responses/1/search/{project}", true, true},
    {"GET", "/rest/servicedesk/knowledgebase/latest/articles/{key}", true, true},
    {"POST", "/rest/servicedeskapi/request", true, true},
    {"GET", "/rest/servicedeskapi/request/{key}/sla", true, true},
    {"GET", "/rest/servicedeskapi/requesttype", true, true},
    {"GET", "/rest/servicedeskapi/servicedesk/{desk}/requesttype", true, true},
    {"GET", "/rest/servicedeskapi/servicedesk/{desk}/requesttype/{type}/field", true, true},
    {"GET", "/rest/tempo-accounts/1/account/search", true, true},
    {"GET", "/rest/tempo-accounts/1/account/{id}", true, true},
    {"GET", "/rest/tempo-teams/2/picker/team", true, true},
    {"GET", "/s/{key}", true, true},
    {"GET", "/secure/Dashboard.jspa", true, true},
    {"GET", "/secure/QuickCreateIssue!default.jspa", true, true},
    {"GET", "/secure/QuickEditIssue!default.jspa", true, true},
    {"GET", "/secure/attachment/{id}/{name}", true, true},
    {"GET", "/secure/projectavatar", true, true},
    {"GET", "/secure/thumbnail/{id}/{name}", true, true},
    {"GET", "/secure/useravatar", true, true},
    {"GET", "/secure/viewavatar", true, true},
    {"GET", "/jira/dashboards/{id}", true, false},
    {"GET", "/images/reports/{file}", true, false},
    {"GET", "/jira/software/projects/{key}/boards/{board}/reports/{report}", true, false},
    {"PUT", "/rest/mobile/1.0/profile/signature", false, true},
    {"GET", "/rest/tempo-timesheets/3/worklogs", false, true},
    {"POST", "/rest/tempo-timesheets/4/worklogs", false, true},
    {"GET", "/rest/tempo-timesheets/4/worklogs/{id}", false, true},
    {"PUT", "/rest/tempo-timesheets/4/worklogs/{id}", false, true},
    {"PUT", "/rest/tempo-timesheets/4/worklogs/{id}/", false, true},
    {"DELETE", "/rest/tempo-timesheets/4/worklogs/{id}", false, true},
    {"PUT", "/rest/tempo-timesheets/4/worklogs/{id}/issue/{issueId}", false, true},
    {"POST", "/rest/tempo-timesheets/4/private/days/search", false, true},
    {"POST", "/rest/tempo-planning/1/plan/search", false, true},
    {"POST", "/rest/tempo-planning/1/plan", false, true},
    {"PUT", "/rest/tempo-planning/1/plan", false, true},
    {"DELETE", "/rest/tempo-planning/1/allocation/{id}", false, true},
    {"GET", "/rest/tempo-core/1/work-attribute", false, true},
    {"GET", "/rest/tempo-core/1/globalconfiguration", false, true},
    {"GET", "/rest/tempo-core/1/globalconfiguration/", false, true},
    {"POST", "/rest/tempo-timesheets/4/timesheet-approval", false, true},
    {"GET", "/rest/tempo-rest/2.0/planning/supervisors", false, true},
    {"GET", "/rest/tempo-core/1/favorites/issue/", false, true},
    {"GET", "/rest/tempo-rest/2.0/issues/picker/internal", false, true},
    {"PUT", "/rest/tempo-core/1/favorites/issue/{id}", false, true},
    {"DELETE", "/rest/tempo-core/1/favorites/issue/{id}", false, true},
    {"GET", "/rest/api/2/mypermissions", true, true},
    {"GET", "/rest/api/2/mypreferences", true, true},
    // A work attribute's own options, which a Tempo attribute names by its address.
    {"GET", "/rest/fake-lists/1/options", true, true},
};

// Gives the readable name for the trace of a failing request; no comparison depends on the text.
QString deploymentName(Deployment deployment)
{
    return deployment == Deployment::Cloud ? QStringLiteral("Cloud") : QStringLiteral("Data Center");
}

// A path the pattern takes, in the given REST version.
QByteArray examplePath(const QString &pattern, const QString &version)
{
    // Turns a pattern into a concrete path segment by segment. With version "3",
    // "/rest/api/{version}/issue/{key}" becomes "/rest/api/3/issue/x1". A version written out in
    // the pattern stays as it is, so "/rest/api/2/dashboard" comes out unchanged whatever version
    // is passed.
    QStringList segments;
    // split() keeps empty parts by default, and the result depends on it: the empty first segment
    // gives the leading slash back on joining, "/" survives as two empty segments, and
    // "/rest/gira/1/" keeps the trailing slash that sets it apart from "/rest/gira/1".
    for (const QString &segment : pattern.split(u'/')) {
        // This case has to come before the general one for placeholders, since "{version}" starts
        // with a brace too. In the other order the path would read "/rest/api/x1/..." and would no
        // longer name a REST version.
        if (segment == u"{version}")
            segments.append(version);
        else if (segment.startsWith(u'{'))
            segments.append(QStringLiteral("x1"));
        else if (segment == u"*")
            segments.append(QStringLiteral("x"));
        else
            segments.append(segment);
    }
    // The placeholder values are plain ASCII and nothing is percent-encoded here, so literal
    // characters of a pattern such as the "!" of "QuickEditIssue!default.jspa" reach the
    // deployment check as written.
    return segments.join(u'/').toUtf8();
}

// Whether the site has the route and its deployment the resource, in each version the
// pattern may name.
bool serves(const FakeJira &site, const QByteArray &method, const QString &pattern)
{
    // Looks for the exact pair of method and pattern text among the site's entries. A route with
    // the same shape but another placeholder name does not count, and neither does the same
    // pattern under another method.
    bool installed = false;
    for (const auto &entry : site.routeEntries())
        installed = installed || (entry.method == method && entry.pattern == pattern);
    // The deployment comes from the site's own options, so callers pass just the site and cannot
    // pair it with the wrong deployment.
    const bool cloud = site.options().deployment == Deployment::Cloud;
    // A route that is not installed ends the check here without asking about the deployment. For
    // an installed one, "{version}" is filled with 3 on Cloud and with 2 on Data Center:
    // "/rest/api/{version}/field" is asked as "/rest/api/3/field" of the first and as
    // "/rest/api/2/field" of the second.
    return installed && fake_jira::deploymentServes(cloud, examplePath(pattern, cloud ? QStringLiteral("3") : QStringLiteral("2")));
}

// Finds the table's row for a route, or null when the table has none, which is how the first test
// notices a route that was added to the seed. The pointer leads into the constant table, so it
// stays valid and must not be deleted.
const ServedRoute *rowOf(const QByteArray &method, const QString &pattern)
{
    // The scan stops at the first match, so a second row with the same method and pattern would
    // not be found here. The tests' own loops over the table would still check it.
    for (const ServedRoute &row : servedRoutes) {
        // Both parts have to match: "/login.jsp" has a GET row and a POST row, and
        // "/rest/auth/1/session" even differs between the two, with GET served by both deployments
        // and POST by Data Center alone.
        if (row.method == method && pattern == QLatin1String(row.pattern))
            return &row;
    }
    // Reached when no row matches; the caller tests for null before it goes on.
    return nullptr;
}

// Compares in both directions. First, each route entry of the two sites must have a row, whatever
// its flags say. Then each row's flags must equal what serves() reports for the two sites. The
// second pass also catches a stale row: once a route is gone, serves() gives false, which
// contradicts a column that still says true.
TEST(DeploymentRoutes, TheTableHoldsEveryRouteOfTheSeedAndWhichDeploymentServesIt)
{
    // The hand-written seed alone: generated issues bring no routes. Ideas bring Cloud's
    // product-discovery project.
    FakeJira cloud(FakeJira::Options{.deployment = Deployment::Cloud, .issues = 4, .ideas = 4});
    // Both sites get the same issues and ideas, so a difference between the columns comes from the
    // deployment. Neither is started, because the test reads their route entries and options and
    // sends no request.
    FakeJira dataCenter(FakeJira::Options{.deployment = Deployment::DataCenter, .issues = 4, .ideas = 4});
    // Collects the lacking rows as text, so that one run reports them together instead of stopping
    // at the first.
    QStringList missing;
    // Both sites are walked, so a route that just one of them registers is noticed too. The
    // columns of a lacking row are still worked out against both.
    for (const FakeJira *site : {&cloud, &dataCenter}) {
        for (const auto &entry : site->routeEntries()) {
            if (rowOf(entry.method, entry.pattern))
                continue;
            // Builds the row in the table's own syntax, ready to be pasted, for instance {"GET",
            // "/rest/gira/1", true, false}, for a route that Cloud alone serves. The four values
            // go into one arg() call, which replaces them in a single pass, so a percent sign
            // inside a pattern is not taken for a marker.
            const QString row = QStringLiteral("{\"%1\", \"%2\", %3, %4},")
                                    .arg(QString::fromUtf8(entry.method), entry.pattern,
                                         serves(cloud, entry.method, entry.pattern) ? "true" : "false",
                                         serves(dataCenter, entry.method, entry.pattern) ? "true" : "false");
            // A route registered by both sites comes up once per site and yields the same text
            // both times, so it is listed once.
            if (!missing.contains(row))
                missing.append(row);
        }
    }
    // An expectation rather than an assertion, so the flags of the existing rows are still checked
    // when rows are lacking, and one run shows both kinds of mismatch.
    EXPECT_TRUE(missing.isEmpty()) << "routes the table lacks:\n" << missing.join(u'\n').toStdString();

    // The second direction, from the table to the sites. It finds wrong flags and rows without a
    // route, neither of which the first loop can see, as that one asks no more than whether a row
    // exists.
    for (const ServedRoute &row : servedRoutes) {
        // Names the row in the failures below; without it they would show just two bools. The
        // trace ends with the loop's pass, so it does not leak into the next row.
        SCOPED_TRACE(std::string(row.method.constData()) + ' ' + row.pattern);
        // For the row of "/plugins/servlet/lumeq/ai-response", serves() has to give false on Cloud
        // and true on Data Center. A false does not tell whether the route is absent from the site
        // or refused by the deployment check, and the table draws no line between the two.
        EXPECT_EQ(serves(cloud, row.method, QLatin1String(row.pattern)), row.cloud) << "on Cloud";
        EXPECT_EQ(serves(dataCenter, row.method, QLatin1String(row.pattern)), row.dataCenter) << "on Data Center";
    }
}

/// Atlassian's description of the Cloud API: its operations by method and path template.
class Descriptions
{
public:
    // Reads the files by name and keeps their operations in memory. A file that cannot be opened
    // is noted instead of reported, because GoogleTest's ASSERT macros cannot be used in a
    // constructor. The caller has to check missing() before it relies on describes().
    explicit Descriptions(const QStringList &files)
    {
        for (const QString &name : files) {
            // TRELLIQ_OPENAPI_DIR has to be defined by the build as a string literal, since it is
            // joined with "/" by literal concatenation. It carries no trailing slash of its own
            // need.
            QFile file(QStringLiteral(TRELLIQ_OPENAPI_DIR "/") + name);
            if (!file.open(QIODevice::ReadOnly)) {
                // Keeps the full path, so the test's message shows where the file was looked for.
                m_missing.append(file.fileName());
                // Going on with the next file lets one run name all the files that are lacking.
                continue;
            }
            // Text that is not valid JSON, or that has no "paths" object, gives an empty object
            // here instead of an error. Such a file adds no operations and is not listed as
            // missing; the lack shows later, when served routes turn out undescribed.
            const QJsonObject paths = QJsonDocument::fromJson(file.readAll()).object().value(u"paths").toObject();
            for (auto path = paths.begin(); path != paths.end(); ++path) {
                // A path item holds its operations under their method names, so one path adds an
                // entry per method.
                const QJsonObject operations = path.value().toObject();
                // The keys are lower case in OpenAPI, so "get" is raised to "GET" to match the
                // table. A path item may also hold keys that are no method, such as "parameters";
                // that one turns into "PARAMETERS", which equals no row's method and so has no
                // effect.
                for (auto operation = operations.begin(); operation != operations.end(); ++operation)
                    m_operations.append({operation.key().toUpper().toUtf8(), path.key().split(u'/')});
            }
        }
    }
    // Empty when each file could be opened. A file that opened but held no operations does not
    // appear here.
    const QStringList &missing() const { return m_missing; }

    /// Whether an operation takes the pattern: REST 2 paths as their REST 3 twins, a
    /// placeholder of the pattern only for a placeholder of the description.
    bool describes(const QByteArray &method, const QString &pattern) const
    {
        // Works on a copy of the pattern's segments, because the version may be replaced below.
        // The leading slash gives an empty first segment here and in the stored paths alike, so
        // the positions line up.
        QStringList wanted = pattern.split(u'/');
        // "/rest/api/2/issue/{key}" splits into "", "rest", "api", "2", "issue" and "{key}", so
        // index 3 is the version; the size check keeps that index in range. "2" and "{version}"
        // both become "3". An agile path has "agile" at index 2 and keeps its "1.0".
        if (wanted.size() > 3 && wanted[1] == u"rest" && wanted[2] == u"api")
            wanted[3] = QStringLiteral("3");
        // Tries the operations one after the other; a single one that fits is enough.
        for (const auto &[described, segments] : m_operations) {
            // Equal lengths are needed for the loop below, which uses one index for both lists.
            // They also mean that a placeholder stands for exactly one segment.
            if (described != method || segments.size() != wanted.size())
                continue;
            // Starts as true and is cleared by the first segment that differs, which also ends the
            // loop through its condition.
            bool same = true;
            for (qsizetype i = 0; same && i < wanted.size(); ++i) {
                // A described placeholder takes whatever the pattern has there, literal or
                // placeholder, and the names need not agree: "{key}" fits a described "{id}".
                const bool placeholder = segments[i].startsWith(u'{');
                // A described literal takes the same literal alone. The pattern ".../issue/{key}"
                // is therefore not covered by a described ".../issue/picker", while the pattern
                // ".../issue/picker" would be covered by a described ".../issue/{id}" with the
                // same method.
                same = placeholder || (!wanted[i].startsWith(u'{') && segments[i] == wanted[i]);
            }
            if (same)
                return true;
        }
        // No operation fitted, which also is the answer for every pattern when no operation was
        // loaded.
        return false;
    }

private:
    // Upper-case method and path split at the slashes, in the order read. The paths are split once
    // here because each row of the table is compared with the whole list.
    QList<std::pair<QByteArray, QStringList>> m_operations;
    // Paths of the files that could not be opened.
    QStringList m_missing;
};

// Picks the rows that the descriptions can judge. "/rest/api/{version}/field" and
// "/rest/agile/1.0/board" belong to them. "/rest/api/1.0/menus/greenhopper_menu" does not,
// although it starts with "/rest/api/", and neither do the gateway, service-desk and Greenhopper
// routes.
bool isDescribedFamily(const QString &pattern)
{
    return (pattern.startsWith(u"/rest/api/") && !pattern.startsWith(u"/rest/api/1.0/")) || pattern.startsWith(u"/rest/agile/");
}

// The Cloud column of every REST 2, REST 3 and agile route is Atlassian's: a route Cloud
// serves is described (or the table says why not), a route it does not serve is not.
TEST(DeploymentRoutes, TheCloudColumnFollowsAtlassiansDescriptions)
{
    // Both files are needed: the rows judged below cover the platform API and the agile API, and
    // describes() searches the operations of the two as one list.
    const Descriptions descriptions({QStringLiteral("platform.v3.json"), QStringLiteral("software.v3.json")});
    // Stops the test at once. Without the files no route would count as described, and a long list
    // of misleading failures would hide the real cause.
    ASSERT_TRUE(descriptions.missing().isEmpty())
        << "the descriptions are missing (CI keeps them beside the clone): " << descriptions.missing().join(u' ').toStdString();
    for (const ServedRoute &row : servedRoutes) {
        const QString pattern = QLatin1String(row.pattern);
        // Routes outside these families are skipped, so their Cloud column rests on the comparison
        // with the fake sites alone.
        if (!isDescribedFamily(pattern))
            continue;
        SCOPED_TRACE(std::string(row.method.constData()) + ' ' + row.pattern);
        // Describes the pattern as a REST 3 path, so a row for "/rest/api/2/user" is judged by the
        // description of "/rest/api/3/user".
        const bool described = descriptions.describes(row.method, pattern);
        // A served route needs a description or a stated reason. A refused one, such as PUT
        // "/rest/api/2/myself/password", must not be described; a reason in the row would not
        // excuse that.
        if (row.cloud)
            EXPECT_TRUE(described || row.undescribed) << "Cloud serves what Atlassian does not describe";
        else
            EXPECT_FALSE(described) << "Atlassian describes what the Cloud site refuses";
        // Keeps the reasons current: once newer descriptions cover a route, its reason fails here
        // and has to be removed. The message is streamed on failure alone, and then the pointer is
        // not null.
        if (described)
            EXPECT_FALSE(row.undescribed) << "said to be undescribed: " << row.undescribed;
    }
}

// One request and the status it must get. The path is concrete, without placeholders, because it
// is sent as it stands.
struct Asked
{
    Deployment deployment;
    const char *path;
    // Either 200 or 404 in the cases below. A request that gets no HTTP answer reads as 0, so it
    // cannot pass for an expected 404.
    int status;
};

// One REST 3 path and its REST 2 twin of each site, and a route a test adds itself: the
// Data Center site answers 404 for REST 3 and for Cloud's internal, gateway and edge
// resources whatever its routes would say; Cloud answers them, and 404 for Data Center's own
// favourites.
TEST(DeploymentRoutes, TheDataCenterSiteAnswers404ForCloudsOwnSurfacesAndCloudForDataCentersOwnResources)
{
    // The "added" and "filters/10000/favourite" paths belong to routes that the test registers on
    // both deployments. Their 404s thus come from the deployment rule and not from an unknown
    // path. The filter's number needs no counterpart in the seed, since the handler answers
    // whatever id it is given.
    const Asked cases[] = {
        {Deployment::DataCenter, "/rest/api/3/issue/TRL-1", 404},
        {Deployment::DataCenter, "/rest/api/2/issue/TRL-1", 200},
        {Deployment::DataCenter, "/rest/api/3/added", 404},
        {Deployment::DataCenter, "/rest/api/2/added", 200},
        {Deployment::DataCenter, "/rest/api/1.0/filters/10000/favourite", 200},
        {Deployment::DataCenter, "/rest/internal/2/user/mention/search", 404},
        {Deployment::DataCenter, "/_edge/tenant_info", 404},
        {Deployment::DataCenter, "/gateway/api/jsm/assets/workspace/w1/v1/object/1", 404},
        {Deployment::DataCenter, "/rest/gira/1/", 404},
        {Deployment::DataCenter, "/rest/polaris/v2/projects/10010/fields", 404},
        {Deployment::Cloud, "/_edge/tenant_info", 200},
        {Deployment::Cloud, "/rest/polaris/v2/projects/10010/fields", 200},
        {Deployment::Cloud, "/rest/api/3/issue/TRL-1", 200},
        {Deployment::Cloud, "/rest/api/2/issue/TRL-1", 200},
        {Deployment::Cloud, "/rest/api/3/added", 200},
        {Deployment::Cloud, "/rest/api/1.0/filters/10000/favourite", 404},
    };
    // A new site for each case, so no case depends on the order of the list or on requests sent
    // before it.
    for (const Asked &c : cases) {
        SCOPED_TRACE((deploymentName(c.deployment) + u' ' + QLatin1String(c.path)).toStdString());
        // Login is switched off because the requests carry no credentials; a 401 would otherwise
        // hide the status under test.
        FakeJira site(FakeJira::Options{.deployment = c.deployment, .requireLogin = false, .issues = 4, .ideas = 2});
        // One registration covers REST 2 and 3 through "{version}". On Data Center the same route
        // then answers 200 for 2 and must give 404 for 3, which shows that the rule applies to
        // routes a test adds as well.
        site.route("GET", QStringLiteral("/rest/api/{version}/added"),
                   [](const fake_jira::RecordedRequest &, const fake_jira::RouteParams &) {
                       return fake_jira::FakeResponse::json("{}");
                   });
        // The table lists PUT and DELETE for this pattern. The requests here are GETs, so the test
        // adds a GET of its own for Data Center to answer and Cloud to refuse.
        site.route("GET", QStringLiteral("/rest/api/1.0/filters/{id}/favourite"),
                   [](const fake_jira::RecordedRequest &, const fake_jira::RouteParams &) {
                       return fake_jira::FakeResponse::json("{}");
                   });
        ASSERT_TRUE(site.start());
        // Declared before the reply on purpose: locals are destroyed in reverse order, so the
        // reply goes first. A manager is the parent of its replies and deletes them when it goes,
        // which would leave the unique_ptr with a reply already deleted.
        QNetworkAccessManager http;
        std::unique_ptr<QNetworkReply> reply(http.get(QNetworkRequest(site.url(QLatin1String(c.path)))));
        // Requests are asynchronous, so the status is read after the reply has finished. The
        // assertion ends the test if that does not happen.
        ASSERT_TRUE(testing_support::waitUntil([&] { return reply->isFinished(); }));
        EXPECT_EQ(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), c.status);
    }
}

// A site made the other deployment is as strict as that one from then on.
TEST(DeploymentRoutes, ASiteMadeDataCenterRefusesRest3FromThenOn)
{
    // Starts out as Cloud, so the same site can be asked before and after the change.
    FakeJira site(FakeJira::Options{.deployment = Deployment::Cloud, .requireLogin = false, .issues = 4});
    ASSERT_TRUE(site.start());
    QNetworkAccessManager http;
    // Sends one GET and returns its status, or 0 without an HTTP answer. The wait is an
    // expectation and not an assertion, because ASSERT macros return nothing and cannot stand in a
    // lambda that returns an int.
    const auto status = [&](const char *path) {
        std::unique_ptr<QNetworkReply> reply(http.get(QNetworkRequest(site.url(QLatin1String(path)))));
        EXPECT_TRUE(testing_support::waitUntil([&] { return reply->isFinished(); }));
        return reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    };
    // Needed as the starting point: without this 200, the later 404 could just as well mean that
    // the path is unknown.
    EXPECT_EQ(status("/rest/api/3/serverInfo"), 200);
    // Changes the running site; it is neither restarted nor given new routes, and the same client
    // keeps asking it.
    site.setDeployment(Deployment::DataCenter);
    EXPECT_EQ(status("/rest/api/3/serverInfo"), 404);
    // Shows that the site still answers, so the 404 before it is the refusal of REST 3 and not a
    // site that stopped serving.
    EXPECT_EQ(status("/rest/api/2/serverInfo"), 200);
}

} // namespace
