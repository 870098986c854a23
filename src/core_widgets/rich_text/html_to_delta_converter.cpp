/*
 * Walks gumbo's tree of a Jira page and writes it as a Delta: styled text runs, embeds, and line
 * breaks that carry their line's format. htmlToDelta takes the body's direct children and decides
 * where their lines end; deeper content goes through readInlineNode, which hands an element to the
 * method for its tag, and these call it again for the children. Styles pass down as a JSON object,
 * with an element's own laid over the inherited ones. Element depth and list depth are counted on
 * the reader and must be restored on leaving an element. The site's kind, Cloud or Data Center,
 * changes how images and links are read.
 */
#include "core_widgets/rich_text/html_to_delta_converter.h"

#include "core_widgets/rich_text/html_document.h"
#include "core_widgets/rich_text/table_block_embed.h"

#include "core/clock/clock.h"

#include <QLoggingCategory>
#include <QScopeGuard>
#include <QRegularExpression>
#include <QUrl>
#include <QUrlQuery>

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>
#include <gumbo.h>

namespace json = boost::json;

namespace {

Q_LOGGING_CATEGORY(htmlReaderLog, "trelliq.richtext.html")

bool isHtmlElement(const GumboNode *node)
{
    // A template node keeps its tag, attributes and children in v.element just as an ordinary
    // element does, so code behind this test may read that member of the union for both.
    return node->type == GUMBO_NODE_ELEMENT || node->type == GUMBO_NODE_TEMPLATE;
}

bool isHtmlText(const GumboNode *node)
{
    // The three kinds that fill v.text. Whitespace counts as text, so callers that want to skip
    // layout between blocks have to test for blank text themselves. Comments are left out.
    return node->type == GUMBO_NODE_TEXT || node->type == GUMBO_NODE_WHITESPACE || node->type == GUMBO_NODE_CDATA;
}

// Gives GUMBO_TAG_UNKNOWN for a node that is no element, so any node can go into a switch over
// tags. Gumbo gives the same tag to elements it does not know, so a default branch still has to
// ask isHtmlElement or isHtmlText.
GumboTag tagOf(const GumboNode *node)
{
    return isHtmlElement(node) ? node->v.element.tag : GUMBO_TAG_UNKNOWN;
}

/// A node's children as the parser holds them, read in place: most elements are read once, and a
/// copy of each one's children would cost an allocation.
class ChildNodes
{
public:
    // Only an element has v.element, so for any other node both pointers stay null and the range
    // is empty. The range borrows the parser's array and is valid only while the tree lives.
    explicit ChildNodes(const GumboNode *node)
    {
        if (isHtmlElement(node)) {
            m_begin = node->v.element.children.data;
            m_end = m_begin + node->v.element.children.length;
        }
    }

    // Just what a range-based for needs. Gumbo stores children as void pointers; the cast back to
    // a node happens on dereference.
    class iterator
    {
    public:
        explicit iterator(void *const *at) : m_at(at) {}
        const GumboNode *operator*() const { return static_cast<const GumboNode *>(*m_at); }
        iterator &operator++()
        {
            ++m_at;
            return *this;
        }
        bool operator!=(const iterator &other) const { return m_at != other.m_at; }

    private:
        void *const *m_at;
    };

