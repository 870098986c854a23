/*
 * Reads numbers and flags whose JSON type varies, falling back to none or false instead of raising
 * an error for an unsuitable value.
 */
#include "model/assets/asset_reads.h"

namespace model::assets {

OptInt looseInteger(const JsonReader &r, std::string_view key)
{
    const boost::json::value *value = r.find(key);
    if (!value)
        return std::nullopt;
    if (OptInt whole = JsonReader::wholeNumber(*value))
        return whole;
    bool ok = false;
    const qint64 parsed = JsonReader::textForm(*value).toLongLong(&ok);
    // The text "42" gives 42; "4x", an empty text or a number beyond the qint64 range gives none.
    return ok ? OptInt(parsed) : std::nullopt;
}

OptBool looseBool(const JsonReader &r, std::string_view key)
{
    const boost::json::value *value = r.find(key);
    // Even the text "true" gives none here, unlike in textualFlag.
    if (!value || !value->is_bool())
        return std::nullopt;
    return value->get_bool();
}

bool textualFlag(const JsonReader &r, std::string_view key)
{
    const boost::json::value *value = r.find(key);
    if (!value)
        return false;
    if (value->is_bool())
        return value->get_bool();
    return JsonReader::textForm(*value).toLower() == QLatin1String("true");
}

} // namespace model::assets
