/*
 * Turns a parsed Markdown tree into nested views, walking it depth first. visitBefore() opens a
 * block or an inline, visitText() adds pieces to the innermost inline, and visitAfter() closes the
 * element and hands the result to its parent. The open elements live on stacks shared by these
 * methods, so what one puts on, the other has to take off. Inline pieces gather until a block
 * starts or ends; addAnonymousBlockIfNeeded() then turns them into one Flow view in the current
 * block. Links are collected beside the views, and the text refers to them by index.
 */
#include "core_widgets/markdown/markdown_builder.h"

#include <QBuffer>
#include <QImageReader>
#include <QRegularExpression>
#include <QSet>
#include <QUrl>

namespace {

bool isBlockTag(const QString &tag)
{
    // The cell tags th and td are left out on purpose of the walk: they are handled as inlines,
    // and visitAfter() puts their merged pieces into the table's last row.
    static const QSet<QString> tags{QStringLiteral("p"),  QStringLiteral("h1"),    QStringLiteral("h2"),
                                    QStringLiteral("h3"), QStringLiteral("h4"),    QStringLiteral("h5"),
                                    QStringLiteral("h6"), QStringLiteral("li"),    QStringLiteral("blockquote"),
                                    QStringLiteral("pre"), QStringLiteral("ol"),   QStringLiteral("ul"),
                                    QStringLiteral("hr"), QStringLiteral("table"), QStringLiteral("thead"),
                                    QStringLiteral("tbody"), QStringLiteral("tr")};
    return tags.contains(tag);
}

bool isListTag(const QString &tag)
{
    return tag == u"ul" || tag == u"ol";
}

// The text a link is known by. An element without children gives its alt attribute, so a link
// around a picture alone is named by the picture's alt text.
QString extractText(const MarkdownNode &node)
{
    if (node.isText())
        return {};
    if (!node.children) {
        if (node.attributes.isEmpty())
            return {};
        return node.attributes.value(QStringLiteral("alt"));
    }
    QString text;
    for (const MarkdownNode &child : *node.children)
        text += child.isText() ? *child.text : extractText(child);
    return text;
}

QString richText(const QString &text)
{
    // Escaping comes first; the other way round the inserted line break tags would be escaped too
    // and show as text.
    return text.toHtmlEscaped().replace(u'\n', QStringLiteral("<br/>"));
}

} // namespace

MarkdownBuilder::MarkdownBuilder(MarkdownStyleSheet sheet, MarkdownImageContext images)
    : m_sheet(std::move(sheet))
    , m_images(std::move(images))
{
}

MarkdownBuild MarkdownBuilder::build(const std::vector<MarkdownNode> &nodes)
{
    // All state of an earlier run is dropped, so one builder can build again and link indexes
    // start from 0.
    m_listTags.clear();
    m_blocks.clear();
    m_tables.clear();
    m_inlines.clear();
    m_linkStack.clear();
    m_links.clear();
    m_openBlockTag.clear();
    m_lastTag.clear();
    m_inQuote = false;
    // The root block has an empty tag and gathers the top-level views. No element's end takes it
    // off, so it is still there as the first block when the walk is over.
    m_blocks.append(Block{});
    for (const MarkdownNode &node : nodes)
        visit(node);
    return MarkdownBuild{m_blocks.first().children, m_links};
}

void MarkdownBuilder::visit(const MarkdownNode &node)
{
    if (node.isText()) {
        visitText(*node.text);
        return;
    }
    // On false the children and visitAfter() are both skipped: nothing was put on the stacks, so
    // visitAfter() would take off what belongs to the parent.
    if (!visitBefore(node))
        return;
    if (node.children) {
        for (const MarkdownNode &child : *node.children)
            visit(child);
    }
    visitAfter(node);
}

