#pragma once

#include "model/json_reader.h"
#include "model/json_writer.h"

namespace model::advanced_search {

/// The advanced search's text lists: none when the key is absent or null.
inline std::optional<QList<QString>> optionalTexts(const JsonReader &r, std::string_view key)
{
    return r.has(key) ? std::optional<QList<QString>>(r.textList(key)) : std::nullopt;
}

/// Writes a list that may be none (null).
inline boost::json::value textsValue(const std::optional<QList<QString>> &texts)
{
    return texts ? boost::json::value(JsonWriter::array(*texts)) : boost::json::value();
}

} // namespace model::advanced_search
