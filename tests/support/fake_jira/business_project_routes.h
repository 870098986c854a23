#pragma once

#include <QString>

#include <boost/json/object.hpp>

#include <memory>

namespace fake_jira {

class FakeJira;

/// The list view of the Cloud business project: its rows and what the gateway answers.
struct BusinessProject
{
    QString cloudId;
    QString projectKey;
    /// Rows "BP-1" ... "BP-n", served in pages of the request's "first" with an opaque cursor.
    int rowCount = 0;
    boost::json::object availableFields;
    boost::json::object filterValues;
};

/// Routes of the Cloud business-project list view: "/_edge/tenant_info" (Cloud only), the GraphQL
/// gateway "/rest/gira/1/" by its "operation" query value (an unknown cloud id or a missing
/// operation is answered with GraphQL "errors" and status 200, as the gateway does), and, on a
/// site without a store, stand-ins for the version 3 issue create, edit and assignee resources.
class BusinessProjectRoutes
{
public:
    static std::shared_ptr<BusinessProject> install(FakeJira &jira);
};

} // namespace fake_jira