bool MarkdownBuilder::visitBefore(const MarkdownNode &element)
{
    const QString &tag = element.tag;
    // Holds the first tag opened while none was held, and decides the alignment and padding of the
    // text inside. For a p within li within ul it is ul, so the text follows the list's alignment
    // and gets no paragraph padding.
    if (m_openBlockTag.isEmpty())
        m_openBlockTag = tag;
    m_lastTag = tag;
    if (isBlockTag(tag)) {
        // Text gathered so far belongs to the parent and comes before this block: in a list item
        // with words and then a nested list, the words become a Flow view first.
        addAnonymousBlockIfNeeded();
        Block block{tag, {}, 0};
        if (isListTag(tag)) {
            m_listTags.append(tag);
            bool ok = false;
            const int start = element.attributes.value(QStringLiteral("start")).toInt(&ok);
            // The marker shows itemIndex + 1, and addBlockChild() raises the index after every
            // item. A start of 3 is stored as 2, so the items are numbered 3, 4, 5.
            if (ok)
                block.itemIndex = start - 1;
        }
        if (tag == u"blockquote")
            m_inQuote = true;
        if (tag == u"table")
            m_tables.append(Table{});
        if (tag == u"tr" && !m_tables.isEmpty()) {
            MarkdownView::Row row;
            const auto count = m_tables.last().rows.size();
            // The header row is row 0: rows 2, 4, 6 ... get the decoration.
            if (count > 0 && count % 2 == 0)
                row.decoration = m_sheet.tableCellsDecoration;
            m_tables.last().rows.append(row);
        }
        m_blocks.append(std::move(block));
        return true;
    }
    if (tag == u"a") {
        const QString text = extractText(element);
        // A link with no text and no alt text is left out whole, children included, before
        // anything is put on the link stack.
        if (text.isEmpty())
            return false;
        m_links.append(MarkdownLink{text, element.attributes.value(QStringLiteral("href")),
                                    element.attributes.value(QStringLiteral("title"))});
        // The index of the link just added. The pieces inside carry it until visitAfter() takes it
        // off again.
        m_linkStack.append(int(m_links.size()) - 1);
    }
    addParentInlineIfNeeded(m_blocks.last().tag);
    const std::optional<MarkdownTextStyle> &parent = m_inlines.last().style;
    const std::optional<MarkdownTextStyle> own = m_sheet.styleFor(tag);
    // The merged style is worked out before the list grows, which matters because the parent is a
    // reference into that same list and is not to be used after the append.
    m_inlines.append(Inline{parent ? parent->merge(own) : own, {}});
    // An empty text gives the empty cell one styled text item instead of no items at all.
    if (tag == u"td" && (!element.children || element.children->empty()))
        visitText(QString());
    return true;
}

void MarkdownBuilder::visitText(const QString &text)
{
    // Text directly under the root, such as line breaks between blocks, is not shown.
    if (m_blocks.last().tag.isEmpty())
        return;
    addParentInlineIfNeeded(m_blocks.last().tag);
    Inline &inner = m_inlines.last();
    if (m_blocks.last().tag == u"pre") {
        MarkdownItem code;
        code.kind = MarkdownItem::Kind::Code;
        // Just one line end is cut, the one that closes the code; further empty lines at the end
        // are part of the content and stay.
        code.content = text.endsWith(u'\n') ? text.chopped(1) : text;
        code.plain = code.content;
        code.css = m_sheet.code.value_or(MarkdownTextStyle{}).css(scale());
        code.padding = m_sheet.codeblockPadding.value_or(EdgeInsets{});
        code.align = textAlignFor(m_openBlockTag);
        inner.children.append(code);
    } else {
        Span span;
        if (m_inQuote) {
            // The quote's style is the base and the inline's own style is merged into it. The text
            // is not touched here, so line breaks in a quote stay line breaks.
            span.style = m_sheet.blockquote.value_or(MarkdownTextStyle{}).merge(inner.style);
            span.text = text;
        } else {
            static const QRegularExpression leadingBlanks(QStringLiteral("^ *"));
            static const QRegularExpression softBreak(QStringLiteral(" ?\n *"));
            span.style = inner.style.value_or(MarkdownTextStyle{});
            span.text = text;
            // Blanks are cut only straight after one of these tags has opened or closed. After a
            // closing strong tag they stay, or the words on both sides would run together.
            if (m_lastTag == u"ul" || m_lastTag == u"ol" || m_lastTag == u"p" || m_lastTag == u"br")
                span.text.remove(leadingBlanks);
            // A line break in the source is only a blank in the output: "one \n  two" becomes "one
            // two".
            span.text.replace(softBreak, QStringLiteral(" "));
        }
        span.link = m_linkStack.isEmpty() ? -1 : m_linkStack.last();
        inner.children.append(span);
    }
    // Cleared so that a second text in a row keeps its leading blank.
    m_lastTag.clear();
}

