/*
 * Turns Markdown text into a tree of nodes by feeding md4c's events to a stack of open elements.
 * parseMarkdown() passes a TreeBuilder through md4c's user pointer; entering a block or span
 * pushes an element, text goes to the innermost one, and leaving pops it into its parent. The
 * bottom of the stack is a nameless root whose children are the result. Three counters track what
 * the stack does not show: blocks being skipped, elements past the depth limit, and open pictures.
 * Enter and leave calls must pair up, or counters and stack drift apart.
 */
#include "core_widgets/markdown/markdown_node.h"

#include <md4c.h>

#include <QTextDocumentFragment>

namespace {

// The size bounds the read, as md4c's strings are not zero-terminated.
QString attributeText(const MD_ATTRIBUTE &attribute)
{
    return attribute.text ? QString::fromUtf8(attribute.text, qsizetype(attribute.size)) : QString();
}

// Null for the default alignment, so the caller leaves the attribute out and an unmarked column
// stays distinct from one marked left.
const char *alignName(MD_ALIGN align)
{
    switch (align) {
    case MD_ALIGN_LEFT: return "left";
    case MD_ALIGN_CENTER: return "center";
    case MD_ALIGN_RIGHT: return "right";
    case MD_ALIGN_DEFAULT: break;
    }
    return nullptr;
}

/// Builds the tree from md4c's callbacks: an open element per entered block or span.
class TreeBuilder
{
public:
    // The root is pushed directly, not through open(), so m_leaf has no entry for it and stays one
    // shorter than m_open.
    TreeBuilder() { m_open.push_back(MarkdownNode::element(QString())); }

    // Moves the children out of the root, so call it once, after parsing has ended.
    std::vector<MarkdownNode> take() { return std::move(*m_open.front().children); }

    int enterBlock(MD_BLOCKTYPE type, void *detail)
    {
        // While skipping, a block of whatever type raises the count, so skipping ends only when
        // the outermost HTML block is left.
        if (m_skipping || type == MD_BLOCK_HTML) {
            ++m_skipping;
            return 0;
        }
        switch (type) {
        // The root already stands for the document, so nothing is pushed, and leaveBlock() pops
        // nothing for it.
        case MD_BLOCK_DOC: return 0;
        case MD_BLOCK_QUOTE: open(QStringLiteral("blockquote")); break;
        case MD_BLOCK_UL: open(QStringLiteral("ul")); break;
        case MD_BLOCK_OL: {
            const auto *ol = static_cast<MD_BLOCK_OL_DETAIL *>(detail);
            QHash<QString, QString> attributes;
            // A list starting at 3 gets start="3"; one starting at 1 gets no attribute.
            if (ol->start != 1)
                attributes.insert(QStringLiteral("start"), QString::number(ol->start));
            open(QStringLiteral("ol"), attributes);
            break;
        }
        case MD_BLOCK_LI: {
            const auto *li = static_cast<MD_BLOCK_LI_DETAIL *>(detail);
            // Past the depth limit the item is not pushed, and a checkbox would end up in an outer
            // element, so it is left out.
            if (open(QStringLiteral("li")) && li->is_task) {
                QHash<QString, QString> attributes{{QStringLiteral("type"), QStringLiteral("checkbox")}};
                if (li->task_mark != ' ')
                    attributes.insert(QStringLiteral("checked"), QStringLiteral("true"));
                append(MarkdownNode::element(QStringLiteral("input"), attributes, false));
            }
            break;
        }
        case MD_BLOCK_HR: open(QStringLiteral("hr"), {}, false); break;
        case MD_BLOCK_H:
            open(QStringLiteral("h%1").arg(static_cast<MD_BLOCK_H_DETAIL *>(detail)->level));
            break;
        case MD_BLOCK_CODE:
            // Two elements for one block: leaveBlock() has to close twice for this type.
            open(QStringLiteral("pre"));
            open(QStringLiteral("code"));
            break;
        case MD_BLOCK_P: open(QStringLiteral("p")); break;
        case MD_BLOCK_TABLE: open(QStringLiteral("table")); break;
        case MD_BLOCK_THEAD: open(QStringLiteral("thead")); break;
        case MD_BLOCK_TBODY: open(QStringLiteral("tbody")); break;
        case MD_BLOCK_TR: open(QStringLiteral("tr")); break;
        case MD_BLOCK_TH:
        case MD_BLOCK_TD: {
            QHash<QString, QString> attributes;
            if (const char *align = alignName(static_cast<MD_BLOCK_TD_DETAIL *>(detail)->align))
                attributes.insert(QStringLiteral("align"), QString::fromLatin1(align));
            open(type == MD_BLOCK_TH ? QStringLiteral("th") : QStringLiteral("td"), attributes);
            break;
        }
        case MD_BLOCK_HTML: break;
        }
        // Zero tells md4c to go on; any other result from a callback stops the parse.
        return 0;
    }

