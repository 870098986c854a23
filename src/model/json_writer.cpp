/*
 * Turns texts, numbers and flags into JSON values and stores them as members of one object. Each
 * typed add() passes its converted value to the add() that takes a ready JSON value, which alone
 * changes the object.
 */
#include "model/json_writer.h"

namespace model {

JsonWriter::JsonWriter(std::size_t keys)
{
    m_object.reserve(keys);
}

JsonWriter &JsonWriter::add(std::string_view key, boost::json::value value)
{
    // A key added again keeps its first position and takes the newer value.
    m_object.insert_or_assign(key, std::move(value));
    return *this;
}

JsonWriter &JsonWriter::add(std::string_view key, const OptString &value)
{
    return add(key, toValue(value));
}

JsonWriter &JsonWriter::add(std::string_view key, const QString &value)
{
    return add(key, toValue(value));
}

JsonWriter &JsonWriter::add(std::string_view key, const OptInt &value)
{
    return add(key, value ? boost::json::value(*value) : boost::json::value());
}

JsonWriter &JsonWriter::add(std::string_view key, qint64 value)
{
    return add(key, boost::json::value(value));
}

JsonWriter &JsonWriter::add(std::string_view key, const OptBool &value)
{
    return add(key, value ? boost::json::value(*value) : boost::json::value());
}

JsonWriter &JsonWriter::add(std::string_view key, bool value)
{
    return add(key, boost::json::value(value));
}

boost::json::value JsonWriter::toValue(const QString &text)
{
    const QByteArray utf8 = text.toUtf8();
    // The JSON string copies the bytes, so `utf8` may end with this call; passing the size keeps
    // embedded zero characters.
    return boost::json::string(boost::json::string_view(utf8.constData(), std::size_t(utf8.size())));
}

boost::json::value JsonWriter::toValue(const OptString &text)
{
    return text ? toValue(*text) : boost::json::value();
}

} // namespace model