void MarkdownBuilder::visitAfter(const MarkdownNode &element)
{
    const QString &tag = element.tag;
    if (isBlockTag(tag)) {
        // The remaining inline pieces have to be flushed while this block is still the last one;
        // after takeLast() they would land in its parent.
        addAnonymousBlockIfNeeded();
        Block block = m_blocks.takeLast();
        MarkdownView content;
        if (!block.children.isEmpty()) {
            content.kind = MarkdownView::Kind::Column;
            content.children = block.children;
        }
        MarkdownView view = content;
        if (isListTag(tag)) {
            m_listTags.removeLast();
        } else if (tag == u"li" && !m_listTags.isEmpty()) {
            const EdgeInsets bulletPadding = m_sheet.listBulletPadding.value_or(EdgeInsets{});
            view = MarkdownView{};
            view.kind = MarkdownView::Kind::ListItem;
            // Room for the marker: the indent, 24 when the sheet has none, plus the padding on
            // both sides. With 4 on the right only, that is 28.
            view.width = m_sheet.listIndent.value_or(24) + bulletPadding.left + bulletPadding.right;
            view.padding = bulletPadding;
            const MarkdownNode *first = element.children && !element.children->empty() ? &element.children->front() : nullptr;
            if (first && !first->isText() && first->attributes.value(QStringLiteral("type")) == u"checkbox") {
                // The presence of the attribute counts, not its value.
                view.checkbox = first->attributes.contains(QStringLiteral("checked"));
                view.markerCss = m_sheet.checkbox.value_or(MarkdownTextStyle{}).css(scale());
            } else {
                // The item's own block is already taken off, so the last block is the list, and
                // its index counts the items added before this one.
                const int number = m_blocks.last().itemIndex + 1;
                view.marker = m_listTags.last() == u"ul" ? QStringLiteral("•") : QStringLiteral("%1.").arg(number);
                view.markerCss = m_sheet.listBullet.value_or(MarkdownTextStyle{}).css(scale());
            }
            view.children = {content};
        } else if (tag == u"table") {
            view = MarkdownView{};
            // The content gathered from the head, body and row blocks is replaced: the cells were
            // collected in m_tables during the walk.
            view.kind = MarkdownView::Kind::Table;
            view.rows = m_tables.takeLast().rows;
            view.border = m_sheet.tableBorder;
            // For a table, width carries the column's flex factor, not a length.
            view.width = m_sheet.tableColumnWidth.value_or(ColumnWidth{}).flex;
            view.cellPadding = m_sheet.tableCellsPadding.value_or(EdgeInsets{});
            view.cellCss = m_sheet.tableBody.value_or(MarkdownTextStyle{}).css(scale());
        } else if (tag == u"blockquote") {
            m_inQuote = false;
            view = MarkdownView{};
            view.kind = MarkdownView::Kind::Box;
            view.decoration = m_sheet.blockquoteDecoration;
            view.padding = m_sheet.blockquotePadding.value_or(EdgeInsets{});
            view.children = {content};
        } else if (tag == u"pre") {
            view = MarkdownView{};
            view.kind = MarkdownView::Kind::Box;
            view.decoration = m_sheet.codeblockDecoration;
            view.children = {content};
        } else if (tag == u"hr") {
            view = MarkdownView{};
            view.kind = MarkdownView::Kind::Box;
            view.decoration = m_sheet.horizontalRuleDecoration;
        }
        addBlockChild(std::move(view));
    } else {
        Inline current = m_inlines.takeLast();
        if (tag == u"img") {
            if (auto picture = image(element.attributes.value(QStringLiteral("src"))))
                current.children.append(*picture);
        } else if (tag == u"br") {
            // Added directly and not through visitText(), which would turn the line break into a
            // blank. richText() makes it a break tag later.
            current.children.append(Span{QStringLiteral("\n"), current.style.value_or(MarkdownTextStyle{}),
                                         m_linkStack.isEmpty() ? -1 : m_linkStack.last()});
        } else if (tag == u"th" || tag == u"td") {
            const QString align = element.attributes.value(QStringLiteral("align"));
            TextAlignment alignment = tag == u"th" ? m_sheet.tableHeadAlign.value_or(TextAlignment::Center)
                                                   : TextAlignment::Left;
            // The cell's own align attribute wins over the default, which is the sheet's for a
            // head cell and left for a body cell.
            if (align == u"left")
                alignment = TextAlignment::Left;
            else if (align == u"center")
                alignment = TextAlignment::Center;
            else if (align == u"right")
                alignment = TextAlignment::Right;
            if (!m_tables.isEmpty() && !m_tables.last().rows.isEmpty())
                m_tables.last().rows.last().cells.append(MarkdownView::Cell{alignment, mergeInline(current.children, alignment)});
            // The pieces are in the row now. Left here, they would pass to the parent inline and
            // appear a second time as loose text.
            current.children.clear();
        } else if (tag == u"a") {
            m_linkStack.removeLast();
        }
        if (!m_inlines.isEmpty())
            m_inlines.last().children.append(current.children);
    }
    if (m_openBlockTag == tag)
        m_openBlockTag.clear();
    // Also set at the end of an element, so that text following a br or a list loses its leading
    // blanks.
    m_lastTag = tag;
}

