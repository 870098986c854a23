#include "screens/updates/models/document_fields.h"

#include <string>

DocumentFields::DocumentFields(const boost::json::value &value, const char *what)
    : m_object(value.if_object())
    , m_what(what)
{
    if (!m_object)
        throw UpdateFormatError(std::string(what) + " is not an object");
}

const boost::json::value *DocumentFields::find(const char *key) const
{
    const boost::json::value *member = m_object->if_contains(key);
    return member && !member->is_null() ? member : nullptr;
}

void DocumentFields::fail(const char *key, const char *problem) const
{
    throw UpdateFormatError(std::string(m_what) + "." + key + " " + problem);
}

std::optional<QString> DocumentFields::optionalText(const char *key) const
{
    const boost::json::value *member = find(key);
    if (!member)
        return std::nullopt;
    if (!member->is_string())
        fail(key, "is not a text");
    const boost::json::string &text = member->get_string();
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

QString DocumentFields::requiredText(const char *key) const
{
    std::optional<QString> text = optionalText(key);
    if (!text)
        fail(key, "is missing");
    return *text;
}

Version DocumentFields::requiredVersion(const char *key) const
{
    return Version::fromString(requiredText(key));
}

const boost::json::value *DocumentFields::optionalObject(const char *key) const
{
    const boost::json::value *member = find(key);
    if (member && !member->is_object())
        fail(key, "is not an object");
    return member;
}

const boost::json::value &DocumentFields::requiredObject(const char *key) const
{
    const boost::json::value *member = optionalObject(key);
    if (!member)
        fail(key, "is missing");
    return *member;
}

const boost::json::array *DocumentFields::optionalArray(const char *key) const
{
    const boost::json::value *member = find(key);
    if (member && !member->is_array())
        fail(key, "is not a list");
    return member ? &member->get_array() : nullptr;
}
