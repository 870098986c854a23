/*
 * Splits rendered HTML into pieces to draw, and writes parsed nodes back as filtered HTML.
 * renderedPieces() parses the text, walks the root's children and writes each one that has visible
 * content through sanitisedHtml(); whether a child holds a table, a link or picture, or neither
 * decides the kind of its piece. The writing is one recursive walk in writeHtml(), which appends
 * to a shared output string and asks small helpers which elements go, which have no end tag and
 * what value an attribute keeps. A linked piece is parsed a second time, after its icon paths are
 * changed.
 */
#include "core_widgets/rich_text/rendered_html.h"

#include "core_widgets/rich_text/html_document.h"
#include "core_widgets/rich_text/html_to_markdown.h"

#include <QRegularExpression>
#include <QSet>

#include <gumbo.h>

namespace {

// Elements left out with all they hold: writeHtml() returns at one of these before it visits the
// children, so the text inside a form is not written either.
bool isDroppedElement(GumboTag tag)
{
    switch (tag) {
    case GUMBO_TAG_SCRIPT:
    case GUMBO_TAG_STYLE:
    case GUMBO_TAG_IFRAME:
    case GUMBO_TAG_OBJECT:
    case GUMBO_TAG_EMBED:
    case GUMBO_TAG_FRAME:
    case GUMBO_TAG_FRAMESET:
    case GUMBO_TAG_NOSCRIPT:
    case GUMBO_TAG_TEMPLATE:
    case GUMBO_TAG_LINK:
    case GUMBO_TAG_META:
    case GUMBO_TAG_BASE:
    case GUMBO_TAG_FORM:
    case GUMBO_TAG_APPLET:
        return true;
    default:
        return false;
    }
}

// Elements that have no content and get no end tag. An HTML parser reads "</br>" as one more line
// break, so closing them would change the text when a linked piece is parsed again.
bool isVoidElement(GumboTag tag)
{
    switch (tag) {
    case GUMBO_TAG_BR:
    case GUMBO_TAG_HR:
    case GUMBO_TAG_IMG:
    case GUMBO_TAG_INPUT:
    case GUMBO_TAG_COL:
    case GUMBO_TAG_WBR:
    case GUMBO_TAG_AREA:
    case GUMBO_TAG_SOURCE:
    case GUMBO_TAG_TRACK:
        return true;
    default:
        return false;
    }
}

// Serves text and attribute values alike: it also turns the double quote into an entity, and
// writeHtml() puts each value between double quotes.
QString escapeHtml(const QString &text)
{
    return text.toHtmlEscaped();
}

/// A style rebuilt from the properties rich text draws, each with a value of plain words,
/// numbers, lengths, colours and rgb() colours; none when nothing is left. Anything else goes,
/// escapes and functions included, so no style can name a picture to fetch.
std::optional<QString> allowedStyle(const QString &style)
{
    // For "color: red; width: 10px; background-color: url(x)" only "color: red;" is left: "width"
    // is not in the set, and parentheses match only after rgb or rgba.
    static const QSet<QString> properties{
        QStringLiteral("color"),        QStringLiteral("background-color"), QStringLiteral("font-weight"),
        QStringLiteral("font-style"),   QStringLiteral("font-size"),        QStringLiteral("text-decoration"),
        QStringLiteral("text-align"),   QStringLiteral("vertical-align"),   QStringLiteral("white-space"),
        QStringLiteral("border-width"), QStringLiteral("border-style"),     QStringLiteral("border-color"),
    };
    static const QRegularExpression value(QStringLiteral(
        R"(^(?:[#a-z0-9.%-]+|rgba?\([0-9., %]+\))(?:\s+(?:[#a-z0-9.%-]+|rgba?\([0-9., %]+\)))*$)"),
                                          QRegularExpression::CaseInsensitiveOption);
    QStringList kept;
    for (const QString &declaration : style.split(QLatin1Char(';'))) {
        const qsizetype colon = declaration.indexOf(QLatin1Char(':'));
        // A part without a colon is no declaration; this also passes over the empty part after a
        // closing semicolon.
        if (colon < 0)
            continue;
        const QString name = declaration.left(colon).trimmed().toLower();
        const QString given = declaration.mid(colon + 1).trimmed();
        if (properties.contains(name) && value.match(given).hasMatch())
            kept << name + QStringLiteral(": ") + given + QLatin1Char(';');
    }
    // None, not an empty string, so that writeHtml() leaves out the whole style attribute.
    return kept.isEmpty() ? std::nullopt : std::optional(kept.join(QLatin1Char(' ')));
}

/// The value an attribute is written with, none when it goes: no event handlers, no
/// addresses that are not http(s) or relative, no pictures fetched through backgrounds, and
/// styles rebuilt from what rich text draws.
std::optional<QString> keptAttributeValue(const QString &name, const QString &value)
{
    // These comparisons are case-sensitive, so the name has to arrive in lower case, as
    // writeHtml() passes it.
    if (name.startsWith(QLatin1String("on")) || name == QLatin1String("background") || name == QLatin1String("srcset")
        || name == QLatin1String("formaction") || name == QLatin1String("action"))
        return std::nullopt;
    if (name == QLatin1String("href") || name == QLatin1String("src"))
        return isSafeHtmlAddress(value) ? std::optional(value) : std::nullopt;
    if (name == QLatin1String("style"))
        return allowedStyle(value);
    return value;
}

// Appends the node and what is below it to `out`. `depth` counts from the node the walk began at
// and grows by one for each level of children.
void writeHtml(const GumboNode *node, int depth, QString &out)
{
    // Tested before anything else, so the limit bounds the recursion however deeply the markup is
    // nested; what lies below is flattened to escaped text.
    if (depth >= HtmlDocument::kMaxDepth) {
        out.append(escapeHtml(HtmlDocument::textOf(node)));
        return;
    }
    switch (node->type) {
    case GUMBO_NODE_TEXT:
    case GUMBO_NODE_WHITESPACE:
    case GUMBO_NODE_CDATA:
        out.append(escapeHtml(QString::fromUtf8(node->v.text.text)));
        return;
    case GUMBO_NODE_COMMENT:
        return;
    case GUMBO_NODE_DOCUMENT:
    case GUMBO_NODE_ELEMENT:
    case GUMBO_NODE_TEMPLATE:
        break;
    }
    const GumboVector *children = nullptr;
    QString tagName;
    // A document node keeps its children in another member of the union than an element does, and
    // it has no tag of its own to write.
    if (node->type == GUMBO_NODE_DOCUMENT) {
        children = &node->v.document.children;
    } else {
        const GumboElement &element = node->v.element;
        if (isDroppedElement(element.tag))
            return;
        children = &element.children;
        // An element Gumbo does not know gets an empty name: its tags are left out while its
        // children are still written, so "<foo>a</foo>" becomes "a".
        tagName = element.tag == GUMBO_TAG_UNKNOWN ? QString() : QString::fromUtf8(gumbo_normalized_tagname(element.tag));
    }
    if (!tagName.isEmpty()) {
        out.append(QLatin1Char('<') + tagName);
        const GumboVector &attributes = node->v.element.attributes;
        for (unsigned i = 0; i < attributes.length; ++i) {
            const auto *attribute = static_cast<const GumboAttribute *>(attributes.data[i]);
            const QString name = QString::fromUtf8(attribute->name).toLower();
            // Tests for a value, not for text: an attribute with an empty value is still written,
            // as name="".
            if (const std::optional<QString> value = keptAttributeValue(name, QString::fromUtf8(attribute->value)))
                out.append(QLatin1Char(' ') + name + QStringLiteral("=\"") + escapeHtml(*value) + QLatin1Char('"'));
        }
        out.append(QLatin1Char('>'));
        if (isVoidElement(node->v.element.tag))
            return;
    }
    for (unsigned i = 0; i < children->length; ++i)
        writeHtml(static_cast<const GumboNode *>(children->data[i]), depth + 1, out);
    if (!tagName.isEmpty())
        out.append(QStringLiteral("</") + tagName + QLatin1Char('>'));
}

/// On a site under "/jira", the attachment and mail icons of Jira's links load from the
/// site's root followed by their own path.
QString withIconPaths(QString html, const QString &baseUrl)
{
    static const QString context = QStringLiteral("/jira");
    if (!baseUrl.endsWith(context))
        return html;
    QString root = baseUrl;
    root.remove(root.indexOf(context), context.size());
    for (const QString &icon : {QStringLiteral("/jira/images/icons/link_attachment_7.gif"),
                                QStringLiteral("/jira/images/icons/mail_small.gif")}) {
        if (html.contains(icon))
            return html.replace(icon, root + icon);
    }
    return html;
}

/// Whether the node holds a picture or a link that the converter keeps.
bool holdsLinkOrPicture(const GumboNode *node)
{
    const auto isLinkOrPicture = [](const GumboNode *element) {
        const GumboTag tag = element->v.element.tag;
        const char *address = tag == GUMBO_TAG_IMG ? "src" : tag == GUMBO_TAG_A ? "href" : nullptr;
        const std::optional<QString> value = address ? HtmlDocument::attribute(element, address) : std::nullopt;
        return value && isSafeHtmlAddress(*value);
    };
    // The type is tested first because the lambda reads the element member of the node's union.
    // The node itself is tested as well as the elements below it.
    return node->type == GUMBO_NODE_ELEMENT && (isLinkOrPicture(node) || HtmlDocument::findElement(node, isLinkOrPicture));
}

// Text other than blanks counts, and so do a picture, a rule and a table without any text. A body
// with nothing but line breaks has none of these and gives no piece.
bool holdsVisibleContent(const GumboNode *node)
{
    if (!HtmlDocument::textOf(node).trimmed().isEmpty())
        return true;
    const auto isVisible = [](const GumboNode *element) {
        const GumboTag tag = element->v.element.tag;
        return tag == GUMBO_TAG_IMG || tag == GUMBO_TAG_HR || tag == GUMBO_TAG_TABLE;
    };
    return node->type == GUMBO_NODE_ELEMENT && (isVisible(node) || HtmlDocument::findElement(node, isVisible));
}

} // namespace