    iterator begin() const { return iterator(m_begin); }
    iterator end() const { return iterator(m_end); }
    bool empty() const { return m_begin == m_end; }

private:
    void *const *m_begin = nullptr;
    void *const *m_end = nullptr;
};

ChildNodes childNodes(const GumboNode *node)
{
    return ChildNodes(node);
}

// Copies the element children into a vector, for callers that need a count or an index; text and
// comments between the elements are left out, so in a table row the index is the cell's column.
std::vector<const GumboNode *> childElements(const GumboNode *node)
{
    std::vector<const GumboNode *> out;
    for (const GumboNode *child : childNodes(node))
        if (isHtmlElement(child))
            out.push_back(child);
    return out;
}

/// Every element of `tag` under `node` (not `node` itself), in document order.
void collectDescendants(const GumboNode *node, GumboTag tag, std::vector<const GumboNode *> &into)
{
    HtmlDocument::findElement(node, [tag, &into](const GumboNode *element) {
        if (tagOf(element) == tag)
            into.push_back(element);
        // False keeps the search going, so the visitor sees each element and findElement serves as
        // a plain walk.
        return false;
    });
}

const GumboNode *firstCheckbox(const GumboNode *node)
{
    const GumboNode *found = nullptr;
    HtmlDocument::findElement(node, [&found](const GumboNode *element) {
        if (tagOf(element) == GUMBO_TAG_INPUT
            && HtmlDocument::attribute(element, "type").value_or(QString()).compare(QLatin1String("checkbox"),
                                                                                   Qt::CaseInsensitive)
                   == 0)
            found = element;
        // Stops the walk at the first match, so a later checkbox cannot replace it.
        return found != nullptr;
    });
    return found;
}

// Looks at the ancestors only, up to the root, so its cost grows with the node's depth. Callers
// run their cheaper tests first.
bool isPreformatted(const GumboNode *node)
{
    for (const GumboNode *at = node->parent; at; at = at->parent)
        if (tagOf(at) == GUMBO_TAG_PRE)
            return true;
    return false;
}

/// A text node's text. Outside preformatted text a line break in the HTML is
/// only the source's layout (Jira breaks its lines after <br/> and between list
/// items): at either end of the text it goes, inside it stands for one space.
QString nodeText(const GumboNode *node)
{
    // A text without a line break, or one in a pre, is returned untouched, so runs of several
    // spaces survive there. Otherwise "\n  Hello\n world \n" becomes "Hello world": the first and
    // last runs touch an end and go, the middle one becomes one space.
    const char *source = node->v.text.text;
    if (!std::strpbrk(source, "\r\n") || isPreformatted(node))
        return QString::fromUtf8(source);
    // Blanks are ASCII, so the bytes are read as they come: a run of blanks that holds a line
    // break goes at either end of the text and stands for one blank inside it.
    const std::string_view text(source);
    // ASCII blanks only. Bytes of a multi-byte UTF-8 character are all above 0x7F, so none is
    // taken for a blank, and a no-break space stays in the text.
    const auto isBlank = [](char c) { return c == ' ' || c == '\t' || c == '\f' || c == '\r' || c == '\n'; };
    const auto isBreak = [](char c) { return c == '\r' || c == '\n'; };
    std::string out;
    out.reserve(text.size());
    std::size_t at = 0;
    while (at < text.size()) {
        if (!isBlank(text[at])) {
            out.push_back(text[at++]);
            continue;
        }
        const std::size_t runStart = at;
        bool hasBreak = false;
        for (; at < text.size() && isBlank(text[at]); ++at)
            hasBreak = hasBreak || isBreak(text[at]);
        // A run with no line break is real spacing and is kept as it is, even at the ends: " a\nb"
        // gives " a b". A text of blanks with a line break starts at 0 and reaches the end, so it
        // gives nothing.
        if (!hasBreak)
            out.append(text.substr(runStart, at - runStart));
        else if (runStart > 0 && at < text.size())
            out.push_back(' ');
    }
    return QString::fromUtf8(out.data(), qsizetype(out.size()));
}

/// An element below the depth bound: its text on one line.
QString flatHtmlText(const GumboNode *element)
{
    // Takes the blanks around a line break along with it, so "a \n  b" becomes "a b" and the
    // flattened element cannot start new lines.
    static const QRegularExpression breaks(QStringLiteral("\\s*[\\r\\n]\\s*"));
    return HtmlDocument::textOf(element).replace(breaks, QStringLiteral(" "));
}

json::value jsonText(const QString &text)
{
    return json::value(text.toStdString());
}

// An embed's insert is an object with one key, its kind, whose value is the data: {"image":
// address}. Attributes such as a name or style are passed beside it, not inside it.
json::object embedMap(const char *kind, json::value data)
{
    return json::object{{kind, std::move(data)}};
}

/// The size every image read from HTML is shown at.
json::object readImageStyle()
{
    // The sizes are strings, not numbers.
    return json::object{{"width", "200.0"}, {"height", "200.0"}};
}

// Case matters here and in endsWithAnyOf, so the caller lowers the text first; the lists below are
// in lower case.
bool containsAnyOf(const QString &text, std::initializer_list<const char *> parts)
{
    return std::any_of(parts.begin(), parts.end(),
                       [&text](const char *part) { return text.contains(QLatin1String(part)); });
}

bool endsWithAnyOf(const QString &text, std::initializer_list<const char *> suffixes)
{
    return std::any_of(suffixes.begin(), suffixes.end(),
                       [&text](const char *suffix) { return text.endsWith(QLatin1String(suffix)); });
}

// At namespace scope the arrays behind these lists live as long as the program, so they can be
// passed on by value. Built inside a function and returned, such a list would point at an array
// that is gone.
const std::initializer_list<const char *> voiceSuffixes = {".aac", ".mp3"};
const std::initializer_list<const char *> videoSuffixes = {".mp4", ".mov"};
const std::initializer_list<const char *> documentSuffixes = {".pdf",  ".docs", ".docx", ".doc",
                                                                  ".pptx", ".ppt",  ".xlsx", ".xls"};

/// Elements that sit inside a line rather than making a block of their own.
bool isInlineTag(GumboTag tag)
{
    // Asked only for direct children of the body. A tag in this list joins the open paragraph; an
    // element that is not listed and has no case of its own in htmlToDelta ends the paragraph and
    // becomes a block.
    switch (tag) {
    case GUMBO_TAG_A:
    case GUMBO_TAG_ABBR:
    case GUMBO_TAG_B:
    case GUMBO_TAG_BIG:
    case GUMBO_TAG_CITE:
    case GUMBO_TAG_CODE:
    case GUMBO_TAG_DEL:
    case GUMBO_TAG_EM:
    case GUMBO_TAG_FONT:
    case GUMBO_TAG_I:
    case GUMBO_TAG_IMG:
    case GUMBO_TAG_INS:
    case GUMBO_TAG_KBD:
    case GUMBO_TAG_MARK:
    case GUMBO_TAG_Q:
    case GUMBO_TAG_S:
    case GUMBO_TAG_SAMP:
    case GUMBO_TAG_SMALL:
    case GUMBO_TAG_SPAN:
    case GUMBO_TAG_STRIKE:
    case GUMBO_TAG_STRONG:
    case GUMBO_TAG_SUB:
    case GUMBO_TAG_SUP:
    case GUMBO_TAG_TT:
    case GUMBO_TAG_U:
    case GUMBO_TAG_VAR:
        return true;
    default:
        return false;
    }
}

bool hasClass(const GumboNode *element, const char *name)
{
    if (element->type != GUMBO_NODE_ELEMENT)
        return false;
    const GumboAttribute *attribute = gumbo_get_attribute(&element->v.element.attributes, "class");
    if (!attribute)
        return false;
    // Read on the attribute's own bytes: this runs for every element.
    const std::string_view classes(attribute->value);
    // Compares whole class names, split at blanks: "x rendericon" has the class rendericon,
    // "rendericons" does not. When no blank follows, find_first_of gives npos, which min brings
    // down to the size; start then passes the size and the loop ends.
    for (std::size_t start = 0; start < classes.size();) {
        const std::size_t end = std::min(classes.find_first_of(" \t\n\v\f\r", start), classes.size());
        if (classes.substr(start, end - start) == name)
            return true;
        start = end + 1;
    }
    return false;
}

/// Jira's icons beside links and its emoticons: pictures of the page, not of the text.
bool isDecoration(const GumboNode *image)
{
    // Both classes mean "not a picture of the text", but parseImage handles emoticons before it
    // asks this, since they still have a written form there.
    return hasClass(image, "rendericon") || hasClass(image, "emoticon");
}

/// The wiki form of one of Jira's emoticons, known by its picture's file name.
QString emoticonMarkup(const GumboNode *image)
{
    static const std::pair<const char *, const char *> emoticons[] = {
        {"smile", ":)"},          {"sad", ":("},           {"tongue", ":P"},         {"biggrin", ":D"},
        {"wink", ";)"},           {"thumbs_up", "(y)"},    {"thumbs_down", "(n)"},   {"information", "(i)"},
        {"check", "(/)"},         {"error", "(x)"},        {"warning", "(!)"},       {"add", "(+)"},
        {"forbidden", "(-)"},     {"help_16", "(?)"},      {"lightbulb_on", "(on)"}, {"lightbulb", "(off)"},
        {"star_yellow", "(*)"},   {"star_red", "(*r)"},    {"star_green", "(*g)"},   {"star_blue", "(*b)"},
        {"flag", "(flag)"},       {"flag_grey", "(flagoff)"},
    };
    // The file name is what follows the last slash, cut at its first dot: "/images/smile.png"
    // gives "smile.png", then "smile", then ":)". Names are compared whole, so lightbulb_on and
    // lightbulb do not clash whatever their order. An unknown picture falls back to its alt text,
    // and without one to an empty string.
    const QString source = HtmlDocument::attribute(image, "src").value_or(QString());
    const QString file = source.section(QLatin1Char('/'), -1).section(QLatin1Char('.'), 0, 0);
    for (const auto &[name, markup] : emoticons)
        if (file == QLatin1String(name))
            return QString::fromLatin1(markup);
    return HtmlDocument::attribute(image, "alt").value_or(QString());
}

/// Characters of a text that wiki markup would read as formatting.
bool looksLikeMarkup(const QString &text)
{
    // A single such character anywhere is enough, so "a_b" counts. The answer only adds an
    // attribute to the run; the text itself is not changed.
    return std::any_of(text.cbegin(), text.cend(), [](QChar c) {
        switch (c.unicode()) {
        case u'[':
        case u'{':
        case u'*':
        case u'_':
        case u'!':
        case u'|':
        case u'^':
        case u'~':
            return true;
        default:
            return false;
        }
    });
}

/// The code macro that a code panel's <pre> came from: "code:sql" for
/// class="code-sql", "code" without a language, "noformat" in a preformatted panel.
std::optional<QString> codeBlockOf(const GumboNode *element)
{
    if (tagOf(element) != GUMBO_TAG_PRE)
        return std::nullopt;
    // The pattern is anchored at both ends, so the class attribute must be exactly one code- name.
    // A pre with any other non-empty class is no code block here.
    static const QRegularExpression language(QStringLiteral("^code-([A-Za-z0-9_+#-]+)$"));
    const QString className = HtmlDocument::attribute(element, "class").value_or(QString());
    if (const QRegularExpressionMatch match = language.match(className); match.hasMatch())
        return QLatin1String("code:") + match.captured(1);
    if (!className.isEmpty())
        return std::nullopt;
    return hasClass(element->parent, "preformattedContent") ? QStringLiteral("noformat") : QStringLiteral("code");
}

/// Makes what follows start a line of its own.
void startLine(Delta &delta)
{
    // An empty delta is already at the start of a line. After an embed the last insert holds no
    // text, so a break is added there too; after a text that ends in a line break nothing is
    // added, which keeps empty lines from piling up between blocks.
    if (delta.isEmpty())
        return;
    const auto *text = std::get_if<QString>(&delta.operations().back().insert);
    if (!text || !text->endsWith(QLatin1Char('\n')))
        delta.push(QStringLiteral("\n"));
}

// The blanks, commas and semicolon must stand exactly as written here: "color: rgb(1, 2, 3);"
// matches, while a form without the blanks or the final semicolon does not. It is not anchored, so
// it is also found within "background-color: rgb(1, 2, 3);", which lets both style readers share
// it.
const QRegularExpression &rgbColorPattern()
{
    static const QRegularExpression pattern(QStringLiteral(R"(color: rgb\((\d+), (\d+), (\d+)\);)"));
    return pattern;
}

} // namespace

