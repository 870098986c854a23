#include "network/extensions/json_body.h"

#include <boost/json.hpp>

const boost::json::value *JsonBody::member(const boost::json::value &value, std::string_view key)
{
    const auto *object = value.if_object();
    return object ? object->if_contains(key) : nullptr;
}

QString JsonBody::text(const boost::json::value &value)
{
    if (const auto *string = value.if_string())
        return QString::fromUtf8(string->data(), qsizetype(string->size()));
    return QString::fromStdString(boost::json::serialize(value));
}

boost::json::array JsonBody::array(const boost::json::value &value, std::string_view key)
{
    const auto *found = member(value, key);
    return found && found->is_array() ? found->get_array() : boost::json::array{};
}

boost::json::value JsonBody::string(const QString &text)
{
    const QByteArray utf8 = text.toUtf8();
    return boost::json::string(std::string_view(utf8.constData(), size_t(utf8.size())));
}

boost::json::value jsonText(const std::optional<QString> &text)
{
    return text ? JsonBody::string(*text) : boost::json::value(nullptr);
}

Nothing ignoreBody(const boost::json::value &)
{
    return {};
}
