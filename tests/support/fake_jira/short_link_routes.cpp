#include "support/fake_jira/short_link_routes.h"

#include "support/fake_jira/fake_jira.h"

namespace fake_jira {

void ShortLinkRoutes::install(FakeJira &jira)
{
    jira.route("GET", QStringLiteral("/browse/{key}"),
               [](const RecordedRequest &, const RouteParams &params) {
                   return FakeResponse::html("<!DOCTYPE html><html><head><title>[" + params.value("key").toHtmlEscaped().toUtf8()
                                             + "] - Jira</title></head><body></body></html>");
               },
               FakeJira::Access::Anonymous);
    jira.route("GET", QStringLiteral("/s/{key}"),
               [](const RecordedRequest &, const RouteParams &params) {
                   return FakeResponse::html("", 302).withHeader("Location", "/browse/" + params.value("key").toUtf8());
               },
               FakeJira::Access::Anonymous);
}

} // namespace fake_jira
