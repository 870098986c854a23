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

    Delta parseInlineStyles(const GumboInternalNode *element);
    /// A heading, its line marked with its level.
    Delta parseInline2Styles(const GumboInternalNode *heading);
    /// A list, one line per item.
    Delta parseInline3Styles(const GumboInternalNode *list);
    Delta parseTable(const GumboInternalNode *table) const;
    /// An element within a line: anchors and images by their own rules, others by their content.
    /// Items and headings read theirs this way too, so that their links and mentions stay.
    void readInlineElement(const GumboInternalNode *element, Delta &into);
    void parseAnchor(const GumboInternalNode *anchor, Delta &into);
    void parseCloudImage(const GumboInternalNode *image, Delta &into) const;
    static boost::json::object parseListElementStyles(const GumboInternalNode *item);
    static void parseElementStyles(const GumboInternalNode *element, boost::json::object &map);
    static std::optional<QString> parseColorFromStyle(const QString &style);
    static std::optional<QString> parseBackgroundColorFromStyle(const QString &style);
    static std::optional<QString> parseRgbColorFromMatch(const QRegularExpressionMatch &match);
    /// An attachment address on the account's site; Cloud renders them without the site.
    QString onSite(const QString &address) const;

    const HtmlSite &m_site;
    const Clock &m_clock;
    /// The styles waiting for the next text run, which takes them and empties
    /// them. Each conversion has its own, so conversions never mix their styles.
    boost::json::object m_attributes;
    /// Links whose title names no attached file, logged once per conversion.
    int m_linksWithoutAttachment = 0;
};
