#pragma once

#include <QString>

#include <boost/json/array.hpp>
#include <boost/json/object.hpp>

#include <memory>
#include <variant>
#include <vector>

class BlockEmbed;

/// What one operation inserts: a text run (which may span lines; "\n" ends a
/// line), an embed in its {kind: data} map form, or an embed object.
using DeltaInsert = std::variant<QString, boost::json::object, std::shared_ptr<BlockEmbed>>;

/// One insert operation. Inline styles stand on text runs; the styles of a
/// whole line (header, list, quote) stand on the "\n" that ends it. An empty
/// attribute map is the same as none.
struct DeltaOperation
{
    DeltaInsert insert;
    boost::json::object attributes;

    bool isText() const { return std::holds_alternative<QString>(insert); }
    /// {"insert": ..., "attributes": ...}, the attributes only when there are some.
    boost::json::object toJson() const;
};

/// The editor's document: an ordered list of insert operations.
class Delta
{
public:
    const std::vector<DeltaOperation> &operations() const { return m_operations; }
    /// The operations of a document that is going, moved out rather than copied.
    std::vector<DeltaOperation> takeOperations() && { return std::move(m_operations); }
    bool isEmpty() const { return m_operations.empty(); }

    /// Adds an operation at the end; a text run with the same attributes as a
    /// text run before it joins that run. An empty text adds nothing.
    void push(DeltaInsert insert, boost::json::object &&attributes = {});
    /// The same, copying the attributes only when the operation is not joined to the last.
    void push(DeltaInsert insert, const boost::json::object &attributes);
    /// Adds a part at the end: its first operation through push, the others as they are.
    void append(const Delta &part);
    /// The same, moving the part's operations instead of copying them.
    void append(Delta &&part);

    /// The operations' JSON forms, in order.
    boost::json::array toJson() const;

private:
    /// Joins a text run to the last operation when it can; whether it did, or had nothing to add.
    bool joined(const DeltaInsert &insert, const boost::json::object &attributes);

    std::vector<DeltaOperation> m_operations;
};
