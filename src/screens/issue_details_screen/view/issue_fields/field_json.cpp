/*
 * Reads JSON values by a path of keys without throwing on a missing key or an unexpected kind.
 * at() walks the path, and text() and integer() convert what it finds.
 */
#include "screens/issue_details_screen/view/issue_fields/field_json.h"

#include <boost/json.hpp>

namespace field_json {

namespace {
// at() returns a reference to this for a missing step, so it has to outlive the call; a local
// value would dangle.
const boost::json::value nullValue;
}

const boost::json::value &at(const boost::json::value &value, std::initializer_list<std::string_view> path)
{
    // An empty path gives the value itself, which is what text() does by default. The result
    // points into the given value, so that must stay alive.
    const boost::json::value *current = &value;
    for (std::string_view key : path) {
        const auto *object = current->if_object();
        const boost::json::value *next = object ? object->if_contains(key) : nullptr;
        if (!next)
            return nullValue;
        current = next;
    }
    return *current;
}

QString text(const boost::json::value &value, std::initializer_list<std::string_view> path)
{
    const boost::json::value &found = at(value, path);
    if (const auto *string = found.if_string())
        return QString::fromUtf8(string->data(), qsizetype(string->size()));
    if (found.is_int64())
        return QString::number(found.get_int64());
    if (found.is_uint64())
        return QString::number(found.get_uint64());
    if (found.is_double())
        return QString::number(found.get_double());
    return {};
}

std::optional<qint64> integer(const boost::json::value &value, std::initializer_list<std::string_view> path)
{
    const boost::json::value &found = at(value, path);
    if (found.is_int64())
        return found.get_int64();
    if (found.is_uint64())
        return qint64(found.get_uint64());
    // The fraction is dropped: 90.7 reads as 90.
    if (found.is_double())
        return qint64(found.get_double());
    if (found.is_string()) {
        bool numeric = false;
        // "120" reads as 120, while "12.5" is no whole number and gives none.
        const qint64 parsed = text(found).toLongLong(&numeric);
        if (numeric)
            return parsed;
    }
    return std::nullopt;
}

QString avatarOf(const boost::json::value &user)
{
    return text(user, {"avatarUrls", "48x48"});
}

bool isEmptyList(const boost::json::value &value)
{
    return !value.is_array() || value.get_array().empty();
}

} // namespace field_json
