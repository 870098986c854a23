/*
 * Registers one handler under both deployments' prefixes and reads values out of request bodies.
 * Both routes exist whatever the site is; each asks for the deployment when a request arrives,
 * answers 404 on the wrong one, and tells the handler its side through the first argument.
 */
#include "support/fake_jira/assets/asset_route.h"

#include "support/fake_jira/assets/asset_store.h"
#include "support/fake_jira/fake_jira.h"
#include "support/fake_jira/route_helpers.h"

namespace fake_jira {

void AssetRoute::add(FakeJira &jira, const QByteArray &method, const QString &suffix, Handler handler, bool cloudOnly)
{
    // The handlers run after this call returns, so they keep a pointer and the site must outlive
    // its routes.
    FakeJira *site = &jira;
    jira.route(method, QStringLiteral("/gateway/api/jsm/assets/workspace/{workspace}/v1") + suffix,
               [site, handler](const RecordedRequest &request, const RouteParams &params) {
                   if (!RouteHelpers::isCloud(*site) || params.value(QStringLiteral("workspace")) != AssetStore::workspaceId)
                       return FakeResponse::jiraError(404, QStringLiteral("No such workspace"));
                   return handler(true, request, params);
               });
    if (cloudOnly)
        return;
    jira.route(method, QStringLiteral("/rest/insight/1.0") + suffix,
               [site, handler](const RecordedRequest &request, const RouteParams &params) {
                   if (RouteHelpers::isCloud(*site))
                       return FakeResponse::jiraError(404, QStringLiteral("Not found"));
                   return handler(false, request, params);
               });
}

QString AssetRoute::text(const boost::json::value *value)
{
    if (!value || value->is_null())
        return {};
    if (value->is_string())
        return QString::fromStdString(std::string(value->get_string()));
    // 7 becomes "7", while 7.5 is held as a double and falls through to the empty text.
    if (value->is_int64())
        return QString::number(value->get_int64());
    return {};
}

boost::json::object AssetRoute::body(const RecordedRequest &request)
{
    // An array or unparsable body also gives an empty object, so callers can look up keys without
    // checking first.
    const std::optional<boost::json::value> body = RouteHelpers::body(request);
    return body && body->is_object() ? body->get_object() : boost::json::object();
}

} // namespace fake_jira
