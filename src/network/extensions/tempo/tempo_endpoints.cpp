#include "network/extensions/tempo/tempo_endpoints.h"

#include "network/extensions/rest_url.h"

QString getStringPresentation(TempoEndpoints endpoint, const QString &baseUrl, const TempoEndpointValues &v)
{
    RestUrl url(baseUrl);
    switch (endpoint) {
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
    }
    return url;
}
