#include "network/extensions/service_desk/slas_endpoints.h"

#include "network/extensions/rest_url.h"

QString getStringPresentation(SlasEndpoints endpoint, const QString &baseUrl, const QString &issueKey)
{
    RestUrl url(baseUrl);
    switch (endpoint) {
    case SlasEndpoints::getSlas:
        return url.path(u"/rest/servicedeskapi/request/").segment(issueKey).path(u"/sla");
    }
    return url;
}
