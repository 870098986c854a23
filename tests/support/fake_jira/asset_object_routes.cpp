/*
 * Answers reads of a single Assets object without a store: the id alone decides whether the object
 * exists, and its key and label are built from the id's number.
 */
#include "support/fake_jira/asset_object_routes.h"

#include "support/fake_jira/fake_jira.h"
#include "support/fake_jira/route_helpers.h"

#include <QRegularExpression>

#include <boost/json.hpp>

namespace fake_jira {

void AssetObjectRoutes::install(FakeJira &jira)
{
    FakeJira *site = &jira;
    jira.route("GET", QStringLiteral("/gateway/api/jsm/assets/workspace/{workspace}/v1/object/{id}"),
               [site](const RecordedRequest &, const RouteParams &params) {
                   const QString id = params.value(QStringLiteral("id"));
                   static const QRegularExpression seeded(QStringLiteral("^[^:]+:([1-9])$"));
                   const QRegularExpressionMatch number = seeded.match(id);
                   // The id must have one digit from 1 to 9 after the colon and name the same
                   // workspace as the path. Under workspace "w", "w:3" is found and gives
                   // "ITSM-3", while "w:0", "w:12" and "x:3" get a 404.
                   if (!number.hasMatch() || !id.startsWith(params.value(QStringLiteral("workspace")) + QLatin1Char(':')))
                       return FakeResponse::jiraError(404, QStringLiteral("No object with the id"));
                   const std::string n = number.captured(1).toStdString();
                   return RouteHelpers::answer(*site, boost::json::object{{"id", id.toStdString()},
                                                                          {"objectKey", "ITSM-" + n},
                                                                          {"label", "Laptop " + n},
                                                                          {"name", "Laptop"}});
               });
}

} // namespace fake_jira
