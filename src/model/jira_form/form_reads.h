#pragma once

#include "model/lenient_reads.h"

#include <utility>

// The forms service's answers are read leniently: a member of the wrong JSON kind leaves its
// field empty, it never fails the whole form.
namespace model {

/// A map from text ids to records, in the answer's member order.
template <class T>
using FormMap = QList<std::pair<QString, T>>;

/// The object under `key` as a map; a member that is not an object maps to the empty record.
template <class T>
std::optional<FormMap<T>> formMap(const JsonReader &r, std::string_view key)
{
    const boost::json::value *value = r.find(key);
    if (!value || !value->is_object())
        return std::nullopt;
    FormMap<T> map;
    map.reserve(qsizetype(value->get_object().size()));
    for (const auto &entry : value->get_object()) {
        const QString id = JsonReader::toQString(entry.key());
        map.append({id, entry.value().is_object() ? T::fromJson(entry.value()) : T()});
    }
    return map;
}

/// The texts of the array under `key`, each element in its text form, null elements dropped.
std::optional<QList<QString>> formTexts(const JsonReader &r, std::string_view key);

/// The object under `key`, shared as it was read; none for any other value.
JsonObjectPtr formObject(const JsonReader &r, std::string_view key);

/// The object elements of the array under `key`, each shared as it was read.
std::optional<QList<JsonObjectPtr>> formObjects(const JsonReader &r, std::string_view key);

/// Kept JSON objects compare by content.
bool sameJson(const JsonObjectPtr &a, const JsonObjectPtr &b);
bool sameJson(const std::optional<QList<JsonObjectPtr>> &a, const std::optional<QList<JsonObjectPtr>> &b);

} // namespace model
