/*
 * Reads a number that may arrive as a JSON number or as text.
 */
#include "model/notifications/addon_number.h"

namespace model {

OptInt addonNumber(const JsonReader &r, std::string_view key)
{
    const boost::json::value *value = r.find(key);
    if (!value)
        return std::nullopt;
    if (const auto *text = value->if_string()) {
        bool ok = false;
        // Outer spaces are dropped: " 42 " gives 42, while "4.2" gives nothing.
        const qint64 number = JsonReader::toQString(*text).trimmed().toLongLong(&ok);
        return ok ? OptInt(number) : std::nullopt;
    }
    return r.integer(key);
}

} // namespace model