void MarkdownBuilder::addParentInlineIfNeeded(const QString &tag)
{
    // The base inline carries the block's own style, which inner elements such as strong merge
    // theirs into.
    if (m_inlines.isEmpty())
        m_inlines.append(Inline{m_sheet.styleFor(tag), {}});
}

void MarkdownBuilder::addAnonymousBlockIfNeeded()
{
    if (m_inlines.isEmpty())
        return;
    const bool block = isBlockTag(m_openBlockTag);
    const TextAlignment align = block ? textAlignFor(m_openBlockTag) : TextAlignment::Start;
    const EdgeInsets padding = block ? textPaddingFor(m_openBlockTag) : EdgeInsets{};
    // With no pieces there is no view to add, so an empty paragraph brings neither an empty Flow
    // nor a gap.
    if (m_inlines.last().children.isEmpty())
        return;
    MarkdownView flow;
    flow.kind = MarkdownView::Kind::Flow;
    flow.items = mergeInline(m_inlines.last().children, align);
    flow.padding = padding;
    // The next text gets a new base inline, styled for the block it stands in.
    m_inlines.clear();
    addBlockChild(std::move(flow));
}

void MarkdownBuilder::addBlockChild(MarkdownView view)
{
    Block &block = m_blocks.last();
    // A gap goes before each child except the first and is not counted as an item: three children
    // make five views, and the index rises by three.
    if (!block.children.isEmpty()) {
        MarkdownView gap;
        gap.kind = MarkdownView::Kind::Gap;
        gap.height = m_sheet.blockSpacing.value_or(8);
        block.children.append(gap);
    }
    block.children.append(std::move(view));
    ++block.itemIndex;
}

QList<MarkdownItem> MarkdownBuilder::mergeInline(const QList<std::variant<Span, MarkdownItem>> &children,
                                                 TextAlignment align) const
{
    QList<MarkdownItem> items;
    QList<Span> run;
    // Ends the current stretch of text. A picture or code item between two texts calls it first,
    // so the order stays text, picture, text.
    const auto flush = [&] {
        if (!run.isEmpty())
            items.append(textItem(run, align));
        run.clear();
    };
    for (const auto &child : children) {
        if (const auto *span = std::get_if<Span>(&child)) {
            // Neighbouring pieces of one link and style become one.
            if (!run.isEmpty() && run.last().link == span->link && run.last().style == span->style)
                run.last().text += span->text;
            else
                run.append(*span);
        } else {
            flush();
            items.append(std::get<MarkdownItem>(child));
        }
    }
    flush();
    return items;
}