Delta HtmlToDeltaConverter::htmlToDelta(const QString &html, const HtmlSite &site, const Clock &clock)
{
    // Owns the tree. The nodes handed around below are plain pointers into it, so it has to stay
    // alive until the walk is done.
    const HtmlDocument document(html);
    // A reader for each call, so the depths and the link count belong to one document.
    HtmlToDeltaConverter reader(site, clock);
    const json::object noStyles;
    Delta delta;
    // Text and inline elements straight in the body make paragraphs of their own.
    Delta paragraph;
    // Closes the paragraph being gathered and tells whether there was one. Each block case calls
    // it first; otherwise loose text before a block would come out after it. The delta is set anew
    // because it has been moved from.
    const auto endParagraph = [&delta, &paragraph]() {
        if (paragraph.isEmpty())
            return false;
        delta.append(std::move(paragraph));
        delta.push(QStringLiteral("\n"));
        paragraph = Delta();
        return true;
    };
    // Jira's markup parts paragraphs by an empty line; a single line break draws a <br> in one.
    bool afterParagraph = false;
    for (const GumboNode *node : childNodes(document.body())) {
        const GumboTag tag = tagOf(node);
        // Text and comments leave the flag alone, so white space between two paragraphs does not
        // hide that they follow each other. Any element other than a paragraph clears it.
        // "<p>a</p> <p>b</p>" thus gives "a", an empty line and "b", while a div after a paragraph
        // gets no empty line.
        if (isHtmlElement(node))
            afterParagraph = afterParagraph && tag == GUMBO_TAG_P;
        switch (tag) {
        case GUMBO_TAG_BLOCKQUOTE:
        case GUMBO_TAG_DIV:
        case GUMBO_TAG_P:
            endParagraph();
            if (afterParagraph)
                delta.push(QStringLiteral("\n"));
            delta.append(reader.parseInlineStyles(node, noStyles));
            delta.push(QStringLiteral("\n"));
            afterParagraph = tag == GUMBO_TAG_P;
            break;
        case GUMBO_TAG_BR:
            // After loose text the br only ends that line; with no paragraph open it makes an
            // empty one. "x<br><br>y" gives x, an empty line and y.
            if (!endParagraph())
                delta.push(QStringLiteral("\n"));
            break;
        case GUMBO_TAG_H1:
        case GUMBO_TAG_H2:
        case GUMBO_TAG_H3:
        case GUMBO_TAG_H4:
        case GUMBO_TAG_H5:
        case GUMBO_TAG_H6:
            endParagraph();
            // No line break is pushed here: a heading ends its own line, with the header level on
            // the break. Lists and tables end their lines themselves as well.
            delta.append(reader.parseInline2Styles(node, noStyles));
            break;
        case GUMBO_TAG_OL:
        case GUMBO_TAG_UL:
            endParagraph();
            delta.append(reader.parseInline3Styles(node, noStyles));
            break;
        case GUMBO_TAG_TABLE:
            endParagraph();
            delta.append(reader.parseTable(node));
            break;
        case GUMBO_TAG_HR:
            endParagraph();
            delta.push(QStringLiteral("----\n"));
            break;
        default:
            if (isHtmlText(node)) {
                // Blank text between blocks must not open a paragraph, or each gap in the source
                // would become a line. Once a paragraph is open, blanks part its words and are
                // kept.
                if (!paragraph.isEmpty() || !nodeText(node).trimmed().isEmpty())
                    reader.readInlineNode(node, noStyles, paragraph);
            } else if (isHtmlElement(node) && isInlineTag(tagOf(node))) {
                reader.readInlineNode(node, noStyles, paragraph);
            } else if (isHtmlElement(node)) {
                endParagraph();
                // Reached by block elements without a case above, a pre among them. One that
                // yields nothing adds no line either.
                const Delta block = reader.parseInlineStyles(node, noStyles);
                if (!block.isEmpty()) {
                    delta.append(block);
                    delta.push(QStringLiteral("\n"));
                }
            }
            break;
        }
    }
    endParagraph();
    // Added whatever came before, so even an empty body gives a delta that ends in a line break.
    delta.push(QStringLiteral("\n"));
    // Once per document: an ordinary page has thousands of such links.
    if (reader.m_linksWithoutAttachment > 0)
        qCDebug(htmlReaderLog) << "Keyword not found in" << reader.m_linksWithoutAttachment << "links";
    return delta;
}

