#include "support/fake_jira/service_desk_routes.h"

#include "support/fake_jira/fake_jira.h"
#include "support/fake_jira/route_helpers.h"

#include <boost/json.hpp>

namespace fake_jira {

void ServiceDeskRoutes::install(FakeJira &jira)
{
    const auto seed = std::make_shared<boost::json::object>(RouteHelpers::seedFile("service_desk.json"));
    FakeJira *site = &jira;
    // A resource of the project "SD" only, answering with a seed member.
    const auto serve = [=](const QByteArray &method, const QString &path, const char *member, const char *required) {
        site->route(method, path, [=](const RecordedRequest &request, const RouteParams &params) {
            if (params.value(QStringLiteral("project"), QStringLiteral("SD")) != u"SD"
                || params.value(QStringLiteral("key"), QStringLiteral("SD-1")) != u"SD-1")
                return FakeResponse::jiraError(404, QStringLiteral("No service desk here"));
            if (required) {
                const auto body = RouteHelpers::body(request);
                if (!body || (std::string_view(required) == "[]" ? !body->is_array()
                                                                  : !body->is_object()
                                                                        || !body->as_object().contains(required)))
                    return FakeResponse::jiraError(400, QStringLiteral("The request body is not valid"));
            }
            return RouteHelpers::answer(*site, seed->at(member));
        });
    };
    serve("GET", QStringLiteral("/rest/servicedesk/1/servicedesk/{project}/queues/categories"), "cloudQueues", nullptr);
    serve("POST", QStringLiteral("/rest/servicedesk/1/servicedesk/{project}/queues/issue-counts/refresh"), "cloudCounts",
          "[]");
    serve("GET", QStringLiteral("/rest/servicedesk/1/servicedesk/{project}/queues/page"), "dcQueues", nullptr);
    serve("POST",
          QStringLiteral("/rest/servicedesk/1/{project}/webfragments/sections/"
                         "sd-queues-nav,servicedesk.agent.queues,servicedesk.agent.queues.ungrouped"),
          "dcCounts", "projectKey");
    serve("GET", QStringLiteral("/rest/servicedeskapi/request/{key}/sla"), "sla", nullptr);
    serve("GET", QStringLiteral("/rest/servicedesk/knowledgebase/latest/articles/{key}"), "articles", nullptr);
}

} // namespace fake_jira
