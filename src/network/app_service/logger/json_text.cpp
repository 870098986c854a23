/*
 * Writes Boost.JSON values as text in the forms the logger needs. Two recursive writers append to
 * one shared string, one for indented JSON and one for the unquoted map form; the compact form is
 * left to Boost's own serializer. Values that are neither object nor array end the recursion.
 */
#include "network/app_service/logger/json_text.h"

#include <boost/json.hpp>

namespace {
// Writes no indentation before the value itself, since the caller has already placed it after a
// key or a blank margin. Members stand at depth + 1 and the closing bracket at depth: for
// {"a":[1]} the key gets two blanks, the 1 four, and the "]" two.
void writeIndented(std::string &out, const boost::json::value &value, int depth)
{
    const std::string inner(std::size_t(depth + 1) * 2, ' ');
    const std::string outer(std::size_t(depth) * 2, ' ');
    if (const auto *object = value.if_object()) {
        if (object->empty()) {
            out += "{}";
            return;
        }
        out += "{\n";
        bool first = true;
        for (const auto &member : *object) {
            if (!first)
                out += ",\n";
            first = false;
            // Serializing the key as a JSON string adds the quotes and escapes whatever it
            // contains.
            out += inner + boost::json::serialize(boost::json::string(member.key())) + ": ";
            writeIndented(out, member.value(), depth + 1);
        }
        out += "\n" + outer + "}";
    } else if (const auto *array = value.if_array()) {
        if (array->empty()) {
            out += "[]";
            return;
        }
        out += "[\n";
        bool first = true;
        for (const auto &item : *array) {
            if (!first)
                out += ",\n";
            first = false;
            out += inner;
            writeIndented(out, item, depth + 1);
        }
        out += "\n" + outer + "]";
    } else {
        out += boost::json::serialize(value);
    }
}

// Keys and texts are written raw, so {"a":"x, y"} becomes {a: x, y}. The result is for reading and
// cannot be parsed back.
void writePlain(std::string &out, const boost::json::value &value)
{
    if (const auto *object = value.if_object()) {
        out += "{";
        bool first = true;
        for (const auto &member : *object) {
            if (!first)
                out += ", ";
            first = false;
            out += std::string(member.key()) + ": ";
            writePlain(out, member.value());
        }
        out += "}";
    } else if (const auto *array = value.if_array()) {
        out += "[";
        bool first = true;
        for (const auto &item : *array) {
            if (!first)
                out += ", ";
            first = false;
            writePlain(out, item);
        }
        out += "]";
    } else if (const auto *string = value.if_string()) {
        // Taken before the general case below, which would add quotes and escapes.
        out += std::string(*string);
    } else {
        out += boost::json::serialize(value);
    }
}
} // namespace

QString JsonText::indented(const boost::json::value &value)
{
    std::string out;
    writeIndented(out, value, 0);
    return QString::fromStdString(out);
}

QString JsonText::plainMap(const boost::json::value &value)
{
    std::string out;
    writePlain(out, value);
    return QString::fromStdString(out);
}

QString JsonText::compact(const boost::json::value &value)
{
    return QString::fromStdString(boost::json::serialize(value));
}
