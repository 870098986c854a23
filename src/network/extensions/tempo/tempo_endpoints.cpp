/*
 * Turns one endpoint and its values into a full URL by chaining pieces onto a RestUrl that starts
 * from the base URL. Each case reads just the values its resource needs, so the others may stay
 * empty.
 */
#include "network/extensions/tempo/tempo_endpoints.h"

#include "network/extensions/rest_url.h"

QString getStringPresentation(TempoEndpoints endpoint, const QString &baseUrl, const TempoEndpointValues &v)
{
    RestUrl url(baseUrl);
    switch (endpoint) {
    // For project 10000 the first parameter reads
    // tqlQuery=status=OPEN+AND+(project=10000+OR+project=GLOBAL). The id is encoded by hand
    // because it is spliced into ready-made query text.
    case TempoEndpoints::searchAccounts:
        // The project's id sits inside the Tempo query, which is itself one parameter.
        return url.path(u"/rest/tempo-accounts/1/account/search")
            .fixedQuery(QStringLiteral("tqlQuery=status=OPEN+AND+(project=") + RestUrl::encode(v.projectId)
                        + QStringLiteral("+OR+project=GLOBAL)"))
            .query(u"query", v.query)
            .fixedQuery(u"limit=15&offset=0");
    case TempoEndpoints::searchTeams:
        return url.path(u"/rest/tempo-teams/2/picker/team").fixedQuery(u"expand=projects").query(u"query", v.query);
    case TempoEndpoints::getAccount:
        return url.path(u"/rest/tempo-accounts/1/account/").segment(v.accountId);
    case TempoEndpoints::favoriteIssue:
        return url.path(u"/rest/tempo-core/1/favorites/issue/").segment(v.issueId);
    // The worklog comes first, then its new issue: worklog 12 and issue 10001 give
    // .../worklogs/12/issue/10001.
    case TempoEndpoints::moveWorklog:
        return url.path(u"/rest/tempo-timesheets/4/worklogs/").segment(v.worklogId).path(u"/issue/").segment(v.issueId);
    case TempoEndpoints::issuePickerSections:
        return url.path(u"/rest/api/2/mypreferences").fixedQuery(u"key=issuePickerSections");
    case TempoEndpoints::logWorkForOthersPermission:
        // Cloud asks for the permissions by name; an empty key would make the answer a 400.
        url.path(u"/rest/api/2/mypermissions").fixedQuery(u"permissions=PROJECT_LOG_WORK_FOR_OTHERS");
        if (!v.issueKey.isEmpty())
            url.query(u"issueKey", v.issueKey);
        return url;
    }
    // Reached just for a value outside the enum, since each case above returns.
    return url;
}