// Expects at least one span, since the first one sets the line height for the whole item;
// mergeInline() calls it only for a run that is not empty.
MarkdownItem MarkdownBuilder::textItem(const QList<Span> &spans, TextAlignment align) const
{
    MarkdownItem item;
    item.align = align;
    for (const Span &span : spans) {
        // Both values go in with one arg() call, so a "%1" or "%2" in the user's text is not taken
        // for a place to fill.
        QString piece = QStringLiteral("<span style=\"%1\">%2</span>").arg(span.style.css(scale()), richText(span.text));
        // The number refers to the list of links that build() returns. The piece is filled in
        // last, so percent signs in its text are left alone.
        if (span.link >= 0)
            piece = QStringLiteral("<a href=\"link:%1\">%2</a>").arg(span.link).arg(piece);
        item.content += piece;
        item.plain += span.text;
    }
    // A line height of 1.5 is written as 150%.
    if (const auto height = spans.first().style.lineHeight)
        item.content = QStringLiteral("<div style=\"line-height:%1%\">%2</div>").arg(qRound(*height * 100)).arg(item.content);
    return item;
}

std::optional<MarkdownItem> MarkdownBuilder::image(const QString &source) const
{
    if (source.startsWith(u"data:", Qt::CaseInsensitive))
        return dataImage(source);
    // The part after "#" is never passed on in the address. For a source that is not absolute it
    // may give the size: "pic.png#20x30" is shown 20 wide and 30 high, while "pic.png#20" sets no
    // size.
    const QStringList parts = source.split(u'#');
    const QString address = parts.first();
    MarkdownItem item;
    item.kind = MarkdownItem::Kind::Image;
    item.link = m_linkStack.isEmpty() ? -1 : m_linkStack.last();
    const QString scheme = QUrl(address).scheme().toLower();
    const bool absolute = scheme == u"http" || scheme == u"https";
    if (parts.size() == 2 && !absolute) {
        const QStringList size = parts[1].split(u'x');
        bool widthOk = false;
        bool heightOk = false;
        const qreal width = size.size() == 2 ? size[0].toDouble(&widthOk) : 0;
        const qreal height = size.size() == 2 ? size[1].toDouble(&heightOk) : 0;
        if (widthOk && heightOk) {
            item.width = width;
            item.height = height;
        }
    }
    const auto resolved = resolveOnSite(address, m_images.baseUrl);
    // Without a usable address there is no item, and visitAfter() adds nothing for the picture.
    if (!resolved)
        return std::nullopt;
    item.content = *resolved;
    return item;
}

std::optional<MarkdownItem> MarkdownBuilder::dataImage(const QString &source) const
{
    // Checked on the whole encoded text, before any of it is copied or decoded.
    if (source.size() > m_images.maxDataUriBytes)
        return std::nullopt;
    const qsizetype comma = source.indexOf(u',');
    if (comma < 0)
        return std::nullopt;
    // Skips the five characters of "data:". In "data:image/png;base64,AAAA" the comma is at 21, so
    // the header is the 16 characters "image/png;base64".
    const QString header = source.mid(5, comma - 5);
    const bool base64 = header.endsWith(u";base64", Qt::CaseInsensitive);
    const QString mediaType = header.section(u';', 0, 0).toLower();
    const QByteArray payload = source.mid(comma + 1).toLatin1();
    const QByteArray bytes = base64 ? QByteArray::fromBase64(payload) : QByteArray::fromPercentEncoding(payload);
    MarkdownItem item;
    if (mediaType.startsWith(u"text/")) {
        // Text data becomes part of the flow, escaped like any other text, so markup in it is
        // shown and not applied.
        item.content = richText(QString::fromUtf8(bytes));
        item.plain = QString::fromUtf8(bytes);
        return item;
    }
    if (!mediaType.startsWith(u"image/"))
        return std::nullopt;
    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer);
    // The size is asked for before the pixels are read, so a picture with sides over the limit is
    // refused without decoding it. A format that can't tell its size is refused as well.
    const QSize size = reader.size();
    if (!size.isValid() || size.width() > m_images.maxDataImageSide || size.height() > m_images.maxDataImageSide
        || reader.read().isNull())
        return std::nullopt;
    item.kind = MarkdownItem::Kind::Image;
    // The decoding above only proves that the picture can be read; the item keeps the data address
    // itself.
    item.content = source;
    item.link = m_linkStack.isEmpty() ? -1 : m_linkStack.last();
    return item;
}

