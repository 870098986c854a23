#pragma once

#include <boost/json/value.hpp>

#include <QString>

namespace fake_jira {

/// Rich text as the two REST versions carry it: version 3 sends Atlassian documents
/// ({"type":"doc",...}), version 2 wiki markup, and `renderedFields` Jira's HTML.
/// The store keeps documents; these turn them into the other forms and back.
class DocumentText
{
public:
    static bool isDocument(const boost::json::value &value);
    /// Wiki markup: paragraphs on their own lines, *strong*, _em_, {{code}}, [text|url], hN. headings.
    static QString toWiki(const boost::json::value &document);
    /// The HTML Jira renders for the same text.
    static QString toHtml(const boost::json::value &document);
    /// A document of one paragraph per line of `text`; the inverse of toWiki for unmarked text.
    static boost::json::value fromText(const QString &text);
};

} // namespace fake_jira