QString sanitisedHtml(const GumboNode *node)
{
    QString out;
    writeHtml(node, 0, out);
    return out;
}

QList<RenderedPiece> renderedPieces(const QString &html, const QString &baseUrl)
{
    QList<RenderedPiece> pieces;
    const HtmlDocument document(html);
    const GumboVector &children = document.root()->v.element.children;
    for (unsigned i = 0; i < children.length; ++i) {
        const auto *child = static_cast<const GumboNode *>(children.data[i]);
        // The root may also have comments or blanks between its elements; they give no piece.
        if (child->type != GUMBO_NODE_ELEMENT || !holdsVisibleContent(child))
            continue;
        const QString outer = sanitisedHtml(child);
        // Text and attribute values are escaped in `outer`, so "<table" can only come from a real
        // tag. The test comes before the one for links, so a body with both a table and links
        // becomes one Table piece.
        if (outer.contains(QLatin1String("<table"))) {
            pieces.append({RenderedPiece::Kind::Table, htmlToMarkdown(child)});
        } else if (holdsLinkOrPicture(child)) {
            // The paths are changed in the written text, which then has to be parsed again because
            // the converter takes a node.
            const HtmlDocument fixed(withIconPaths(outer, baseUrl));
            pieces.append({RenderedPiece::Kind::Linked, htmlToMarkdown(fixed.body())});
        } else {
            pieces.append({RenderedPiece::Kind::Html, outer});
        }
    }
    return pieces;
}
