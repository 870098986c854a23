#pragma once

#include "screens/updates/models/version.h"

#include <boost/json/object.hpp>
#include <boost/json/value.hpp>

#include <QString>

#include <optional>

/// The strict reading of one object of the update document: a required member
/// must be present, non-null and of its type; an optional member may be absent
/// or null, but is of its type when present. Any break throws
/// UpdateFormatError naming the key.
class DocumentFields
{
public:
    /// Throws when `value` is not an object.
    explicit DocumentFields(const boost::json::value &value, const char *what);

    QString requiredText(const char *key) const;
    std::optional<QString> optionalText(const char *key) const;
    Version requiredVersion(const char *key) const;
    const boost::json::value &requiredObject(const char *key) const;
    /// Null when the member is absent or null.
    const boost::json::value *optionalObject(const char *key) const;
    const boost::json::array *optionalArray(const char *key) const;

private:
    /// Null when absent or null.
    const boost::json::value *find(const char *key) const;
    [[noreturn]] void fail(const char *key, const char *problem) const;

    const boost::json::object *m_object;
    const char *m_what;
};
