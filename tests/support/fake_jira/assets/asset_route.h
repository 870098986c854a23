#pragma once

#include "support/fake_jira/fake_response.h"
#include "support/fake_jira/recorded_request.h"
#include "support/fake_jira/route_pattern.h"

#include <boost/json/object.hpp>
#include <boost/json/value.hpp>

#include <QString>

#include <functional>

namespace fake_jira {

class FakeJira;

/// What the Assets route groups share: one resource under both deployments' prefixes and the
/// readings of a request's body.
namespace AssetRoute {

using Handler = std::function<FakeResponse(bool cloud, const RecordedRequest &, const RouteParams &)>;

/// The resource on Cloud under "/gateway/api/jsm/assets/workspace/{workspace}/v1" (the store's
/// workspace only) and, unless `cloudOnly`, on a server under "/rest/insight/1.0"; each answers
/// only on its own deployment.
void add(FakeJira &jira, const QByteArray &method, const QString &suffix, Handler handler, bool cloudOnly = false);

/// A JSON text or integer as text; empty for anything else.
QString text(const boost::json::value *value);
/// The request's JSON object body; empty when it is none.
boost::json::object body(const RecordedRequest &request);

} // namespace AssetRoute

} // namespace fake_jira
