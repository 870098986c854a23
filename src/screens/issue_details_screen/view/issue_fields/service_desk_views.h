#pragma once

#include "model/json_types.h"
#include "screens/issue_details_screen/view/issue_fields/field_view_inputs.h"

#include <boost/json/array.hpp>

#include <QString>
#include <QVariantList>
#include <QVariantMap>

#include <optional>

namespace model {
struct InstanceField;
}

/// What the service-desk fields draw: the SLA rows, the related articles' comment and the
/// customer request with the link that hands it to the customer app.
namespace service_desk_views {

/// One row per SLA: its running cycle, else one per completed cycle, else none. A row is the
/// SLA's "name" with the cycle's look ("chipFill", "timeFill", "timeColor", "icon",
/// "iconColor", "time", "goal").
QVariantList slaRows(const boost::json::array &slas);

/// The comment that shares an article: a wiki link of its title to its address.
QString articleComment(const QString &title, const QString &url);

/// "name" ("No data found" without one), "icon", "status" (empty without one) and, when the
/// issue's properties hold a channel, "channel"; none without a value.
std::optional<QVariantMap> customerRequest(const model::InstanceField &field, const model::JsonObjectPtr &properties,
                                           const FieldViewText &text);

/// What the customer app is told about the request.
struct CustomerAppRequest
{
    QString baseUrl;
    QString userName;
    QString portalId;
    QString issueKey;
    QString issueId;
    QString requestTypeId;
};
/// The customer app's link to the request; every value percent-encoded.
QString customerAppLink(const CustomerAppRequest &request);

} // namespace service_desk_views
