#include "network/extensions/service_desk/queues_endpoints.h"

#include "network/extensions/rest_url.h"

QString getStringPresentation(QueuesEndpoints endpoint, const QString &baseUrl, EnvironmentType environment,
                              const QString &project)
{
    RestUrl url(baseUrl);
    switch (endpoint) {
    case QueuesEndpoints::getQueues:
        return url.path(u"/rest/servicedesk/1/servicedesk/")
            .segment(project)
            .path(environment == EnvironmentType::cloud ? u"/queues/categories" : u"/queues/page");
    case QueuesEndpoints::getDCQueuesCount:
        return url.path(u"/rest/servicedesk/1/")
            .segment(project)
            .path(u"/webfragments/sections/sd-queues-nav,servicedesk.agent.queues,servicedesk.agent.queues.ungrouped");
    case QueuesEndpoints::getCloudQueuesCount:
        return url.path(u"/rest/servicedesk/1/servicedesk/").segment(project).path(u"/queues/issue-counts/refresh");
    }
    return url;
}