// Three or six hex digits after the #: "#fff" and "#a1b2c3" pass, "#ffff" does not, since the
// group of three has to repeat whole.
bool HtmlToDeltaConverter::isHexColor(const QString &text)
{
    static const QRegularExpression hex(QStringLiteral("^#(?:[0-9a-fA-F]{3}){1,2}$"));
    return hex.match(text).hasMatch();
}

// Gives the content alone, with no line break at its end; the caller decides whether a line ends
// there.
Delta HtmlToDeltaConverter::parseInlineStyles(const GumboNode *element, const json::object &inherited)
{
    const ChildNodes children = childNodes(element);
    if (children.empty())
        return {};
    json::object own;
    const json::object &styles = stylesOver(element, inherited, own);
    Delta out;
    for (const GumboNode *child : children)
        readInlineNode(child, styles, out);
    return out;
}

// Returns a reference to either `inherited` or `own`, so both must outlive the use of the result,
// and `own` must come in empty. Most elements add no style, and returning `inherited` saves them a
// copy. Own values win: bold inherited and a new color give both, a color over a color gives the
// element's.
const json::object &HtmlToDeltaConverter::stylesOver(const GumboNode *element, const json::object &inherited,
                                                     json::object &own)
{
    parseElementStyles(element, own);
    if (own.empty())
        return inherited;
    // As if the element's styles were written over a copy of the inherited ones, in their order.
    json::object merged = inherited;
    for (json::key_value_pair &entry : own)
        merged[entry.key()] = std::move(entry.value());
    own = std::move(merged);
    return own;
}

void HtmlToDeltaConverter::pushText(const GumboNode *textNode, const json::object &styles, Delta &into) const
{
    const QString text = nodeText(textNode);
    // Cloud writes the file name of a voice note as a text of its own beside its link.
    static const QRegularExpression voiceNoteName(QStringLiteral(R"(^\s*[^\s/\\]+\.aac\s*$)"),
                                                  QRegularExpression::CaseInsensitiveOption);
    // Drops a text that is nothing but an .aac name without blanks or slashes, such as " note.aac
    // ", since the link already gives the voice embed. A name within a longer sentence stays.
    if (m_site.isCloud && voiceNoteName.match(text).hasMatch())
        return;
    // The scan of the text comes first because isPreformatted climbs the tree. Text in a pre is
    // not marked.
    if (looksLikeMarkup(text) && !isPreformatted(textNode)) {
        // The styles are shared with the sibling nodes, so the mark goes on a copy; set on the
        // original it would spread to the runs that follow.
        json::object verbatim = styles;
        verbatim["verbatim"] = true;
        into.push(text, std::move(verbatim));
        return;
    }
    into.push(text, styles);
}

