#include "network/extensions/sprints/sprints_endpoints.h"

#include "network/extensions/rest_url.h"

QString getStringPresentation(SprintsEndpoints endpoint, const QString &baseUrl, const QString &boardId,
                              qint64 sprintId)
{
    RestUrl url(baseUrl);
    switch (endpoint) {
    case SprintsEndpoints::removeSprint:
    case SprintsEndpoints::setSprintValue:
        return url.path(u"/rest/greenhopper/1.0/sprint/rank");
    case SprintsEndpoints::deleteSprint:
    case SprintsEndpoints::updateSprint:
    case SprintsEndpoints::setSprint:
        return url.path(u"/rest/greenhopper/1.0/sprint/").segment(boardId);
    case SprintsEndpoints::partialUpdate:
        return url.path(u"/rest/agile/1.0/sprint/").segment(sprintId);
    case SprintsEndpoints::getSprintPicker:
        return url.path(u"/rest/greenhopper/1.0/sprint/picker").fixedQuery(u"excludeCompleted=false").query(u"query", QString());
    }
    return url;
}
