#include "network/api_repository/customer_check.h"

#include <boost/json.hpp>

namespace {
const boost::json::value *member(const boost::json::value &json, const char *key)
{
    const auto *object = json.if_object();
    return object ? object->if_contains(key) : nullptr;
}

std::optional<QString> text(const boost::json::value &json, const char *key)
{
    const auto *value = member(json, key);
    if (!value || !value->is_string())
        return std::nullopt;
    return QString::fromUtf8(value->get_string().data(), qsizetype(value->get_string().size()));
}

std::optional<bool> flag(const boost::json::value &json, const char *key)
{
    const auto *value = member(json, key);
    return value && value->is_bool() ? std::optional<bool>(value->get_bool()) : std::nullopt;
}

std::optional<qint64> integer(const boost::json::value &json, const char *key)
{
    const auto *value = member(json, key);
    return value && (value->is_int64() || value->is_uint64()) ? std::optional<qint64>(value->to_number<qint64>())
                                                              : std::nullopt;
}

template<typename T, typename Read>
std::optional<T> objectAt(const boost::json::value &json, const char *key, Read read)
{
    const auto *value = member(json, key);
    return value && value->is_object() ? std::optional<T>(read(*value)) : std::nullopt;
}

boost::json::value out(const std::optional<QString> &value)
{
    return value ? boost::json::value(value->toStdString()) : nullptr;
}

template<typename T>
boost::json::value out(const std::optional<T> &value)
{
    return value ? boost::json::value(*value) : nullptr;
}
} // namespace

CustomerUser CustomerUser::fromJson(const boost::json::value &json)
{
    CustomerUser user;
    user.key = text(json, "key");
    user.userName = text(json, "userName");
    user.avatars = objectAt<CustomerAvatars>(json, "avatars", [](const boost::json::value &v) {
        return CustomerAvatars{text(v, "xsmall"), text(v, "small"), text(v, "medium"), text(v, "large"),
                               text(v, "xlarge")};
    });
    user.displayName = text(json, "displayName");
    user.email = text(json, "email");
    user.timezone = objectAt<CustomerTimezone>(json, "timezone", [](const boost::json::value &v) {
        return CustomerTimezone{text(v, "id"), text(v, "regionKey"), text(v, "city"), text(v, "gmtOffset")};
    });
    user.calendarResource = text(json, "calendarResource");
    user.language = objectAt<CustomerLanguage>(json, "language", [](const boost::json::value &v) {
        return CustomerLanguage{text(v, "key"), text(v, "displayName")};
    });
    user.canChangePassword = flag(json, "canChangePassword");
    user.canUpdateUser = flag(json, "canUpdateUser");
    user.allOpenRequestsCount = integer(json, "allOpenRequestsCount");
    user.pendingApprovalsCount = integer(json, "pendingApprovalsCount");
    user.approvalsCount = integer(json, "approvalsCount");
    user.notificationType = text(json, "notificationType");
    user.canAdministerJIRA = flag(json, "canAdministerJIRA");
    user.agentForPortal = flag(json, "agentForPortal");
    return user;
}

boost::json::value CustomerUser::toJson() const
{
    boost::json::object json;
    json["key"] = out(key);
    json["userName"] = out(userName);
    if (avatars) {
        json["avatars"] = boost::json::object{{"xsmall", out(avatars->xsmall)}, {"small", out(avatars->small)},
                                              {"medium", out(avatars->medium)}, {"large", out(avatars->large)},
                                              {"xlarge", out(avatars->xlarge)}};
    } else {
        json["avatars"] = nullptr;
    }
    json["displayName"] = out(displayName);
    json["email"] = out(email);
    if (timezone) {
        json["timezone"] = boost::json::object{{"id", out(timezone->id)}, {"regionKey", out(timezone->regionKey)},
                                               {"city", out(timezone->city)}, {"gmtOffset", out(timezone->gmtOffset)}};
    } else {
        json["timezone"] = nullptr;
    }
    json["calendarResource"] = out(calendarResource);
    if (language)
        json["language"] = boost::json::object{{"key", out(language->key)}, {"displayName", out(language->displayName)}};
    else
        json["language"] = nullptr;
    json["canChangePassword"] = out(canChangePassword);
    json["canUpdateUser"] = out(canUpdateUser);
    json["allOpenRequestsCount"] = out(allOpenRequestsCount);
    json["pendingApprovalsCount"] = out(pendingApprovalsCount);
    json["approvalsCount"] = out(approvalsCount);
    json["notificationType"] = out(notificationType);
    json["canAdministerJIRA"] = out(canAdministerJIRA);
    json["agentForPortal"] = out(agentForPortal);
    return json;
}

CustomerCheck CustomerCheck::fromJson(const boost::json::value &json)
{
    CustomerCheck check;
    check.xsrfToken = text(json, "xsrfToken");
    check.user = objectAt<CustomerUser>(json, "user", CustomerUser::fromJson);
    return check;
}

boost::json::value CustomerCheck::toJson() const
{
    boost::json::object json;
    json["xsrfToken"] = out(xsrfToken);
    json["user"] = user ? user->toJson() : boost::json::value(nullptr);
    return json;
}