void HtmlToDeltaConverter::readInlineNode(const GumboNode *node, const json::object &styles, Delta &into)
{
    if (isHtmlText(node)) {
        pushText(node, styles, into);
        return;
    }
    if (!isHtmlElement(node))
        return; // comments give nothing
    // The bound on recursion. At that depth the whole element is pushed as one flat text in the
    // inherited styles, and its own tags, links and images no longer count.
    if (m_depth >= HtmlDocument::kMaxDepth) {
        into.push(flatHtmlText(node), styles);
        return;
    }
    ++m_depth;
    // Restores the depth on every way out of the switch. Without it siblings would add up as if
    // nested, and a long flat page would end up flattened.
    const auto leave = qScopeGuard([this] { --m_depth; });
    switch (tagOf(node)) {
    case GUMBO_TAG_BR:
        // The break carries no styles, since attributes on a line break describe the line, not the
        // characters in it.
        into.push(QStringLiteral("\n"));
        break;
    case GUMBO_TAG_TABLE:
        startLine(into);
        into.append(parseTable(node));
        break;
    case GUMBO_TAG_OL:
    case GUMBO_TAG_UL:
        startLine(into);
        into.append(parseInline3Styles(node, styles));
        break;
    case GUMBO_TAG_H1:
    case GUMBO_TAG_H2:
    case GUMBO_TAG_H3:
    case GUMBO_TAG_H4:
    case GUMBO_TAG_H5:
    case GUMBO_TAG_H6:
        startLine(into);
        into.append(parseInline2Styles(node, styles));
        break;
    case GUMBO_TAG_P:
    case GUMBO_TAG_DIV:
    case GUMBO_TAG_BLOCKQUOTE:
    case GUMBO_TAG_PRE:
        // Only the start of a block forces a new line. "<div><p>a</p><p>b</p></div>" gives "a", a
        // break before the second paragraph, then "b", and the caller of the div ends that last
        // line.
        startLine(into);
        into.append(parseInlineStyles(node, styles));
        break;
    case GUMBO_TAG_HR:
        startLine(into);
        into.push(QStringLiteral("----\n"));
        break;
    case GUMBO_TAG_IMG:
        parseImage(node, into);
        break;
    case GUMBO_TAG_A:
        parseAnchor(node, styles, into);
        break;
    default:
        // Formatting elements and unknown ones: nothing is written for the element itself, its
        // styles reach the runs through parseInlineStyles.
        into.append(parseInlineStyles(node, styles));
        break;
    }
}

void HtmlToDeltaConverter::parseImage(const GumboNode *image, Delta &into) const
{
    // Has to come before isDecoration, which also covers emoticons and would drop them.
    if (hasClass(image, "emoticon")) {
        into.push(emoticonMarkup(image));
        return;
    }
    if (isDecoration(image))
        return;
    const std::optional<QString> source = HtmlDocument::attribute(image, "src");
    if (!source)
        return;
    const std::optional<QString> alt = HtmlDocument::attribute(image, "alt");
    json::object attributes{{"style", readImageStyle()}};
    // On Cloud a picture needs a name: the attachment's name first, else the alt text, and with
    // neither it is left out. On Data Center the name is optional and an empty alt is not written.
    if (m_site.isCloud) {
        const std::optional<QString> name = HtmlDocument::attribute(image, "data-attachment-name");
        if (!name && !alt)
            return;
        attributes["name"] = jsonText(name ? *name : *alt);
    } else {
        if (alt && !alt->isEmpty())
            attributes["name"] = jsonText(*alt);
        // Outside an anchor Data Center shows a picture at its full size.
        attributes["thumbnail"] = false;
    }
    into.push(embedMap("image", jsonText(onSite(*source))), std::move(attributes));
}

// A picture inside a link takes its name from the link's title, not from its own alt text, and
// gets no thumbnail attribute. Emoticons are dropped here along with the link icons.
void HtmlToDeltaConverter::parseAnchorImage(const GumboNode *image, const std::optional<QString> &title,
                                            Delta &into) const
{
    const std::optional<QString> source = HtmlDocument::attribute(image, "src");
    if (!source || isDecoration(image))
        return;
    json::object attributes{{"style", readImageStyle()}};
    if (title)
        attributes["name"] = jsonText(*title);
    into.push(embedMap("image", jsonText(onSite(*source))), std::move(attributes));
}

QString HtmlToDeltaConverter::onSite(const QString &address) const
{
    // Addresses of other hosts, and ones already on the site, stay as they are;
    // a relative one is on the site, never a path on this device.
    if (address.contains(m_site.baseUrl) || !QUrl(address).isRelative())
        return address;
    return m_site.baseUrl + address;
}

