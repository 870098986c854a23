/*
 * Builds the URL of a Tempo call for whichever back end the account uses. getStringPresentation
 * starts a RestUrl from the host it is given and hands a copy to one of two tables, cloudUrl or
 * serverUrl. The tables differ in more than paths: Cloud names the user in the path, while Server
 * names them in the query or leaves them out of the URL. A new endpoint therefore needs a case in
 * both.
 */
#include "network/extensions/tempo/tempo_timesheet_endpoints.h"

#include "network/extensions/rest_url.h"

namespace {

// Appends the period to a URL under construction. The parameter names are arguments because Cloud
// calls them from and to, Server dateFrom and dateTo.
RestUrl &tempoRange(RestUrl &url, const TempoTimesheetValues &v, QStringView from, QStringView to)
{
    return url.query(from, v.from).query(to, v.to);
}

QString cloudUrl(TempoTimesheetEndpoints endpoint, RestUrl url, const TempoTimesheetValues &v)
{
    using E = TempoTimesheetEndpoints;
    switch (endpoint) {
    case E::addWorklog:
        return url.path(u"/4/worklogs");
    // These three share one URL, such as /4/worklogs/42 for id 42; the HTTP method sent with it
    // tells them apart.
    case E::editWorklog:
    case E::getWorklog:
    case E::deleteWorklog:
        return url.path(u"/4/worklogs/").segment(v.id);
    case E::userWorklogs:
        return tempoRange(url.path(u"/4/worklogs/user/").segment(v.user), v, u"from", u"to");
    case E::userSchedule:
        return tempoRange(url.path(u"/4/user-schedule/").segment(v.user), v, u"from", u"to");
    case E::userPlans:
        return tempoRange(url.path(u"/4/plans/user/").segment(v.user), v, u"from", u"to");
    case E::addPlan:
        return url.path(u"/4/plans");
    case E::editPlan:
    case E::deletePlan:
        return url.path(u"/4/plans/").segment(v.id);
    case E::workAttributes:
        return url.path(u"/4/work-attributes");
    case E::globalConfiguration:
        return url.path(u"/4/globalconfiguration");
    case E::submitTimesheet:
        return tempoRange(url.path(u"/4/timesheet-approvals/user/").segment(v.user).path(u"/submit"), v, u"from", u"to");
    // Unlike the Server case, this leaves `from` and `to` unused.
    case E::reviewers:
        return url.path(u"/4/timesheet-approvals/user/").segment(v.user).path(u"/reviewers");
    // Same path as in serverUrl, so the host passed in is what separates the two back ends here.
    case E::favoriteIssues:
        return url.path(u"/rest/tempo-core/1/favorites/issue/");
    }
    // Not reached for a listed endpoint; any other value yields the bare host.
    return url;
}

QString serverUrl(TempoTimesheetEndpoints endpoint, RestUrl url, const TempoTimesheetValues &v)
{
    using E = TempoTimesheetEndpoints;
    switch (endpoint) {
    case E::addWorklog:
        return url.path(u"/rest/tempo-timesheets/4/worklogs");
    // The edit URL ends in a slash and the get and delete URL does not, so the cases stay apart.
    case E::editWorklog:
        return url.path(u"/rest/tempo-timesheets/4/worklogs/").segment(v.id).path(u"/");
    case E::getWorklog:
    case E::deleteWorklog:
        return url.path(u"/rest/tempo-timesheets/4/worklogs/").segment(v.id);
    case E::userWorklogs:
        return tempoRange(url.path(u"/rest/tempo-timesheets/3/worklogs").query(u"username", v.user), v, u"dateFrom",
                     u"dateTo");
    // Neither the user nor the period appears in the URL of this case or the next, so `values` has
    // no effect on them.
    case E::userSchedule:
        return url.path(u"/rest/tempo-timesheets/4/private/days/search");
    case E::userPlans:
        return url.path(u"/rest/tempo-planning/1/plan/search");
    case E::addPlan:
    case E::editPlan:
        return url.path(u"/rest/tempo-planning/1/plan");
    case E::deletePlan:
        return url.path(u"/rest/tempo-planning/1/allocation/").segment(v.id);
    case E::workAttributes:
        return url.path(u"/rest/tempo-core/1/work-attribute");
    case E::globalConfiguration:
        return url.path(u"/rest/tempo-core/1/globalconfiguration/");
    case E::submitTimesheet:
        return url.path(u"/rest/tempo-timesheets/4/timesheet-approval");
    // The user goes out as userKey here but as username for worklogs, so `user` must hold
    // whichever of the two the endpoint asks for.
    case E::reviewers:
        return tempoRange(url.path(u"/rest/tempo-rest/2.0/planning/supervisors").query(u"userKey", v.user), v,
                     u"dateFrom", u"dateTo");
    case E::favoriteIssues:
        return url.path(u"/rest/tempo-core/1/favorites/issue/");
    }
    return url;
}

} // namespace

QString getStringPresentation(TempoTimesheetEndpoints endpoint, EnvironmentType environment, const QString &host,
                              const TempoTimesheetValues &values)
{
    RestUrl url(host);
    // Every environment other than cloud takes the Server table.
    return environment == EnvironmentType::cloud ? cloudUrl(endpoint, url, values) : serverUrl(endpoint, url, values);
}