// Gives an absolute http or https address, or none. link_taps relies on the same rule, so pictures
// and links resolve alike.
std::optional<QString> MarkdownBuilder::resolveOnSite(const QString &address, const QString &baseUrl)
{
    const QUrl url(address);
    const QString scheme = url.scheme().toLower();
    // An address that is already absolute is returned as written, whatever its host; comparing it
    // with the site is left to the caller.
    if (scheme == u"http" || scheme == u"https")
        return url.isValid() ? std::optional<QString>(address) : std::nullopt;
    // Other schemes such as mailto, addresses that name a host without a scheme, and empty ones
    // resolve to nothing.
    if (!scheme.isEmpty() || address.startsWith(u"//") || address.isEmpty())
        return std::nullopt;
    QUrl base(baseUrl);
    const QString baseScheme = base.scheme().toLower();
    if (!base.isValid() || (baseScheme != u"http" && baseScheme != u"https"))
        return std::nullopt;
    QString contextPath = base.path();
    // A base path of "/jira/" becomes "/jira" and "/" becomes empty, so joining never doubles the
    // slash.
    while (contextPath.endsWith(u'/'))
        contextPath.chop(1);
    base.setPath(QString());
    base.setQuery(QString());
    base.setFragment(QString());
    // Scheme, host and port are what remains; a user name or password in the base URL does not
    // reach the result.
    const QString root = base.toString(QUrl::RemoveUserInfo);
    QString path;
    // With the context path "/jira", "/browse/A-1" becomes "/jira/browse/A-1", while
    // "/jira/browse/A-1" stays as it is. The slash in the comparison keeps "/jiranew" from
    // counting as already inside the context path.
    if (address.startsWith(u'/'))
        path = !contextPath.isEmpty() && (address == contextPath || address.startsWith(contextPath + u'/'))
                   ? address
                   : contextPath + address;
    else
        path = contextPath + u'/' + address;
    const QUrl resolved(root + path);
    if (!resolved.isValid())
        return std::nullopt;
    return resolved.toString();
}

WrapAlignment MarkdownBuilder::wrapAlignmentFor(const QString &tag) const
{
    if (tag == u"p")
        return m_sheet.textAlign;
    const WrapAlignment headings[] = {m_sheet.h1Align, m_sheet.h2Align, m_sheet.h3Align,
                                      m_sheet.h4Align, m_sheet.h5Align, m_sheet.h6Align};
    // "h3" picks index 2. The digit check keeps out "hr", which also has two letters and starts
    // with h.
    if (tag.size() == 2 && tag[0] == u'h' && tag[1] >= u'1' && tag[1] <= u'6')
        return headings[tag[1].unicode() - u'1'];
    if (tag == u"ul")
        return m_sheet.unorderedListAlign;
    if (tag == u"ol")
        return m_sheet.orderedListAlign;
    if (tag == u"blockquote")
        return m_sheet.blockquoteAlign;
    if (tag == u"pre")
        return m_sheet.codeblockAlign;
    return WrapAlignment::Start;
}

TextAlignment MarkdownBuilder::textAlignFor(const QString &tag) const
{
    switch (wrapAlignmentFor(tag)) {
    case WrapAlignment::Start: return TextAlignment::Start;
    case WrapAlignment::End: return TextAlignment::End;
    case WrapAlignment::Center: return TextAlignment::Center;
    // Text has no spacing between whole items, so the three ways of spreading them all become
    // justified text.
    case WrapAlignment::SpaceBetween:
    case WrapAlignment::SpaceAround:
    case WrapAlignment::SpaceEvenly: return TextAlignment::Justify;
    }
    return TextAlignment::Start;
}

EdgeInsets MarkdownBuilder::textPaddingFor(const QString &tag) const
{
    if (tag == u"p")
        return m_sheet.pPadding.value_or(EdgeInsets{});
    const std::optional<EdgeInsets> headings[] = {m_sheet.h1Padding, m_sheet.h2Padding, m_sheet.h3Padding,
                                                  m_sheet.h4Padding, m_sheet.h5Padding, m_sheet.h6Padding};
    // Headings and paragraphs alone have a text padding; every other tag, lists and quotes
    // included, gets none here.
    if (tag.size() == 2 && tag[0] == u'h' && tag[1] >= u'1' && tag[1] <= u'6')
        return headings[tag[1].unicode() - u'1'].value_or(EdgeInsets{});
    return EdgeInsets{};
}
