/*
 * Helpers for reading Tempo and Jira answers whose members vary in name or type. The "first"
 * functions try several names in order, while the others read one name and call fail on an
 * unsuitable type. Those checks rely on fail not returning.
 */
#include "model/tempo_responses/tempo_reads.h"

namespace model::tempo_reads {

const boost::json::value *firstOf(const JsonReader &r, std::initializer_list<std::string_view> keys)
{
    for (std::string_view key : keys) {
        if (const boost::json::value *value = r.find(key))
            return value;
    }
    return nullptr;
}

// The first key that has accepts settles the result, even if a later key is present too. A value
// that text cannot read does not lead on to the next key.
OptString firstText(const JsonReader &r, std::initializer_list<std::string_view> keys)
{
    for (std::string_view key : keys) {
        if (r.has(key))
            return r.text(key);
    }
    return std::nullopt;
}

OptInt firstInteger(const JsonReader &r, std::initializer_list<std::string_view> keys)
{
    for (std::string_view key : keys) {
        if (r.has(key))
            return r.integer(key);
    }
    return std::nullopt;
}

// The text "10010" gives 10010, while "12a" or a number too large for 64 bits clears ok and fails.
OptInt integerOrDigits(const JsonReader &r, std::string_view key)
{
    const boost::json::value *value = r.find(key);
    if (!value)
        return std::nullopt;
    if (const auto *text = value->if_string()) {
        bool ok = false;
        const qint64 number = JsonReader::toQString(*text).toLongLong(&ok, 10);
        if (!ok)
            r.fail(key, "a decimal integer");
        return number;
    }
    return r.integer(key);
}

// Returns a reference to the object that was found, not a copy, so the JSON behind the reader must
// outlive its use.
const boost::json::object &nested(const JsonReader &r, std::string_view key)
{
    const boost::json::value *value = r.find(key);
    if (!value || !value->is_object())
        r.fail(key, "an object");
    return value->get_object();
}

std::optional<boost::json::object> object(const JsonReader &r, std::string_view key)
{
    const boost::json::value *value = r.find(key);
    if (!value)
        return std::nullopt;
    if (!value->is_object())
        r.fail(key, "an object");
    // The empty second argument selects the default memory resource, so the copy does not depend
    // on the storage of the JSON it came from.
    return boost::json::object(value->get_object(), {});
}

std::optional<boost::json::array> array(const JsonReader &r, std::string_view key)
{
    const boost::json::value *value = r.find(key);
    if (!value)
        return std::nullopt;
    if (!value->is_array())
        r.fail(key, "an array");
    // Copied onto the default memory resource for the same reason as in object.
    return boost::json::array(value->get_array(), {});
}

} // namespace model::tempo_reads
