#pragma once

#include "model/json_reader.h"

#include <initializer_list>
#include <span>

namespace model {

/// The "node" object of every element of an "edges" array of a connection in the graph answers.
template <class T>
QList<T> readEdgeNodes(const JsonReader &owner, std::string_view key, const boost::json::value &edges)
{
    const boost::json::array *array = edges.if_array();
    if (!array)
        owner.fail(key, "an array");
    QList<T> nodes;
    nodes.reserve(qsizetype(array->size()));
    for (const boost::json::value &edge : *array) {
        const JsonReader element(edge, "edge");
        const boost::json::value *node = element.find("node");
        if (!node)
            element.fail("node", "an object");
        nodes.append(T::fromJson(*node));
    }
    return nodes;
}

/// The value along `path` of nested objects below `r`'s object; nullptr as soon as a step is absent
/// or null, a failure when a step is not an object.
const boost::json::value *findPath(const JsonReader &r, std::span<const std::string_view> path);

inline const boost::json::value *findPath(const JsonReader &r, std::initializer_list<std::string_view> path)
{
    return findPath(r, std::span<const std::string_view>(path.begin(), path.size()));
}

} // namespace model
