/*
 * Converts media records to and from the JSON bytes that a hand-off stores. Writing goes from
 * record to object to array; reading goes the other way and checks the kind of each field before
 * taking it. A bad entry costs only itself, while text that does not parse gives an empty list.
 */
#include "platform/share_handoff/shared_media_file.h"

#include <boost/json.hpp>

#include <cmath>

namespace {

QString textOf(const boost::json::string &text)
{
    // The size is passed along, so a null character inside the text does not end it early.
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

boost::json::string jsonText(const QString &text)
{
    const QByteArray bytes = text.toUtf8();
    return boost::json::string(bytes.constData(), std::size_t(bytes.size()));
}

// A whole number of milliseconds, written as an integer or as a decimal without fraction.
std::optional<qint64> millisecondsOf(const boost::json::value *value)
{
    if (!value)
        return std::nullopt;
    if (value->is_int64())
        return value->get_int64();
    // The parser uses the unsigned kind only for numbers too large for int64; the bound keeps such
    // a number from turning negative in the cast.
    if (value->is_uint64() && value->get_uint64() <= std::uint64_t(std::numeric_limits<qint64>::max()))
        return qint64(value->get_uint64());
    // Covers numbers written like 1500.0 or 1.5e3, which parse as double. The bound comes before
    // llround, whose result must fit qint64.
    if (value->is_double() && std::isfinite(value->get_double()) && std::abs(value->get_double()) < 9e18)
        return std::llround(value->get_double());
    return std::nullopt;
}

} // namespace

boost::json::object SharedMediaFile::toJson() const
{
    boost::json::object json;
    json["path"] = jsonText(path);
    if (thumbnail)
        json["thumbnail"] = jsonText(*thumbnail);
    if (duration)
        json["duration"] = *duration;
    json["type"] = int(type);
    return json;
}

std::optional<SharedMediaFile> SharedMediaFile::fromJson(const boost::json::value &json)
{
    const boost::json::object *object = json.if_object();
    if (!object)
        return std::nullopt;
    const boost::json::value *path = object->if_contains("path");
    const boost::json::value *type = object->if_contains("type");
    // The order of the tests matters: each pointer and kind is checked before its value is read.
    // The range 0 to 2 must match the SharedMediaType numbers, because the cast below checks
    // nothing.
    if (!path || !path->is_string() || !type || !type->is_int64() || type->get_int64() < 0 || type->get_int64() > 2)
        return std::nullopt;
    SharedMediaFile file;
    file.path = textOf(path->get_string());
    file.type = SharedMediaType(type->get_int64());
    if (const boost::json::value *thumbnail = object->if_contains("thumbnail"); thumbnail && thumbnail->is_string())
        file.thumbnail = textOf(thumbnail->get_string());
    file.duration = millisecondsOf(object->if_contains("duration"));
    return file;
}

QByteArray SharedMediaFile::encodeList(const QList<SharedMediaFile> &files)
{
    boost::json::array array;
    for (const SharedMediaFile &file : files)
        array.push_back(file.toJson());
    const std::string text = boost::json::serialize(array);
    return QByteArray(text.data(), qsizetype(text.size()));
}

QList<SharedMediaFile> SharedMediaFile::decodeList(const QByteArray &json)
{
    boost::system::error_code error;
    // With an error code the parser reports malformed or empty input here instead of throwing.
    const boost::json::value value = boost::json::parse(std::string_view(json.constData(), std::size_t(json.size())), error);
    QList<SharedMediaFile> files;
    if (error || !value.is_array())
        return files;
    for (const boost::json::value &entry : value.get_array())
        if (std::optional<SharedMediaFile> file = fromJson(entry))
            files << *file;
    return files;
}