    int leaveBlock(MD_BLOCKTYPE type)
    {
        if (m_skipping) {
            --m_skipping;
            return 0;
        }
        if (type == MD_BLOCK_DOC)
            return 0;
        if (type == MD_BLOCK_CODE)
            close();
        close();
        return 0;
    }

    int enterSpan(MD_SPANTYPE type, void *detail)
    {
        if (m_skipping)
            return 0;
        switch (type) {
        case MD_SPAN_EM: open(QStringLiteral("em")); break;
        case MD_SPAN_STRONG: open(QStringLiteral("strong")); break;
        case MD_SPAN_DEL: open(QStringLiteral("del")); break;
        case MD_SPAN_CODE: open(QStringLiteral("code")); break;
        case MD_SPAN_A: {
            const auto *a = static_cast<MD_SPAN_A_DETAIL *>(detail);
            QHash<QString, QString> attributes{{QStringLiteral("href"), attributeText(a->href)}};
            if (a->title.size)
                attributes.insert(QStringLiteral("title"), attributeText(a->title));
            open(QStringLiteral("a"), attributes);
            break;
        }
        case MD_SPAN_IMG: {
            // The alternative text arrives as the span's text; it becomes the "alt" attribute.
            const auto *img = static_cast<MD_SPAN_IMG_DETAIL *>(detail);
            QHash<QString, QString> attributes{{QStringLiteral("src"), attributeText(img->src)}};
            if (img->title.size)
                attributes.insert(QStringLiteral("title"), attributeText(img->title));
            // Opened with a child list, although a picture ends up without one, because text()
            // needs a place to collect the alternative text.
            open(QStringLiteral("img"), attributes);
            ++m_inImage;
            break;
        }
        // Even a span without a tag of its own needs an element, because leaveSpan() closes one
        // for each span.
        default: open(QStringLiteral("span")); break;
        }
        return 0;
    }

    int leaveSpan(MD_SPANTYPE type)
    {
        if (m_skipping)
            return 0;
        // Lowered even for a flattened picture, because enterSpan() raises it whether or not the
        // element was pushed.
        if (type == MD_SPAN_IMG)
            --m_inImage;
        // A flattened picture's alternative text stays in the element it was read into.
        if (type == MD_SPAN_IMG && !m_flattened) {
            MarkdownNode &img = m_open.back();
            QString alt;
            for (const MarkdownNode &child : *img.children)
                alt += child.text.value_or(QString());
            img.attributes.insert(QStringLiteral("alt"), alt);
            // close() keeps the list of an element opened with children, so it is dropped here.
            img.children.reset();
        }
        close();
        return 0;
    }

