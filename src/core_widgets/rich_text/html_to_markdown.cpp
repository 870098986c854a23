/*
 * Turns a Gumbo parse tree into Markdown by recursion: each node returns a string that its parent
 * wraps, joins or drops. Block elements don't write blank lines themselves but stand between
 * kBlockBreak characters. The nearest ancestor that knows the context then resolves these, through
 * joinBlocks into blank lines or single line breaks, or through singleLine into spaces. That works
 * only while the character comes from the converter alone, so text and code are stripped of it on
 * the way in. Prose is escaped as it is read, while code is taken raw.
 */
#include "core_widgets/rich_text/html_to_markdown.h"

#include "core_widgets/rich_text/html_document.h"

#include <QRegularExpression>
#include <QUrl>

#include <gumbo.h>

namespace {

// Marks a block boundary while converting; the runs of it are joined at the end, so
// nested blocks never pile up blank lines and code keeps its own.
constexpr QChar kBlockBreak(0x1E);

// Null for a node that can't have children, such as text or a comment; `v` is a union, so the type
// decides which member may be read.
const GumboVector *childrenOfNode(const GumboNode *node)
{
    if (node->type == GUMBO_NODE_ELEMENT || node->type == GUMBO_NODE_TEMPLATE)
        return &node->v.element.children;
    if (node->type == GUMBO_NODE_DOCUMENT)
        return &node->v.document.children;
    return nullptr;
}

// A text or comment node answers GUMBO_TAG_UNKNOWN, so callers can compare tags without checking
// the node type first.
GumboTag elementTag(const GumboNode *node)
{
    return node->type == GUMBO_NODE_ELEMENT ? node->v.element.tag : GUMBO_TAG_UNKNOWN;
}

QString escapeMarkdownText(const QString &text)
{
    static const QString special = QStringLiteral("\\`*_[]<>#|~&!");
    QString out;
    out.reserve(text.size());
    for (QChar c : text) {
        // A break character in the page's own text would be taken for a block boundary later, so
        // it is dropped here.
        if (c == kBlockBreak)
            continue;
        // "a*b" becomes "a\*b". The backslash is itself in the set, so one typed in the text can't
        // escape the character after it.
        if (special.contains(c))
            out.append(QLatin1Char('\\'));
        out.append(c);
    }
    return out;
}

QString classOf(const GumboNode *node)
{
    return HtmlDocument::attribute(node, "class").value_or(QString());
}

/// Joins the block breaks of converted content with `joiner`; a line break right before a
/// block's end is dropped, as the block ends the line anyway.
QString joinBlocks(const QString &content, const QString &joiner)
{
    // Matches an optional hard break, blanks, one mark, and then any further blanks and marks, so
    // a whole run gives one joiner. Two paragraphs arrive as mark, "a", mark, mark, "b", mark;
    // joined with two line breaks and trimmed, they give "a", a blank line and "b".
    static const QRegularExpression breaks(QStringLiteral("(\\\\\\n)?[ \\t\\n]*\\x{1E}[\\s\\x{1E}]*"));
    static const QRegularExpression trailingBreak(QStringLiteral("\\\\\\n\\s*$"));
    static const QRegularExpression blanksAfterBreak(QStringLiteral("(\\\\\\n)[ \\t]+"));
    QString out = content;
    out.replace(breaks, joiner);
    // A blank after a br in the HTML would otherwise indent the next Markdown line.
    out.replace(blanksAfterBreak, QStringLiteral("\\1"));
    out.remove(trailingBreak);
    return out.trimmed();
}

// For places where a line break would end the construct: headings, link labels, table cells. A
// hard break goes together with its backslash, so "one", br, "two" becomes "one two" with no stray
// backslash.
QString singleLine(const QString &content)
{
    static const QRegularExpression breaks(QStringLiteral("(\\\\\\n|[\\s\\x{1E}])+"));
    QString out = content;
    return out.replace(breaks, QStringLiteral(" ")).trimmed();
}

// Marks on both sides keep the block apart from whatever comes before and after it, inline text
// included; doubled marks between neighbours are merged by joinBlocks.
QString block(const QString &content)
{
    return kBlockBreak + content + kBlockBreak;
}

/// Every line of `content` after `first` on the first and `rest` on the others.
QString prefixLines(const QString &content, const QString &first, const QString &rest)
{
    const QStringList lines = content.split(QLatin1Char('\n'));
    QString out;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0)
            out.append(QLatin1Char('\n'));
        const QString &prefix = i == 0 ? first : rest;
        // An empty line gets the prefix without its trailing blank: quoting "a", "", "b" gives ">
        // a", ">", "> b", while the indent of a list item shrinks to nothing. Empty content still
        // yields the bare marker, such as "-".
        out.append(lines[i].isEmpty() ? prefix.trimmed() : prefix + lines[i]);
    }
    return out;
}