void HtmlToDeltaConverter::parseAnchor(const GumboNode *anchor, const json::object &styles, Delta &into)
{
    const std::optional<QString> title = HtmlDocument::attribute(anchor, "title");
    const std::optional<QString> href = HtmlDocument::attribute(anchor, "href");
    // What the anchor shows, as text: Jira's markup of it would show its tags and references. Only
    // mentions and external links need it.
    const auto shown = [anchor] { return HtmlDocument::textOf(anchor); };
    // The file name is what stands before "attached" in the title: "report.pdf attached to X"
    // gives "report.pdf". Without that word the name stays empty, and the link can only be taken
    // for a file by its address on Data Center.
    const qsizetype attached = title ? title->indexOf(QLatin1String("attached")) : -1;
    const QString fileName = attached >= 0 ? title->left(attached).trimmed() : QString();
    if (attached < 0)
        ++m_linksWithoutAttachment;

    // Whether a rule made something of the anchor; one that none takes keeps its text.
    bool taken = false;
    if (href) {
        // The rules below are tried in order and the first that fits wins: voice, video, document
        // or other attached file, mention, external link. Since a file name alone satisfies the
        // third, a title that names an attachment keeps the link from becoming a mention or
        // external link.
        const QString &address = *href;
        // Cloud tells a file's kind by its name, Data Center by its address.
        const QString lowered = m_site.isCloud ? fileName.toLower() : address.toLower();
        const auto isKind = [&](std::initializer_list<const char *> suffixes) {
            return m_site.isCloud ? containsAnyOf(lowered, suffixes) : endsWithAnyOf(lowered, suffixes);
        };
        // Embeds get a full address on Cloud; on Data Center the address goes in as the page gives
        // it.
        const QString media = m_site.isCloud ? onSite(address) : address;
        if (isKind(voiceSuffixes)) {
            into.push(embedMap("voice", jsonText(media)), json::object{{"audio", jsonText(fileName)}});
            taken = true;
        } else if (isKind(videoSuffixes)) {
            into.push(embedMap("video", jsonText(media)),
                      json::object{{"link", jsonText(media)}, {"videoData", jsonText(fileName)}});
            taken = true;
        } else if (isKind(documentSuffixes) || !fileName.isEmpty()) {
            // Any attached file, whatever its type, is linked by its name.
            if (!fileName.isEmpty()) {
                // The file name becomes the text of the run in place of the link's own. When the
                // address looks like a document but the title gave no name, `taken` stays false
                // and the loop at the end writes the link's text.
                json::object attributes = styles;
                attributes["link"] = jsonText(address);
                attributes["file"] = jsonText(fileName);
                into.push(fileName, std::move(attributes));
                taken = true;
            }
        } else if (address.contains(QLatin1String("/secure/ViewProfile.jspa?"))) {
            // The query is split while still encoded and each value decoded afterwards, so an
            // encoded separator stays inside its value: "name=a%26b" gives "a&b". A missing item
            // gives an empty string.
            const QUrlQuery query(QUrl(address).query(QUrl::FullyEncoded));
            const QString name = query.queryItemValue(QStringLiteral("name"), QUrl::FullyDecoded);
            const QString accountId = query.queryItemValue(QStringLiteral("accountId"), QUrl::FullyDecoded);
            into.push(embedMap("assignee", json::object{{"name", jsonText(name)},
                                                        {"accountId", jsonText(accountId)},
                                                        {"displayName", jsonText(shown())}}));
            taken = true;
        } else if (hasClass(anchor, "external-link") && !shown().isEmpty()) {
            // Every run of the link's content carries the link, styled as it is.
            json::object linked = styles;
            linked["link"] = jsonText(address);
            // The children are read here and the method returns, since the loop below would read
            // them a second time without the link. A link that shows no text, such as one around a
            // picture, does not come here and goes to that loop.
            for (const GumboNode *child : childNodes(anchor)) {
                if (tagOf(child) == GUMBO_TAG_IMG)
                    parseAnchorImage(child, title, into);
                else
                    readInlineNode(child, linked, into);
            }
            return;
        }
    }

    // When a rule took the link, its direct text is skipped because the embed or file name stands
    // for it; pictures and other elements inside are still read.
    for (const GumboNode *child : childNodes(anchor)) {
        if (tagOf(child) == GUMBO_TAG_IMG)
            parseAnchorImage(child, title, into);
        else if (isHtmlElement(child))
            readInlineNode(child, styles, into);
        else if (isHtmlText(child) && !taken)
            pushText(child, styles, into);
    }
}

// Writes only what the element itself sets. An empty map is how stylesOver knows it can pass the
// inherited styles on, so no key may be set here as a mere default.
void HtmlToDeltaConverter::parseElementStyles(const GumboNode *element, json::object &map)
{
    switch (tagOf(element)) {
    case GUMBO_TAG_STRONG:
    case GUMBO_TAG_B:
        map["bold"] = true;
        break;
    case GUMBO_TAG_EM:
        map["italic"] = true;
        break;
    case GUMBO_TAG_U:
    case GUMBO_TAG_INS:
        map["underline"] = true;
        break;
    case GUMBO_TAG_DEL:
        map["strike"] = true;
        break;
    case GUMBO_TAG_TT:
    case GUMBO_TAG_CODE:
        map["monospace"] = true;
        break;
    case GUMBO_TAG_HEADER:
        map["header"] = true;
        break;
    case GUMBO_TAG_BLOCKQUOTE:
        map["blockquote"] = true;
        break;
    default:
        break;
    }
    if (isHtmlElement(element)) {
        // Compared on the attribute's bytes: most elements have a class, and this runs for each.
        const GumboAttribute *classes = gumbo_get_attribute(&element->v.element.attributes, "class");
        if (classes && std::strcmp(classes->value, "code-java") == 0)
            map["code"] = true;
    }
    // For a pre that counts as a code block this adds the macro's name beside the code mark: class
    // "code-sql" gives code true and codeBlock "code:sql".
    if (const std::optional<QString> block = codeBlockOf(element)) {
        map["code"] = true;
        map["codeBlock"] = jsonText(*block);
    }
    if (const std::optional<QString> style = HtmlDocument::attribute(element, "style")) {
        if (const std::optional<QString> color = parseColorFromStyle(*style))
            map["color"] = jsonText(*color);
        if (const std::optional<QString> background = parseBackgroundColorFromStyle(*style))
            map["background"] = jsonText(*background);
    }
    // Read after the style attribute, so it wins when both give a color. The value may be a hex
    // color or a piece of style text, and both forms are tried.
    if (const std::optional<QString> color = HtmlDocument::attribute(element, "color")) {
        if (isHexColor(*color))
            map["color"] = jsonText(*color);
        if (const std::optional<QString> fromStyle = parseColorFromStyle(*color))
            map["color"] = jsonText(*fromStyle);
        if (const std::optional<QString> background = parseBackgroundColorFromStyle(*color))
            map["background"] = jsonText(*background);
    }
}

