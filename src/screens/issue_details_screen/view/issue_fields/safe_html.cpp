/*
 * Parses HTML into a Gumbo tree and writes a new string from it, so nothing of the source markup
 * is copied across directly. sanitized starts write on the body's children, and write calls itself
 * depth first, appending to one shared output string. A tag falls into one of three groups: kept,
 * dropped with its contents, or unwrapped, where the tag goes but its children are still written.
 * Attributes are rebuilt one at a time from parsed values.
 */
#include "screens/issue_details_screen/view/issue_fields/safe_html.h"

#include "core_widgets/rich_text/html_document.h"

#include <gumbo.h>

#include <QUrl>

#include <array>

namespace safe_html {

namespace {

// A tag in neither this list nor kDroppedTags is unwrapped: a font element loses its tag but its
// text stays. Adding a tag here lets it through without its attributes, apart from those write
// rebuilds.
constexpr std::array kKeptTags{GUMBO_TAG_P,      GUMBO_TAG_BR,    GUMBO_TAG_B,     GUMBO_TAG_I,     GUMBO_TAG_U,
                               GUMBO_TAG_S,      GUMBO_TAG_STRONG, GUMBO_TAG_EM,   GUMBO_TAG_SPAN,  GUMBO_TAG_DIV,
                               GUMBO_TAG_UL,     GUMBO_TAG_OL,    GUMBO_TAG_LI,    GUMBO_TAG_TABLE, GUMBO_TAG_THEAD,
                               GUMBO_TAG_TBODY,  GUMBO_TAG_TR,    GUMBO_TAG_TH,    GUMBO_TAG_TD,    GUMBO_TAG_H1,
                               GUMBO_TAG_H2,     GUMBO_TAG_H3,    GUMBO_TAG_H4,    GUMBO_TAG_H5,    GUMBO_TAG_H6,
                               GUMBO_TAG_PRE,    GUMBO_TAG_CODE,  GUMBO_TAG_A,     GUMBO_TAG_SUB,   GUMBO_TAG_SUP,
                               GUMBO_TAG_BLOCKQUOTE, GUMBO_TAG_HR};
/// Elements dropped with everything inside them.
constexpr std::array kDroppedTags{GUMBO_TAG_SCRIPT, GUMBO_TAG_STYLE,  GUMBO_TAG_IFRAME, GUMBO_TAG_OBJECT,
                                  GUMBO_TAG_EMBED,  GUMBO_TAG_FORM,   GUMBO_TAG_HEAD,   GUMBO_TAG_TITLE,
                                  GUMBO_TAG_NOSCRIPT, GUMBO_TAG_TEMPLATE, GUMBO_TAG_SVG, GUMBO_TAG_MATH};

template<std::size_t N>
bool among(GumboTag tag, const std::array<GumboTag, N> &tags)
{
    for (GumboTag each : tags) {
        if (each == tag)
            return true;
    }
    return false;
}

// Returns an empty string for an address that can't be used. A host is required as well as the
// scheme, so a relative address such as "/browse/AB-1" gives no link, and neither does a missing
// href.
QString webLink(const GumboNode *element)
{
    const QUrl url(HtmlDocument::attribute(element, "href").value_or(QString()));
    const QString scheme = url.scheme().toLower();
    return url.isValid() && !url.host().isEmpty() && (scheme == u"http" || scheme == u"https") ? url.toString(QUrl::FullyEncoded)
                                                                                             : QString();
}

void write(const GumboNode *node, QString &out)
{
    if (node->type == GUMBO_NODE_TEXT || node->type == GUMBO_NODE_WHITESPACE || node->type == GUMBO_NODE_CDATA) {
        // Gumbo has already decoded the entities in text, so they must be escaped again; otherwise
        // text that spelled out a tag would turn into a real one.
        out += QString::fromUtf8(node->v.text.text).toHtmlEscaped();
        return;
    }
    // Comments end here and leave no trace in the output.
    if (node->type != GUMBO_NODE_ELEMENT && node->type != GUMBO_NODE_DOCUMENT)
        return;
    // A document node has no tag of its own. GUMBO_TAG_UNKNOWN is in neither list, so just its
    // children get written.
    const GumboTag tag = node->type == GUMBO_NODE_ELEMENT ? node->v.element.tag : GUMBO_TAG_UNKNOWN;
    if (among(tag, kDroppedTags))
        return;
    const bool kept = among(tag, kKeptTags);
    const QString name = QString::fromLatin1(gumbo_normalized_tagname(tag));
    if (kept) {
        out += QLatin1Char('<') + name;
        if (tag == GUMBO_TAG_A) {
            // An anchor whose address is refused is still written, without an href, so its text
            // stays in place. Escaping turns an ampersand in the query into its entity.
            if (const QString link = webLink(node); !link.isEmpty())
                out += QStringLiteral(" href=\"") + link.toHtmlEscaped() + QLatin1Char('"');
        }
        // The number is parsed and printed again instead of copying the attribute's text. "2"
        // stays 2, while "0", "-1" and "abc" all parse to 0 and are left out.
        for (const char *span : {"colspan", "rowspan"}) {
            if (const auto value = HtmlDocument::attribute(node, span); value && value->toUInt() > 0)
                out += QLatin1Char(' ') + QLatin1String(span) + QStringLiteral("=\"") + QString::number(value->toUInt()) + QLatin1Char('"');
        }
        out += QLatin1Char('>');
    }
    // The node's data is a union, so the children have to be read through the member that matches
    // the node type.
    const GumboVector &children = node->type == GUMBO_NODE_ELEMENT ? node->v.element.children : node->v.document.children;
    for (unsigned i = 0; i < children.length; ++i)
        write(static_cast<const GumboNode *>(children.data[i]), out);
    // Line breaks and rules are void elements in HTML and take no closing tag.
    if (kept && tag != GUMBO_TAG_BR && tag != GUMBO_TAG_HR)
        out += QStringLiteral("</") + name + QLatin1Char('>');
}

} // namespace

QString sanitized(const QString &html)
{
    const HtmlDocument document(html);
    QString out;
    const GumboNode *body = document.body();
    const GumboVector &children = body->v.element.children;
    for (unsigned i = 0; i < children.length; ++i)
        write(static_cast<const GumboNode *>(children.data[i]), out);
    return out;
}

} // namespace safe_html