/// Emphasis marks around the content, its outer blanks kept outside so the marks hold.
QString wrapInline(const QString &content, const QString &mark)
{
    const QString inner = content.trimmed();
    // Blank content gets no marks, but keeps one space so that the words around the element don't
    // run together.
    if (inner.isEmpty())
        return content.isEmpty() ? QString() : QStringLiteral(" ");
    // Markdown doesn't close emphasis on a mark that follows a blank, so "bold " in a strong
    // element becomes "**bold** ", not "**bold **".
    const QString before = content.startsWith(QLatin1Char(' ')) ? QStringLiteral(" ") : QString();
    const QString after = content.endsWith(QLatin1Char(' ')) ? QStringLiteral(" ") : QString();
    return before + mark + inner + mark + after;
}

// The fence is one backtick longer than the longest run in the code, and at least three, so no
// line of the code can close it: code holding "```" gets four backticks, code without any gets
// three.
QString fenceFor(const QString &code)
{
    static const QRegularExpression ticks(QStringLiteral("`+"));
    qsizetype longest = 0;
    for (auto it = ticks.globalMatch(code); it.hasNext();)
        longest = std::max(longest, it.next().capturedLength());
    return QString(std::max<qsizetype>(3, longest + 1), QLatin1Char('`'));
}

// Encodes the characters that would end or split a link target written between parentheses: "a
// (1).png" becomes "a%20%281%29.png". Percent signs stay as they are, so an address that is
// already encoded isn't encoded twice.
QString linkAddress(const QString &address)
{
    QString out = address.trimmed();
    out.replace(QLatin1Char(' '), QStringLiteral("%20"));
    out.replace(QLatin1Char('('), QStringLiteral("%28"));
    out.replace(QLatin1Char(')'), QStringLiteral("%29"));
    out.replace(QLatin1Char('<'), QStringLiteral("%3C"));
    out.replace(QLatin1Char('>'), QStringLiteral("%3E"));
    return out;
}

QString linkTitle(const QString &title)
{
    QString out = singleLine(title);
    // Backslashes must be doubled before quotes are escaped; the other way round, the backslash
    // put before a quote would be doubled and the quote would end the title.
    out.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    out.replace(QLatin1Char('"'), QStringLiteral("\\\""));
    // The leading space belongs to the result, because link() appends it straight after the
    // address. An empty title adds nothing.
    return out.isEmpty() ? QString() : QStringLiteral(" \"") + out + QLatin1Char('"');
}

// Holds only the nesting depth between calls. Strings returned by the private methods may still
// contain block marks; convert() resolves the last of them.
class MarkdownWriter
{
public:
    QString convert(const GumboNode *node) { return node ? joinBlocks(content(node), QStringLiteral("\n\n")) : QString(); }

private:
    QString children(const GumboNode *node)
    {
        QString out;
        if (const GumboVector *list = childrenOfNode(node)) {
            for (unsigned i = 0; i < list->length; ++i)
                out.append(content(static_cast<const GumboNode *>(list->data[i])));
        }
        return out;
    }

    static QString text(QString value)
    {
        static const QRegularExpression blanks(QStringLiteral("\\s+"));
        // Line breaks in the source become spaces as well, so prose never brings a line break of
        // its own into the Markdown.
        return escapeMarkdownText(value.replace(blanks, QStringLiteral(" ")));
    }

    QString content(const GumboNode *node)
    {
        switch (node->type) {
        case GUMBO_NODE_TEXT:
        case GUMBO_NODE_CDATA:
            return text(QString::fromUtf8(node->v.text.text));
        case GUMBO_NODE_WHITESPACE:
            // Keeps the words of "<b>a</b> <i>b</i>" apart. Between blocks the space is swallowed
            // by joinBlocks.
            return QStringLiteral(" ");
        case GUMBO_NODE_COMMENT:
            return {};
        case GUMBO_NODE_DOCUMENT:
        case GUMBO_NODE_TEMPLATE:
            return children(node);
        case GUMBO_NODE_ELEMENT: {
            // Below the depth bound an element is only its text.
            if (m_depth >= HtmlDocument::kMaxDepth)
                return text(HtmlDocument::textOf(node));
            // Counts the elements on the current path, not in total: it is taken back after the
            // call, so siblings start at the same depth. The bound keeps deeply nested HTML from
            // exhausting the stack.
            ++m_depth;
            QString out = element(node);
            --m_depth;
            return out;
        }
        }
        return {};
    }

