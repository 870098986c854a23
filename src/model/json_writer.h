/*
 * Collects members through chained add() calls until take() hands the finished object over. The
 * add() templates convert their argument by toValue() or array() and pass it to the add() for a
 * ready JSON value. Shared records are followed to what they point at, and a record answers with
 * its own toJson(), so nesting needs no extra code.
 */
#pragma once

#include "model/json_types.h"

#include <boost/json/array.hpp>

#include <QList>

#include <string_view>

namespace model {

/// Builds the JSON object of a record's writing: keys in the order they are added, an empty field
/// written as null, nested records by their own `toJson`, lists as arrays.
class JsonWriter
{
public:
    // `keys` is a capacity hint; more members may be added.
    explicit JsonWriter(std::size_t keys = 0);

    JsonWriter &add(std::string_view key, const OptString &value);
    JsonWriter &add(std::string_view key, const QString &value);
    JsonWriter &add(std::string_view key, const OptInt &value);
    JsonWriter &add(std::string_view key, qint64 value);
    JsonWriter &add(std::string_view key, const OptBool &value);
    JsonWriter &add(std::string_view key, bool value);
    JsonWriter &add(std::string_view key, boost::json::value value);

    // OptString, OptInt and OptBool have non-template overloads, which win for those types; this
    // one serves other optionals.
    template <class T>
    JsonWriter &add(std::string_view key, const std::optional<T> &record)
    {
        return add(key, record ? boost::json::value(toValue(*record)) : boost::json::value());
    }

    template <class T>
    JsonWriter &add(std::string_view key, const std::shared_ptr<T> &record)
    {
        return add(key, record ? boost::json::value(toValue(*record)) : boost::json::value());
    }

    template <class T>
    JsonWriter &add(std::string_view key, const QList<T> &list)
    {
        return add(key, boost::json::value(array(list)));
    }

    // Moves the members out, so call it last.
    boost::json::object take() { return std::move(m_object); }

    static boost::json::value toValue(const QString &text);
    static boost::json::value toValue(const OptString &text);

    template <class T>
    static boost::json::value toValue(const std::shared_ptr<T> &record)
    {
        return record ? boost::json::value(toValue(*record)) : boost::json::value();
    }

    // Catch-all for types without a closer overload; T needs a const toJson().
    template <class T>
    static boost::json::value toValue(const T &record)
    {
        return record.toJson();
    }

    template <class T>
    static boost::json::array array(const QList<T> &list)
    {
        // An empty list gives an empty array, not null.
        boost::json::array result;
        result.reserve(std::size_t(list.size()));
        for (const T &element : list)
            result.emplace_back(toValue(element));
        return result;
    }

private:
    boost::json::object m_object;
};

} // namespace model
