#pragma once

#include "core_widgets/rich_text/delta.h"

#include <QString>

#include <optional>

class Clock;
class QRegularExpressionMatch;
struct GumboInternalNode;

/// The account whose Jira rendered the HTML: Cloud and Data Center render
/// attachments differently, and Cloud leaves its site address out of them.
struct HtmlSite
{
    bool isCloud = false;
    QString baseUrl;
};

/// Reads Jira's rendered HTML (comments, canned responses, rich-text field
/// values) into an editor document. It only builds the document: addresses
/// stay texts in attributes and embeds, and nothing is fetched.
class HtmlToDeltaConverter
{
public:
    /// Never empty: the document ends with a line break. Tables take their id
    /// from `clock`.
    static Delta htmlToDelta(const QString &html, const HtmlSite &site, const Clock &clock);
    /// "#" and three or six hexadecimal digits.
    static bool isHexColor(const QString &text);

private:
    HtmlToDeltaConverter(const HtmlSite &site, const Clock &clock) : m_site(site), m_clock(clock) {}

    /// An element's content; its styles, on top of those it is inside, cover all its text.
    Delta parseInlineStyles(const GumboInternalNode *element, const boost::json::object &inherited);
    /// A heading, its line marked with its level.
    Delta parseInline2Styles(const GumboInternalNode *heading, const boost::json::object &inherited);
    /// A list, one line per item; a nested list's items get lines of their own.
    Delta parseInline3Styles(const GumboInternalNode *list, const boost::json::object &inherited);
    Delta parseTable(const GumboInternalNode *table);
    /// A node within a line: texts, anchors and images by their own rules, other
    /// elements by their content, and blocks inside it on lines of their own.
    void readInlineNode(const GumboInternalNode *node, const boost::json::object &styles, Delta &into);
    void pushText(const GumboInternalNode *textNode, const boost::json::object &styles, Delta &into) const;
    void parseAnchor(const GumboInternalNode *anchor, const boost::json::object &styles, Delta &into);
    /// An image outside an attachment anchor.
    void parseImage(const GumboInternalNode *image, Delta &into) const;
    /// An image inside an anchor, named by the anchor's title.
    void parseAnchorImage(const GumboInternalNode *image, const std::optional<QString> &title, Delta &into) const;
    static boost::json::object parseListElementStyles(const GumboInternalNode *item);
    static void parseElementStyles(const GumboInternalNode *element, boost::json::object &map);
    /// The styles an element gives its content: `inherited` itself when the element adds none,
    /// else `own`, made of both (most elements add none, and a copy at every level costs).
    static const boost::json::object &stylesOver(const GumboInternalNode *element, const boost::json::object &inherited,
                                                 boost::json::object &own);
    static std::optional<QString> parseColorFromStyle(const QString &style);
    static std::optional<QString> parseBackgroundColorFromStyle(const QString &style);
    static std::optional<QString> parseRgbColorFromMatch(const QRegularExpressionMatch &match);
    /// An attachment address on the account's site; Cloud renders them without the site.
    QString onSite(const QString &address) const;

    const HtmlSite &m_site;
    const Clock &m_clock;
    /// Links whose title names no attached file, logged once per conversion.
    int m_linksWithoutAttachment = 0;
    /// How many elements the reader is inside; see HtmlDocument::kMaxDepth.
    int m_depth = 0;
    /// How many lists the list being read is nested in.
    int m_listDepth = 0;
};