    QString element(const GumboNode *node)
    {
        switch (elementTag(node)) {
        case GUMBO_TAG_SCRIPT:
        case GUMBO_TAG_STYLE:
        case GUMBO_TAG_HEAD:
        case GUMBO_TAG_TITLE:
        case GUMBO_TAG_NOSCRIPT:
        case GUMBO_TAG_IFRAME:
        case GUMBO_TAG_OBJECT:
        case GUMBO_TAG_EMBED:
        case GUMBO_TAG_FRAMESET:
        case GUMBO_TAG_TEMPLATE:
        case GUMBO_TAG_INPUT:
        case GUMBO_TAG_BUTTON:
        case GUMBO_TAG_SELECT:
        case GUMBO_TAG_TEXTAREA:
            // The children aren't visited, so the whole subtree goes, the label of a button
            // included.
            return {};
        case GUMBO_TAG_BR:
            // A backslash at the end of a line is Markdown's hard break. joinBlocks and singleLine
            // look for exactly this pair of characters, so the three must change together.
            return QStringLiteral("\\\n");
        case GUMBO_TAG_HR:
            return block(QStringLiteral("---"));
        case GUMBO_TAG_H1:
        case GUMBO_TAG_H2:
        case GUMBO_TAG_H3:
        case GUMBO_TAG_H4:
        case GUMBO_TAG_H5:
        case GUMBO_TAG_H6: {
            const QString title = singleLine(children(node));
            // The tags for h1 to h6 follow one another in Gumbo's enumeration, so an h3 gives 2 +
            // 1 = 3, "###". A heading without text is left out.
            const int level = int(elementTag(node) - GUMBO_TAG_H1) + 1;
            return title.isEmpty() ? QString() : block(QString(level, QLatin1Char('#')) + QLatin1Char(' ') + title);
        }
        case GUMBO_TAG_B:
        case GUMBO_TAG_STRONG:
            return wrapInline(children(node), QStringLiteral("**"));
        case GUMBO_TAG_I:
        case GUMBO_TAG_EM:
        case GUMBO_TAG_CITE:
            return wrapInline(children(node), QStringLiteral("*"));
        case GUMBO_TAG_DEL:
        case GUMBO_TAG_S:
        case GUMBO_TAG_STRIKE:
            return wrapInline(children(node), QStringLiteral("~~"));
        case GUMBO_TAG_CODE:
        case GUMBO_TAG_TT:
            return inlineCode(node);
        case GUMBO_TAG_PRE:
            return codeBlock(node);
        case GUMBO_TAG_A:
            return link(node);
        case GUMBO_TAG_IMG:
            return image(node);
        case GUMBO_TAG_BLOCKQUOTE:
            // The blocks inside are joined before the prefix is added, so the blank lines between
            // them get ">" too and the quote stays in one piece. A quote within a quote ends up as
            // "> > ".
            return block(prefixLines(joinBlocks(children(node), QStringLiteral("\n\n")), QStringLiteral("> "),
                                     QStringLiteral("> ")));
        case GUMBO_TAG_UL:
        case GUMBO_TAG_OL:
            return list(node);
        case GUMBO_TAG_TABLE:
            return table(node);
        case GUMBO_TAG_P:
        case GUMBO_TAG_DIV:
        case GUMBO_TAG_SECTION:
        case GUMBO_TAG_ARTICLE:
        case GUMBO_TAG_HEADER:
        case GUMBO_TAG_FOOTER:
        case GUMBO_TAG_ASIDE:
        case GUMBO_TAG_NAV:
        case GUMBO_TAG_ADDRESS:
        case GUMBO_TAG_FIGURE:
        case GUMBO_TAG_DL:
        case GUMBO_TAG_DT:
        case GUMBO_TAG_DD:
        case GUMBO_TAG_BODY:
        case GUMBO_TAG_HTML:
        // list() converts its own items, so an li comes here from elsewhere, such as one outside
        // any list.
        case GUMBO_TAG_LI:
            return block(children(node));
        default:
            // Elements without a Markdown form, such as span, vanish and leave their content in
            // place.
            return children(node);
        }
    }

