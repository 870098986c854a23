#include "model/service_desk/request_type.h"

#include "model/json_reader.h"
#include "model/list_view/edge_nodes.h"

namespace model {

namespace {

/// An id that Data Center gives as a number and Cloud as a text of digits.
OptInt requestTypeNumber(const JsonReader &r, std::string_view key)
{
    const boost::json::value *value = r.find(key);
    if (!value)
        return std::nullopt;
    if (const auto *text = value->if_string()) {
        bool ok = false;
        const qint64 number = JsonReader::toQString(*text).toLongLong(&ok);
        if (!ok)
            r.fail(key, "a whole number");
        return number;
    }
    const OptInt number = JsonReader::wholeNumber(*value);
    if (!number)
        r.fail(key, "a whole number");
    return number;
}

} // namespace

RequestType RequestType::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "RequestType");
    RequestType type;
    type.id = requestTypeNumber(r, "id");
    type.key = r.text("key");
    type.name = r.text("name");
    type.descriptionHtml = r.text("descriptionHtml");
    // The icon is an avatar id on Data Center and an object with its images on Cloud.
    if (const boost::json::value *icon = r.find("icon"); icon && icon->is_object()) {
        if (const boost::json::value *urls = findPath(r, {"icon", "_links", "iconUrls"}))
            type.iconUrls = AvatarUrls::fromJson(*urls);
    } else {
        type.icon = r.integer("icon");
    }
    // Not kept, but a member of the wrong kind still fails the reading.
    for (std::string_view key : {"description", "portalKey", "issueTypeName"})
        static_cast<void>(r.text(key));
    for (std::string_view key : {"cvId", "portalId", "projectId", "issueType"})
        static_cast<void>(requestTypeNumber(r, key));
    return type;
}

} // namespace model
