/*
 * Adds the number reads and writes that the board records need on top of the plain JsonReader
 * calls.
 */
#include "model/boards/board_data/board_data_reads.h"

namespace model::board_data {

OptDouble decimal(const JsonReader &r, std::string_view key)
{
    const boost::json::value *value = r.find(key);
    if (!value)
        return std::nullopt;
    if (value->is_double())
        return value->get_double();
    // JSON keeps 3 and 3.0 as different kinds, so a whole 3 arrives here and becomes 3.0. Beyond
    // 2^53 the conversion may round.
    if (value->is_int64())
        return double(value->get_int64());
    if (value->is_uint64())
        return double(value->get_uint64());
    // Nothing is returned after this call, so fail must not come back.
    r.fail(key, "a number");
}

QList<qint64> integerList(const JsonReader &r, std::string_view key)
{
    QList<qint64> numbers;
    const boost::json::value *value = r.find(key);
    if (!value)
        return numbers;
    const auto *array = value->if_array();
    if (!array)
        r.fail(key, "an array");
    for (const auto &element : *array) {
        const OptInt number = JsonReader::wholeNumber(element);
        // One element that is not a whole number rejects the entire list; [1, "2"] does not yield
        // a shortened [1].
        if (!number)
            r.fail(key, "whole numbers");
        numbers.append(*number);
    }
    return numbers;
}

boost::json::value toValue(const OptDouble &number)
{
    return number ? boost::json::value(*number) : boost::json::value();
}

} // namespace model::board_data
