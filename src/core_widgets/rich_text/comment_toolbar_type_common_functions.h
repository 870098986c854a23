#pragma once

#include <QString>

#include <boost/json/array.hpp>
#include <boost/json/object.hpp>

/// Writes an editor document as the Jira wiki markup that comments and
/// description fields are sent in. Every writing page converts through it, and
/// a form field makes a plain instance only to convert.
///
/// The user's text is written unchanged, so wiki characters typed keep their
/// wiki meaning; only a "|" inside a table cell is escaped, where it would end
/// the cell. Text read from Jira's HTML (its runs marked "verbatim") has its
/// wiki characters escaped, so that it comes back to Jira as it was shown.
class CommentToolbarTypeCommonFunctions
{
public:
    /// Mentions name Cloud users by account id and Data Center users by name.
    explicit CommentToolbarTypeCommonFunctions(bool isCloud) : m_isCloud(isCloud) {}

    /// The operations in their JSON form ({"insert", "attributes"} each); a
    /// table may be a {"table": map} embed or the table embed object's form.
    QString convertJsonToMarkdown(const boost::json::array &operations) const;

    /// The text wrapped in the markup of the inline attributes.
    static QString applyAttributes(const boost::json::object &attributes, const QString &text);
    /// The text in Jira's default text colour unless it already names a colour.
    static QString applyDefaultColort(const QString &text);

private:
    bool m_isCloud;
};