    int text(MD_TEXTTYPE type, const MD_CHAR *data, MD_SIZE size)
    {
        if (m_skipping)
            return 0;
        QString piece = QString::fromUtf8(data, qsizetype(size));
        switch (type) {
        case MD_TEXT_NULLCHAR: piece = QString(QChar(0xFFFD)); break;
        case MD_TEXT_BR:
            // The alternative text becomes a plain attribute, which cannot hold a "br" element.
            if (m_inImage) {
                piece = QStringLiteral(" ");
                break;
            }
            append(MarkdownNode::element(QStringLiteral("br"), {}, false));
            return 0;
        case MD_TEXT_SOFTBR: piece = QStringLiteral("\n"); break;
        // The entity arrives as written; "&amp;" goes through Qt's HTML reader and comes out as
        // "&".
        case MD_TEXT_ENTITY: piece = QTextDocumentFragment::fromHtml(piece).toPlainText(); break;
        default: break;
        }
        // The list exists here even for a leaf, because open() gives one to each element it
        // pushes.
        auto &siblings = *m_open.back().children;
        // md4c may hand one run of text over in pieces; the tree keeps it as one node.
        if (!siblings.empty() && siblings.back().isText())
            *siblings.back().text += piece;
        else
            siblings.push_back(MarkdownNode::textNode(piece));
        return 0;
    }

private:
    /// Whether the element was opened: below the depth bound it is not, and what it holds
    /// goes to the innermost open element.
    bool open(QString tag, QHash<QString, QString> attributes = {}, bool withChildren = true)
    {
        // The root element takes no level.
        if (qsizetype(m_open.size()) > kMarkdownMaxDepth) {
            // With a limit of 100 the stack holds the root and at most 100 elements; at size 101 a
            // further element is only counted.
            ++m_flattened;
            return false;
        }
        // A leaf also gets a list while it is open, and m_leaf notes that close() has to remove
        // it.
        m_open.push_back(MarkdownNode::element(std::move(tag), std::move(attributes), true));
        m_open.back().children->reserve(withChildren ? 4 : 0);
        m_leaf.push_back(!withChildren);
        return true;
    }
    void close()
    {
        // Flattened elements are always the innermost ones, so while the count is above zero this
        // call ends one of them and the stack must stay as it is.
        if (m_flattened) {
            --m_flattened;
            return;
        }
        // The node has to leave the stack before append() runs, since append() adds to whatever is
        // on top, which is then the parent.
        MarkdownNode node = std::move(m_open.back());
        m_open.pop_back();
        if (m_leaf.back())
            node.children.reset();
        m_leaf.pop_back();
        append(std::move(node));
    }
    void append(MarkdownNode node) { m_open.back().children->push_back(std::move(node)); }

    // Open elements from the root to the innermost; a finished element moves into the one before
    // it.
    std::vector<MarkdownNode> m_open;
    std::vector<bool> m_leaf;
    int m_skipping = 0;
    /// Elements entered below the depth bound and not yet left.
    int m_flattened = 0;
    int m_inImage = 0;
};

} // namespace

std::vector<MarkdownNode> parseMarkdown(const QString &text)
{
    // Has to outlive md_parse(), which reads these bytes in place.
    const QByteArray utf8 = text.toUtf8();
    TreeBuilder builder;
    MD_PARSER parser{};
    parser.flags = MD_DIALECT_GITHUB;
    // Lambdas without captures convert to the plain function pointers md4c takes, so the builder
    // comes in as the last argument.
    parser.enter_block = [](MD_BLOCKTYPE type, void *detail, void *self) {
        return static_cast<TreeBuilder *>(self)->enterBlock(type, detail);
    };
    parser.leave_block = [](MD_BLOCKTYPE type, void *, void *self) { return static_cast<TreeBuilder *>(self)->leaveBlock(type); };
    parser.enter_span = [](MD_SPANTYPE type, void *detail, void *self) {
        return static_cast<TreeBuilder *>(self)->enterSpan(type, detail);
    };
    parser.leave_span = [](MD_SPANTYPE type, void *, void *self) { return static_cast<TreeBuilder *>(self)->leaveSpan(type); };
    parser.text = [](MD_TEXTTYPE type, const MD_CHAR *data, MD_SIZE size, void *self) {
        return static_cast<TreeBuilder *>(self)->text(type, data, size);
    };
    md_parse(utf8.constData(), MD_SIZE(utf8.size()), &parser, &builder);
    return builder.take();
}
