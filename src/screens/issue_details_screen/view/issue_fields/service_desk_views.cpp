/*
 * Converts service-desk JSON and models into the maps and strings that the views show or send.
 * slaRows and customerRequest read their input through field_values::readValue and leave out what
 * can't be read. articleComment and customerAppLink just assemble text from values the caller
 * supplies.
 */
#include "screens/issue_details_screen/view/issue_fields/service_desk_views.h"

#include "model/instance_field.h"
#include "model/service_desk/customer_request_type.h"
#include "screens/issue_details_screen/common_functions/sla_row_look.h"
#include "screens/issue_details_screen/details/field_values.h"
#include "screens/issue_details_screen/view/issue_fields/field_json.h"

#include <boost/json.hpp>

#include <QUrl>
#include <QStringList>

namespace service_desk_views {

namespace {

// Copies the look into a map under the key names that the view reads, so a new look property has
// to be added here too.
QVariantMap rowOf(const QString &name, const SlaRowLook &look)
{
    return {{QStringLiteral("name"), name},           {QStringLiteral("chipFill"), look.chipFill},
            {QStringLiteral("timeFill"), look.timeFill}, {QStringLiteral("timeColor"), look.timeColor},
            {QStringLiteral("icon"), look.icon},         {QStringLiteral("iconColor"), look.iconColor},
            {QStringLiteral("time"), look.time},         {QStringLiteral("goal"), look.goal}};
}

} // namespace

QVariantList slaRows(const boost::json::array &slas)
{
    QVariantList rows;
    for (const auto &entry : slas) {
        const auto sla = field_values::readValue<detail_values::SlaValues>(entry);
        // An entry that can't be read is skipped without losing the others.
        if (!sla)
            continue;
        const QString name = sla->name.value_or(QString());
        // A running cycle hides the completed ones: one running and two completed give a single
        // row, while two completed alone give two rows with the same name. With neither, the SLA
        // adds no row.
        if (sla->ongoingCycle) {
            rows << rowOf(name, slaRowLook(*sla->ongoingCycle));
            continue;
        }
        for (const auto &cycle : sla->completedCycles.value_or(QList<detail_values::CompletedCycle>{}))
            rows << rowOf(name, slaRowLook(cycle));
    }
    return rows;
}

QString articleComment(const QString &title, const QString &url)
{
    // Title T and address U give "[T| U]", with a space after the bar.
    return QLatin1Char('[') + title + QStringLiteral("| ") + url + QLatin1Char(']');
}

std::optional<QVariantMap> customerRequest(const model::InstanceField &field, const model::JsonObjectPtr &properties,
                                           const FieldViewText &text)
{
    const auto request = field_values::readValue<model::CustomerRequestType>(field.value);
    if (!request)
        return std::nullopt;
    QString name = request->name.value_or(QString());
    // A missing name and an empty one are treated alike.
    if (name.isEmpty())
        name = text(QStringLiteral("noDataFound"), QStringLiteral("No data found"));
    QVariantMap data{{QStringLiteral("name"), name},
                     {QStringLiteral("icon"), request->iconUrls ? request->iconUrls->x48.value_or(QString()) : QString()},
                     {QStringLiteral("status"), request->status.value_or(QString())}};
    // "request.channel.type" is one flat key containing dots, not a path. The properties pointer
    // may be null. Without a channel the key is left out of the map, unlike "icon" and "status",
    // which are then present but empty.
    if (const auto *channel = properties ? properties->if_contains("request.channel.type") : nullptr)
        data.insert(QStringLiteral("channel"), field_json::text(*channel, {"value"}));
    return data;
}

QString customerAppLink(const CustomerAppRequest &request)
{
    // The table points into the request rather than copying its strings, so it is valid just for
    // this call. Its order is the order of the parameters in the link, and the names are spelled
    // exactly as they are sent, mixed case included.
    const std::pair<const char *, const QString *> values[] = {
        {"baseurl", &request.baseUrl}, {"username", &request.userName}, {"portalid", &request.portalId},
        {"issueKey", &request.issueKey}, {"issueId", &request.issueId},   {"requestType", &request.requestTypeId}};
    QStringList parameters;
    // Encoding keeps a value from breaking the query apart: "a&b" becomes "a%26b". An empty value
    // still sends its name, as in "portalid=". The encoded bytes are plain ASCII, so reading them
    // as Latin-1 loses nothing.
    for (const auto &[key, value] : values)
        parameters << QLatin1String(key) + QLatin1Char('=') + QString::fromLatin1(QUrl::toPercentEncoding(*value));
    return QStringLiteral("vantry://vantry_url_scheme/details?") + parameters.join(QLatin1Char('&'));
}

} // namespace service_desk_views