    QString inlineCode(const GumboNode *node)
    {
        // Takes the raw text instead of children(), since backslash escapes would show up
        // literally inside a code span.
        const QString code = singleLine(HtmlDocument::textOf(node).remove(kBlockBreak));
        if (code.isEmpty())
            return {};
        // A backtick in the code needs a longer delimiter, and the padding keeps one at either end
        // from merging with it: "a`b" becomes "`` a`b ``".
        const QString ticks = code.contains(QLatin1Char('`')) ? QStringLiteral("``") : QStringLiteral("`");
        const QString pad = code.contains(QLatin1Char('`')) ? QStringLiteral(" ") : QString();
        return ticks + pad + code + pad + ticks;
    }

    QString codeBlock(const GumboNode *node)
    {
        // The language comes from a class such as "code-java", which gives "java". The class must
        // start there, so "mycode-java" doesn't count.
        static const QRegularExpression language(QStringLiteral("(?:^|\\s)code-([a-z0-9+#-]+)"));
        // Unlike inline code, this keeps the line breaks, indentation and blank lines of the text.
        QString code = HtmlDocument::textOf(node).remove(kBlockBreak);
        code.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        // The closing fence brings its own line break; any left at the end would show as empty
        // lines in the panel.
        while (code.endsWith(QLatin1Char('\n')))
            code.chop(1);
        const QString fence = fenceFor(code);
        const QRegularExpressionMatch match = language.match(classOf(node));
        const QString info = match.hasMatch() ? match.captured(1) : QString();
        return block(fence + info + QLatin1Char('\n') + code + QLatin1Char('\n') + fence);
    }

    QString link(const GumboNode *node)
    {
        const QString inner = children(node);
        const std::optional<QString> href = HtmlDocument::attribute(node, "href");
        // Without a usable address the content is returned as it stands, so its blocks and
        // emphasis survive.
        if (!href || href->trimmed().isEmpty() || !isSafeHtmlAddress(*href))
            return inner;
        // The label must fit on one line even when the anchor wraps blocks. An image inside it
        // counts as a label, because its Markdown is already in the string.
        const QString label = singleLine(inner);
        if (label.isEmpty())
            return {};
        return QLatin1Char('[') + label + QStringLiteral("](") + linkAddress(*href)
            + linkTitle(HtmlDocument::attribute(node, "title").value_or(QString())) + QLatin1Char(')');
    }

    QString image(const GumboNode *node)
    {
        const std::optional<QString> source = HtmlDocument::attribute(node, "src");
        if (!source || source->trimmed().isEmpty() || !isSafeHtmlAddress(*source))
            return {};
        const QString alt = singleLine(escapeMarkdownText(HtmlDocument::attribute(node, "alt").value_or(QString())));
        // The renderer reads a picture's size from a "#WIDTHxHEIGHT" suffix.
        bool wide = false;
        bool high = false;
        const int width = HtmlDocument::attribute(node, "width").value_or(QString()).toInt(&wide);
        const int height = HtmlDocument::attribute(node, "height").value_or(QString()).toInt(&high);
        // Both numbers must parse and be positive: 200 and 100 append "#200x100", while "50%"
        // fails toInt and leaves the size out. An address that already has a "#" is left alone, as
        // a second one would end up inside its fragment.
        const QString size = wide && high && width > 0 && height > 0 && !source->contains(QLatin1Char('#'))
                               ? QStringLiteral("#%1x%2").arg(width).arg(height)
                               : QString();
        return QStringLiteral("![") + alt + QStringLiteral("](") + linkAddress(*source) + size + QLatin1Char(')');
    }

    QString list(const GumboNode *node)
    {
        const bool ordered = elementTag(node) == GUMBO_TAG_OL;
        int number = 1;
        if (ordered) {
            bool ok = false;
            const int start = HtmlDocument::attribute(node, "start").value_or(QString()).toInt(&ok);
            // A missing or unreadable start leaves the count at 1. Negative ones are ignored,
            // since a Markdown list number consists of digits only; 0 is accepted.
            if (ok && start >= 0)
                number = start;
        }
        QStringList items;
        const GumboVector &list = node->v.element.children;
        for (unsigned i = 0; i < list.length; ++i) {
            const auto *child = static_cast<const GumboNode *>(list.data[i]);
            if (elementTag(child) != GUMBO_TAG_LI) {
                // Text and whitespace directly in the list are skipped; other elements are added
                // without a marker and use up no number.
                if (child->type == GUMBO_NODE_ELEMENT)
                    items.append(joinBlocks(content(child), QStringLiteral("\n")));
                continue;
            }
            const QString marker = ordered ? QString::number(number++) + QStringLiteral(". ") : QStringLiteral("- ");
            const QString body = joinBlocks(children(child), QStringLiteral("\n"));
            // Later lines are indented by the width of the marker, two for "- " and four for "10.
            // ", which keeps them inside the item. An item "a" holding a list with "b" gives "- a"
            // and then "  - b".
            items.append(prefixLines(body.isEmpty() ? QString() : body, marker, QString(marker.size(), QLatin1Char(' '))));
        }
        // An empty li still leaves its marker, so only elements outside an li can be empty here;
        // they would put blank lines into the list.
        items.removeAll(QString());
        return block(items.join(QLatin1Char('\n')));
    }