std::optional<QString> HtmlToDeltaConverter::parseColorFromStyle(const QString &style)
{
    // The blank or start demanded before "color:" keeps background-color from counting as a text
    // color, and a blank must follow the colon.
    static const QRegularExpression property(QStringLiteral(R"((^|\s)color:(\s|$))"));
    // Most styles name no colour, and the search of a text is cheaper than the pattern's.
    if (!style.contains(QLatin1String("color:")) || !property.match(style).hasMatch())
        return std::nullopt;
    return parseRgbColorFromMatch(rgbColorPattern().match(style));
}

std::optional<QString> HtmlToDeltaConverter::parseBackgroundColorFromStyle(const QString &style)
{
    static const QRegularExpression property(QStringLiteral(R"((^|\s)background-color:(\s|$))"));
    if (!style.contains(QLatin1String("background-color:")) || !property.match(style).hasMatch())
        return std::nullopt;
    // The first rgb colour of the style, whichever property it belongs to.
    return parseRgbColorFromMatch(rgbColorPattern().match(style));
}

std::optional<QString> HtmlToDeltaConverter::parseRgbColorFromMatch(const QRegularExpressionMatch &match)
{
    if (!match.hasMatch())
        return std::nullopt;
    QString color = QStringLiteral("#");
    // Each channel becomes two hex digits padded with a zero: rgb(255, 102, 0) gives ff, 66 and
    // 00, so "#ff6600". A number too long for an int fails the conversion, and then no color is
    // given at all rather than part of one.
    for (int group = 1; group <= 3; ++group) {
        bool ok = false;
        const int channel = match.captured(group).toInt(&ok);
        if (!ok) {
            qCDebug(htmlReaderLog) << "unreadable colour channel" << match.captured(group);
            return std::nullopt;
        }
        color += QStringLiteral("%1").arg(channel, 2, 16, QLatin1Char('0'));
    }
    return color;
}

Delta HtmlToDeltaConverter::parseInline2Styles(const GumboNode *heading, const json::object &inherited)
{
    json::object own;
    const json::object &styles = stylesOver(heading, inherited, own);
    Delta out;
    for (const GumboNode *child : childNodes(heading))
        readInlineNode(child, styles, out);
    // Relies on H1 to H6 standing next to each other in gumbo's list of tags: for an h3 the
    // difference is 2, so the level is 3. The level goes on the line break, which is where a Delta
    // keeps the format of a line.
    const int level = 1 + int(tagOf(heading)) - int(GUMBO_TAG_H1);
    out.push(QStringLiteral("\n"), json::object{{"header", level}});
    return out;
}

// Each item ends in a line break that carries its list kind, its indent and its checked state.
// "<ul><li>A<ul><li>B</li></ul></li></ul>" gives A with a bullet, then B with a bullet and indent
// 1; the outer item writes no further line.
Delta HtmlToDeltaConverter::parseInline3Styles(const GumboNode *list, const json::object &inherited)
{
    json::object own;
    const json::object &styles = stylesOver(list, inherited, own);
    Delta out;
    for (const GumboNode *child : childNodes(list)) {
        if (tagOf(child) != GUMBO_TAG_LI) {
            if (isHtmlElement(child))
                out.append(parseInlineStyles(child, styles));
            continue; // the white space between items
        }
        json::object ownItemStyles;
        const json::object &itemStyles = stylesOver(child, styles, ownItemStyles);
        json::object lineStyles = parseListElementStyles(child);
        // The outermost list has depth 0 and gets no indent key.
        if (m_listDepth > 0)
            lineStyles["indent"] = m_listDepth;
        Delta line;
        bool wroteLine = false;
        for (const GumboNode *part : childNodes(child)) {
            const GumboTag tag = tagOf(part);
            // A list below the depth bound is read by readInlineNode, as its text.
            if ((tag != GUMBO_TAG_UL && tag != GUMBO_TAG_OL) || m_depth >= HtmlDocument::kMaxDepth) {
                readInlineNode(part, itemStyles, line);
                continue;
            }
            // The item's own line ends before its nested list.
            if (!line.isEmpty()) {
                // The styles are copied, not moved, because text after the nested list makes
                // another line of the same item and needs them again.
                line.push(QStringLiteral("\n"), lineStyles);
                out.append(std::move(line));
                line = Delta();
            }
            // This call goes past readInlineNode, so the element depth is counted by hand here.
            // The list depth sets the indent of the nested items, and both must be undone before
            // the next part is read.
            ++m_depth;
            ++m_listDepth;
            out.append(parseInline3Styles(part, itemStyles));
            --m_listDepth;
            --m_depth;
            wroteLine = true;
        }
        // An item with no content still gives its bullet line. One whose last part was a nested
        // list has already ended its line, and another break would add an empty bullet.
        if (!line.isEmpty() || !wroteLine) {
            line.push(QStringLiteral("\n"), std::move(lineStyles));
            out.append(std::move(line));
        }
    }
    return out;
}

