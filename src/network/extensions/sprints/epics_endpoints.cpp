#include "network/extensions/sprints/epics_endpoints.h"

#include "network/extensions/rest_url.h"

QString getStringPresentation(EpicsEndpoints endpoint, const QString &baseUrl, const QString &epicValue)
{
    RestUrl url(baseUrl);
    switch (endpoint) {
    case EpicsEndpoints::removeEpic:
        return url.path(u"/rest/greenhopper/1.0/epics/remove");
    case EpicsEndpoints::addEpic:
        return url.path(u"/rest/greenhopper/1.0/epics/").segment(epicValue).path(u"/add");
    case EpicsEndpoints::getEpicPicker:
        return url.path(u"/rest/greenhopper/1.0/epics").fixedQuery(u"maxResults=50").query(u"searchQuery", QString());
    }
    return url;
}
