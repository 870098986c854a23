#pragma once

#include <QString>

#include <boost/json/array.hpp>
#include <boost/json/object.hpp>

/// Writes an editor document as HTML with inline styles (the form mail
/// clients read), for the description page's Markdown text. Every text,
/// table cells included, is escaped.
class DeltaToHtmlConverter
{
public:
    /// The operations in their JSON form; a table as a {"table": map} embed
    /// or as the table embed object's form, which are the same.
    static QString convert(const boost::json::array &operations);
    /// A table map as a bordered HTML table; the first row or column in "th"
    /// cells where the table has a header row or column.
    static QString tableHtml(const boost::json::object &table);
};