// The kind of list comes from the item's parent. The checked key is present only for an item with
// a checkbox, and it is the attribute's presence that counts, not its value, as HTML defines it.
json::object HtmlToDeltaConverter::parseListElementStyles(const GumboNode *item)
{
    json::object styles;
    const GumboNode *parent = item->parent;
    if (tagOf(parent) == GUMBO_TAG_UL)
        styles["list"] = "bullet";
    else if (tagOf(parent) == GUMBO_TAG_OL)
        styles["list"] = "ordered";
    if (const GumboNode *checkbox = firstCheckbox(item))
        styles["checked"] = HtmlDocument::attribute(checkbox, "checked").has_value();
    return styles;
}

/// Whether a cell holds more than plain text on one line: formatting, a link,
/// a mention or a forced line break, which its text alone would lose.
bool isFormattedCell(const Delta &cell)
{
    const std::vector<DeltaOperation> &operations = cell.operations();
    // An embed, an attribute of any kind or a line break is enough. The verbatim mark is an
    // attribute too, so a cell with the text "a_b" keeps its runs.
    return std::any_of(operations.begin(), operations.end(), [](const DeltaOperation &operation) {
        const auto *text = std::get_if<QString>(&operation.insert);
        return !text || !operation.attributes.empty() || text->contains(QLatin1Char('\n'));
    });
}

Delta HtmlToDeltaConverter::parseTable(const GumboNode *table)
{
    std::vector<const GumboNode *> rows;
    // Searched at any depth, since the parser puts a tbody between the table and its rows. A table
    // without rows gives an empty delta, and the code below may rely on there being a first row.
    collectDescendants(table, GUMBO_TAG_TR, rows);
    if (rows.empty())
        return {};

    const std::vector<const GumboNode *> firstRow = childElements(rows.front());
    std::vector<const GumboNode *> firstRowHeads;
    collectDescendants(rows.front(), GUMBO_TAG_TH, firstRowHeads);
    const auto isHead = [](const GumboNode *cell) { return tagOf(cell) == GUMBO_TAG_TH; };
    // all_of is true for an empty range, so the test for a th keeps an empty first row from
    // counting as a header. For the header column each row must begin with a th, and a row without
    // cells rules it out.
    const bool hasHeaderRow = !firstRowHeads.empty() && std::all_of(firstRow.begin(), firstRow.end(), isHead);
    const bool hasHeaderColumn = std::all_of(rows.begin(), rows.end(), [&isHead](const GumboNode *row) {
        const std::vector<const GumboNode *> cells = childElements(row);
        return !cells.empty() && isHead(cells.front());
    });

    // The first row sets the number of columns. The loop over cells below stops at it, so each
    // cell key names a column that exists.
    const qsizetype columnCount = qsizetype(firstRow.size());
    json::array columns;
    for (qsizetype i = 0; i < columnCount; ++i) {
        QString name;
        bool isHeader = false;
        // With a header row the names are its texts. With only a header column a row of two cells
        // gives "Header" and "Column 2"; with neither, "Column 1" and "Column 2".
        if (hasHeaderRow) {
            name = HtmlDocument::textOf(firstRow[size_t(i)]).trimmed();
            isHeader = true;
        } else if (i == 0 && hasHeaderColumn) {
            name = QStringLiteral("Header");
            isHeader = true;
        } else {
            name = QStringLiteral("Column %1").arg(i + 1);
        }
        columns.push_back(json::object{{"name", jsonText(name)}, {"index", i}, {"isHeader", isHeader}});
    }

    json::array rowMaps;
    json::object cells;
    for (size_t i = 0; i < rows.size(); ++i) {
        rowMaps.push_back(json::object{{"index", i}, {"isHeader", i == 0 && hasHeaderRow}});
        const std::vector<const GumboNode *> rowCells = childElements(rows[i]);
        for (size_t j = 0; j < rowCells.size() && qsizetype(j) < columnCount; ++j) {
            const bool isHeader = isHead(rowCells[j]) || (i == 0 && hasHeaderRow) || (j == 0 && hasHeaderColumn);
            const QString content = HtmlDocument::textOf(rowCells[j]).trimmed();
            json::object cell{{"content", jsonText(content)}, {"isHeader", isHeader}};
            // The cell's runs, for the writer, until the cell is edited.
            Delta runs;
            // Read with no inherited styles, so a cell's runs hold only what is set inside the
            // cell, not the styles around the table.
            for (const GumboNode *part : childNodes(rowCells[j]))
                readInlineNode(part, json::object(), runs);
            if (isFormattedCell(runs))
                cell["runs"] = runs.toJson();
            // The key is row and column, both from 0: the first cell of the second row is "1_0".
            cells.emplace(std::to_string(i) + '_' + std::to_string(j), std::move(cell));
        }
    }

    auto map = std::make_shared<json::object>(json::object{{"columns", std::move(columns)},
                                                           {"rows", std::move(rowMaps)},
                                                           {"cells", std::move(cells)},
                                                           {"hasHeaderRow", hasHeaderRow},
                                                           {"hasHeaderColumn", hasHeaderColumn}});
    Delta out;
    // The time is taken from the clock given to the reader, not from the system directly. The
    // embed is followed by a line break, so what comes after the table starts a new line.
    out.push(std::make_shared<TableBlockEmbed>(std::move(map), m_clock.nowMs()));
    out.push(QStringLiteral("\n"));
    return out;
}
