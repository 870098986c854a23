/*
 * Reads an issue's "fields" and "changelog" as two independent maps.
 */
#include "model/history_response.h"

#include "model/json_answer.h"
#include "model/json_reader.h"

namespace model {

namespace {

std::optional<boost::json::object> map(const JsonReader &r, std::string_view key)
{
    const boost::json::value *value = r.find(key);
    if (!value)
        return std::nullopt;
    if (!value->is_object())
        r.fail(key, "an object");
    // A copy of its own, so the result can outlive the answer it was read from.
    return ownedCopy(value->get_object());
}

} // namespace

HistoryResponse HistoryResponse::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "HistoryResponse");
    return HistoryResponse{map(r, "fields"), map(r, "changelog")};
}

// Both maps are present but empty here, unlike the absent maps fromJson gives for missing keys.
HistoryResponse HistoryResponse::empty()
{
    return HistoryResponse{boost::json::object(), boost::json::object()};
}

} // namespace model