    QString table(const GumboNode *node)
    {
        QList<QStringList> rows;
        bool headed = false;
        collectRows(node, rows, headed);
        qsizetype columns = 0;
        for (const QStringList &row : rows)
            columns = std::max(columns, row.size());
        if (columns == 0)
            return {};
        // A pipe table can't do without a header row, so a table that has none gets an empty one
        // and its first row stays data. With two columns that is "|  |  |" above "| --- | --- |".
        if (!headed)
            rows.prepend(QStringList());
        QStringList lines;
        for (qsizetype r = 0; r < rows.size(); ++r) {
            QStringList cells = rows[r];
            // Short rows are filled up to the widest row, so each line has the same number of
            // cells.
            while (cells.size() < columns)
                cells.append(QString());
            lines.append(QStringLiteral("| ") + cells.join(QStringLiteral(" | ")) + QStringLiteral(" |"));
            if (r == 0)
                lines.append(QStringLiteral("|") + QStringList(columns, QStringLiteral(" --- ")).join(QLatin1Char('|'))
                             + QStringLiteral("|"));
        }
        return block(lines.join(QLatin1Char('\n')));
    }

    /// The rows of this table (not of tables inside its cells), each cell on one line.
    void collectRows(const GumboNode *node, QList<QStringList> &rows, bool &headed)
    {
        const GumboVector &list = node->v.element.children;
        for (unsigned i = 0; i < list.length; ++i) {
            const auto *child = static_cast<const GumboNode *>(list.data[i]);
            switch (elementTag(child)) {
            case GUMBO_TAG_THEAD:
            case GUMBO_TAG_TBODY:
            case GUMBO_TAG_TFOOT:
                collectRows(child, rows, headed);
                break;
            case GUMBO_TAG_TR: {
                QStringList cells;
                bool allHeads = true;
                const GumboVector &cellNodes = child->v.element.children;
                for (unsigned c = 0; c < cellNodes.length; ++c) {
                    const auto *cell = static_cast<const GumboNode *>(cellNodes.data[c]);
                    const GumboTag tag = elementTag(cell);
                    if (tag != GUMBO_TAG_TH && tag != GUMBO_TAG_TD)
                        continue;
                    allHeads = allHeads && tag == GUMBO_TAG_TH;
                    cells.append(singleLine(children(cell)));
                }
                // Only the very first row can be the header, and only if all its cells are th.
                // allHeads starts out true, so a row without cells has to be ruled out separately.
                if (rows.isEmpty() && allHeads && !cells.isEmpty())
                    headed = true;
                rows.append(cells);
                break;
            }
            default:
                break;
            }
        }
    }

    int m_depth = 0;
};

} // namespace

bool isSafeHtmlAddress(const QString &address)
{
    const QUrl url(address.trimmed());
    if (!url.isValid())
        return false;
    const QString scheme = url.scheme().toLower();
    // An address such as "//host/a" has no scheme either, but it names its own host and so isn't
    // relative to the site; it is refused, while "/browse/a" passes. Any scheme other than the
    // two, mailto included, is refused.
    return scheme.isEmpty() ? !address.trimmed().startsWith(QStringLiteral("//"))
                            : scheme == QLatin1String("http") || scheme == QLatin1String("https");
}

QString htmlToMarkdown(const GumboNode *node)
{
    // Each conversion gets a new writer, so the depth starts at zero.
    return MarkdownWriter().convert(node);
}

QString htmlToMarkdown(const QString &html)
{
    // The document stays in scope for the whole conversion, which reads the node that body()
    // returns.
    const HtmlDocument document(html);
    return htmlToMarkdown(document.body());
}
