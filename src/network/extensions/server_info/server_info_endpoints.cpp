/*
 * Maps the server-information endpoint to its REST URL; a value outside the enum gives the bare
 * base URL.
 */
#include "network/extensions/server_info/server_info_endpoints.h"

#include "network/extensions/rest_url.h"

QString getStringPresentation(ServerInfoEndpoints endpoint, const QString &baseUrl)
{
    switch (endpoint) {
    case ServerInfoEndpoints::getJiraVersion:
        return RestUrl(baseUrl).path(u"/rest/api/2/serverInfo");
    }
    return baseUrl;
}
