/*
 * Reads the named keys with the reader call for their kind and drops the results, since the
 * failure such a call raises is the whole effect.
 */
#include "model/kind_checks.h"

#include "model/lenient_reads.h"

namespace model {

void requireTexts(const JsonReader &r, std::initializer_list<std::string_view> keys)
{
    for (std::string_view key : keys)
        static_cast<void>(r.text(key));
}

void requireFlags(const JsonReader &r, std::initializer_list<std::string_view> keys)
{
    for (std::string_view key : keys)
        static_cast<void>(r.flag(key));
}

void requireNumbers(const JsonReader &r, std::initializer_list<std::string_view> keys)
{
    // The text "12" passes as well as the number 12, while 1.5 or "abc" fails.
    for (std::string_view key : keys)
        static_cast<void>(numberOrDigits(r, key));
}

void requireObjects(const JsonReader &r, std::initializer_list<std::string_view> keys)
{
    for (std::string_view key : keys) {
        // find() gives nullptr for null too, so only a present value of another kind fails.
        const boost::json::value *value = r.find(key);
        if (value && !value->is_object())
            r.fail(key, "an object");
    }
}

} // namespace model
