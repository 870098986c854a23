#include "core_widgets/rich_text/html_nesting_cap.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace {

using namespace std::string_view_literals;

bool isAsciiLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isTagSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}

/// The name lists of the parser's rules, one bit each.
enum NameList : unsigned {
    OpensNoLevel = 1u << 0,
    HoldsRawText = 1u << 1,
    Formatting = 1u << 2,
    ClosesParagraph = 1u << 3,
    Special = 1u << 4,
    ClosesInScope = 1u << 5,
    TablePart = 1u << 6,
    // The elements that bound a scope's search, by scope.
    BoundsButtonScope = 1u << 7,
    BoundsDefaultScope = 1u << 8,
    BoundsListScope = 1u << 9,
    BoundsTableScope = 1u << 10,
    BoundsRowScope = 1u << 11,
};

/// Elements that never hold anything; html, head and body, which the parser merges into its own.
constexpr std::array kOpensNoLevelNames{
    "area"sv, "base"sv, "br"sv, "col"sv, "embed"sv, "hr"sv, "img"sv, "input"sv, "keygen"sv, "link"sv, "meta"sv,
    "param"sv, "source"sv, "track"sv, "wbr"sv, "html"sv, "head"sv, "body"sv, "frame"sv, "basefont"sv,
    "bgsound"sv};

/// Elements whose content is text up to their closing tag.
constexpr std::array kHoldsRawTextNames{
    "script"sv, "style"sv, "textarea"sv, "title"sv, "xmp"sv, "iframe"sv, "noembed"sv, "noframes"sv, "noscript"sv};

/// Formatting elements: a misnested closing tag closes only them, and the parser opens
/// the formatting elements inside them again.
constexpr std::array kFormattingNames{
    "a"sv, "b"sv, "big"sv, "code"sv, "em"sv, "font"sv, "i"sv, "nobr"sv, "s"sv, "small"sv, "strike"sv,
    "strong"sv, "tt"sv, "u"sv};

/// Starting tags that close an open paragraph.
constexpr std::array kClosesParagraphNames{
    "address"sv, "article"sv, "aside"sv, "blockquote"sv, "center"sv, "details"sv, "dialog"sv, "dir"sv, "div"sv,
    "dl"sv, "fieldset"sv, "figcaption"sv, "figure"sv, "footer"sv, "form"sv, "h1"sv, "h2"sv, "h3"sv, "h4"sv,
    "h5"sv, "h6"sv, "header"sv, "hgroup"sv, "hr"sv, "main"sv, "menu"sv, "nav"sv, "ol"sv, "p"sv, "pre"sv,
    "listing"sv, "section"sv, "summary"sv, "table"sv, "ul"sv, "li"sv, "dd"sv, "dt"sv};

/// The elements that bound the search of a closing tag or of a list item.
constexpr std::array kSpecialNames{
    "address"sv, "applet"sv, "area"sv, "article"sv, "aside"sv, "base"sv, "basefont"sv, "bgsound"sv,
    "blockquote"sv, "body"sv, "br"sv, "button"sv, "caption"sv, "center"sv, "col"sv, "colgroup"sv, "dd"sv,
    "details"sv, "dir"sv, "div"sv, "dl"sv, "dt"sv, "embed"sv, "fieldset"sv, "figcaption"sv, "figure"sv,
    "footer"sv, "form"sv, "frame"sv, "frameset"sv, "h1"sv, "h2"sv, "h3"sv, "h4"sv, "h5"sv, "h6"sv, "head"sv,
    "header"sv, "hgroup"sv, "hr"sv, "html"sv, "iframe"sv, "img"sv, "input"sv, "keygen"sv, "li"sv, "link"sv,
    "listing"sv, "main"sv, "marquee"sv, "menu"sv, "meta"sv, "nav"sv, "noembed"sv, "noframes"sv, "noscript"sv,
    "object"sv, "ol"sv, "p"sv, "param"sv, "plaintext"sv, "pre"sv, "script"sv, "section"sv, "select"sv,
    "source"sv, "style"sv, "summary"sv, "table"sv, "tbody"sv, "td"sv, "template"sv, "textarea"sv, "tfoot"sv,
    "th"sv, "thead"sv, "title"sv, "tr"sv, "track"sv, "ul"sv, "wbr"sv, "xmp"sv, "svg"sv, "math"sv};

/// Closing tags that close their element only within the default scope.
constexpr std::array kClosesInScopeNames{
    "address"sv, "article"sv, "aside"sv, "blockquote"sv, "button"sv, "center"sv, "details"sv, "dialog"sv,
    "dir"sv, "div"sv, "dl"sv, "fieldset"sv, "figcaption"sv, "figure"sv, "footer"sv, "header"sv, "hgroup"sv,
    "listing"sv, "main"sv, "menu"sv, "nav"sv, "ol"sv, "pre"sv, "section"sv, "summary"sv, "ul"sv, "dd"sv, "dt"sv,
    "h1"sv, "h2"sv, "h3"sv, "h4"sv, "h5"sv, "h6"sv, "applet"sv, "marquee"sv, "object"sv, "form"sv};

/// The parts of a table, closed within the table they stand in.
constexpr std::array kTablePartNames{
    "table"sv, "caption"sv, "colgroup"sv, "tbody"sv, "thead"sv, "tfoot"sv, "tr"sv, "td"sv, "th"sv};

constexpr std::array kBoundsDefaultScopeNames{
    "table"sv, "td"sv, "th"sv, "caption"sv, "html"sv, "marquee"sv, "object"sv, "applet"sv, "template"sv};
constexpr std::array kBoundsButtonScopeNames{
    "button"sv, "table"sv, "td"sv, "th"sv, "caption"sv, "html"sv, "marquee"sv, "object"sv, "applet"sv, "template"sv};
constexpr std::array kBoundsListScopeNames{
    "ol"sv, "ul"sv, "table"sv, "td"sv, "th"sv, "caption"sv, "html"sv, "marquee"sv, "object"sv, "applet"sv, "template"sv};
/// Table parts are looked for within their table.
constexpr std::array kBoundsTableScopeNames{"table"sv, "template"sv, "html"sv};
/// Cells are looked for within their row.
constexpr std::array kBoundsRowScopeNames{"tr"sv, "table"sv, "template"sv, "html"sv};

/// The lists a name stands in, looked up once for each tag: the rules ask them several times for
/// every tag and for every open element a closing tag passes.
unsigned listsOf(std::string_view name)
{
    static const std::unordered_map<std::string_view, unsigned> lists = [] {
        std::unordered_map<std::string_view, unsigned> made;
        const auto add = [&made](const auto &names, NameList list) {
            for (const std::string_view name : names)
                made[name] |= list;
        };
        add(kOpensNoLevelNames, OpensNoLevel);
        add(kHoldsRawTextNames, HoldsRawText);
        add(kFormattingNames, Formatting);
        add(kClosesParagraphNames, ClosesParagraph);
        add(kSpecialNames, Special);
        add(kClosesInScopeNames, ClosesInScope);
        add(kTablePartNames, TablePart);
        add(kBoundsDefaultScopeNames, BoundsDefaultScope);
        add(kBoundsButtonScopeNames, BoundsButtonScope);
        add(kBoundsListScopeNames, BoundsListScope);
        add(kBoundsTableScopeNames, BoundsTableScope);
        add(kBoundsRowScopeNames, BoundsRowScope);
        return made;
    }();
    const auto found = lists.find(name);
    return found == lists.end() ? 0 : found->second;
}

/// A tag of the text: where it starts and ends, its lower-case name, and its kind.
struct HtmlTag
{
    enum class Kind { Start, End, Other };
    qsizetype begin = 0;
    qsizetype end = 0;
    std::string name;
    /// The name lists the name stands in.
    unsigned lists = 0;
    Kind kind = Kind::Other;
};

/// Reads the tag at `at` (a "<"), as the HTML tokenizer does: quoted attribute values may hold ">".
HtmlTag readTag(const QByteArray &html, qsizetype at)
{
    const qsizetype size = html.size();
    HtmlTag tag;
    tag.begin = at;
    qsizetype i = at + 1;
    if (QByteArrayView(html).sliced(i).startsWith("!--")) {
        const qsizetype close = html.indexOf("-->", i + 3);
        tag.end = close < 0 ? size : close + 3;
        return tag;
    }
    const bool closing = i < size && html[i] == '/';
    if (closing)
        ++i;
    if (i >= size || !isAsciiLetter(html[i])) {
        // "<!...>", "<?...>" and "</ ...>" run to the next ">"; a "<" before anything else is text.
        if (closing || (i < size && (html[i] == '!' || html[i] == '?'))) {
            const qsizetype close = html.indexOf('>', i);
            tag.end = close < 0 ? size : close + 1;
        } else {
            tag.end = at;
        }
        return tag;
    }
    while (i < size && !isTagSpace(html[i]) && html[i] != '/' && html[i] != '>') {
        const char c = html[i++];
        tag.name.push_back(c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c);
    }
    tag.kind = closing ? HtmlTag::Kind::End : HtmlTag::Kind::Start;
    tag.lists = listsOf(tag.name);
    while (i < size && html[i] != '>') {
        // A "/" before ">" closes nothing in HTML: "<div/>" opens a div.
        if (html[i] == '/' || isTagSpace(html[i])) {
            ++i;
            continue;
        }
        // An attribute: its name, then "=" and a value, quoted or not.
        while (i < size && !isTagSpace(html[i]) && html[i] != '/' && html[i] != '>' && html[i] != '=')
            ++i;
        while (i < size && isTagSpace(html[i]))
            ++i;
        if (i < size && html[i] == '=') {
            ++i;
            while (i < size && isTagSpace(html[i]))
                ++i;
            if (i < size && (html[i] == '"' || html[i] == '\'')) {
                const qsizetype close = html.indexOf(html[i], i + 1);
                i = close < 0 ? size : close + 1;
            } else {
                while (i < size && !isTagSpace(html[i]) && html[i] != '>')
                    ++i;
            }
        }
    }
    tag.end = i < size ? i + 1 : size;
    return tag;
}

/// An open element within the bound, with the name lists it stands in.
struct OpenElement
{
    std::string name;
    unsigned lists;
};

/// The open elements of the text read so far: those within the bound, and those past it,
/// whose tags are dropped. Within the bound the stack is short, so its searches are cheap;
/// past it only the top is looked at, with a count per name, so every tag costs little.
class OpenElements
{
public:
    explicit OpenElements(int maxDepth)
        : m_maxDepth(size_t(std::max(0, maxDepth)))
    {
    }

    /// Whether the starting tag is kept.
    bool start(const HtmlTag &tag)
    {
        const std::string &name = tag.name;
        if (!m_past.empty()) {
            // Siblings that close each other, as far as the top shows it.
            if ((name == "li"sv || name == "p"sv || name == "dd"sv || name == "dt"sv || name == "option"sv || name == "tr"sv
                 || name == "td"sv || name == "th"sv)
                && m_past.back() == name)
                popPast();
            pushPast(name);
            return false;
        }
        closeImplied(tag);
        if (m_kept.size() >= m_maxDepth) {
            pushPast(name);
            return false;
        }
        m_kept.push_back({name, tag.lists});
        return true;
    }

    /// Whether the closing tag is kept.
    bool end(const HtmlTag &tag)
    {
        const std::string &name = tag.name;
        if (const auto found = m_pastCount.find(name); found != m_pastCount.end() && found->second > 0) {
            while (m_past.back() != name)
                popPast();
            popPast();
            return false;
        }
        // It closes an element within the bound, and with it every element past it; a
        // closing tag of nothing open changes nothing.
        if (!closedBy(tag))
            return true;
        while (!m_past.empty())
            popPast();
        closeKept(tag);
        return true;
    }

private:
    void pushPast(const std::string &name)
    {
        m_past.push_back(name);
        ++m_pastCount[name];
    }

    void popPast()
    {
        --m_pastCount[m_past.back()];
        m_past.pop_back();
    }

    /// Where the nearest open `name` stands, looking no further down than an element `stops`.
    template<typename Stops>
    std::optional<size_t> openAt(std::string_view name, Stops stops) const
    {
        for (size_t i = m_kept.size(); i > 0; --i) {
            if (m_kept[i - 1].name == name)
                return i - 1;
            if (stops(m_kept[i - 1]))
                return std::nullopt;
        }
        return std::nullopt;
    }

    /// The same, bounded by the elements in any of the name lists `bounds`.
    std::optional<size_t> openWithin(std::string_view name, unsigned bounds) const
    {
        return openAt(name, [bounds](const OpenElement &open) { return (open.lists & bounds) != 0; });
    }

    void closeFrom(std::optional<size_t> at)
    {
        if (at)
            m_kept.resize(*at);
    }

    /// The elements a starting tag closes before it opens. Where the parser's rule is not
    /// followed whole, fewer are closed: the depth is never taken for less than it is.
    void closeImplied(const HtmlTag &tag)
    {
        const std::string &name = tag.name;
        const auto listStops = [](const OpenElement &open) {
            return (open.lists & Special) && open.name != "address"sv && open.name != "div"sv && open.name != "p"sv;
        };
        if (tag.lists & ClosesParagraph)
            closeFrom(openWithin("p", BoundsButtonScope));
        if (name == "li"sv) {
            closeFrom(openAt("li", listStops));
        } else if (name == "dd"sv || name == "dt"sv) {
            closeFrom(openAt("dd", listStops));
            closeFrom(openAt("dt", listStops));
        } else if (name == "option"sv) {
            if (!m_kept.empty() && m_kept.back().name == "option"sv)
                m_kept.pop_back();
        } else if (name == "tr"sv) {
            closeFrom(openWithin("tr", BoundsTableScope));
        } else if (name == "td"sv || name == "th"sv) {
            closeFrom(openWithin("td", BoundsRowScope));
            closeFrom(openWithin("th", BoundsRowScope));
        } else if (name == "thead"sv || name == "tbody"sv || name == "tfoot"sv) {
            for (const std::string_view part : {"thead"sv, "tbody"sv, "tfoot"sv})
                closeFrom(openWithin(part, BoundsTableScope));
        } else if (name == "a"sv || name == "nobr"sv) {
            closeFormatting(name);
        }
    }

    /// A formatting element closed by a tag. With only phrasing elements above it they are
    /// closed with it, the formatting ones staying open (the parser opens them again);
    /// with a block above it only the element itself goes.
    void closeFormatting(const std::string &name)
    {
        const std::optional<size_t> at = openWithin(name, 0u);
        if (!at)
            return;
        const bool blockAbove = std::any_of(m_kept.begin() + qsizetype(*at) + 1, m_kept.end(),
                                            [](const OpenElement &open) { return (open.lists & Special) != 0; });
        std::vector<OpenElement> staying;
        for (size_t i = *at + 1; i < m_kept.size(); ++i) {
            if (blockAbove || (m_kept[i].lists & Formatting))
                staying.push_back(m_kept[i]);
        }
        m_kept.resize(*at);
        m_kept.insert(m_kept.end(), staying.begin(), staying.end());
    }

    /// Whether a closing tag closes an element within the bound.
    std::optional<size_t> closedBy(const HtmlTag &tag) const
    {
        const std::string &name = tag.name;
        if (tag.lists & Formatting)
            return openWithin(name, 0u);
        if (name == "p"sv)
            return openWithin(name, BoundsButtonScope);
        if (name == "li"sv)
            return openWithin(name, BoundsListScope);
        if (tag.lists & TablePart)
            return openWithin(name, BoundsTableScope);
        if (tag.lists & ClosesInScope)
            return openWithin(name, BoundsDefaultScope);
        // Any other closing tag stops at the first block that is not its element.
        return openAt(name, [&name](const OpenElement &open) { return open.name != name && (open.lists & Special); });
    }

    void closeKept(const HtmlTag &tag)
    {
        if (tag.lists & Formatting) {
            closeFormatting(tag.name);
            return;
        }
        closeFrom(closedBy(tag));
    }

    size_t m_maxDepth;
    std::vector<OpenElement> m_kept;
    std::vector<std::string> m_past;
    std::unordered_map<std::string, int> m_pastCount;
};

} // namespace

QByteArray capHtmlNesting(const QByteArray &html, int maxDepth)
{
    // Each element opens with a "<": a text with fewer of them than the bound cannot nest past it
    // (a field's description, most comments), so it is given back without reading its tags.
    int brackets = 0;
    for (qsizetype at = html.indexOf('<'); at >= 0 && brackets < maxDepth; at = html.indexOf('<', at + 1))
        ++brackets;
    if (brackets < maxDepth)
        return html;
    OpenElements open(maxDepth);
    // Closing tags of raw text are found in any case; most texts hold no raw text at all.
    std::optional<QByteArray> lower;
    QByteArray capped;
    qsizetype copied = 0; // the text up to here is in `capped`
    bool dropped = false;
    const auto drop = [&](const HtmlTag &tag) {
        if (!dropped)
            capped.reserve(html.size());
        dropped = true;
        capped.append(html.constData() + copied, tag.begin - copied);
        copied = tag.end;
    };
    qsizetype at = html.indexOf('<');
    while (at >= 0) {
        const HtmlTag tag = readTag(html, at);
        qsizetype next = std::max(tag.end, at + 1);
        if (tag.kind == HtmlTag::Kind::Start && tag.name == "plaintext"sv)
            break; // the rest is text
        if (tag.kind == HtmlTag::Kind::Start && (tag.lists & HoldsRawText)) {
            // No tag inside: kept as it is, up to its own closing tag.
            if (!lower)
                lower = html.toLower();
            const qsizetype close = lower->indexOf("</" + QByteArray::fromStdString(tag.name), next);
            next = close < 0 ? html.size() : readTag(html, close).end;
        } else if (tag.kind == HtmlTag::Kind::Start && !(tag.lists & OpensNoLevel)) {
            if (!open.start(tag))
                drop(tag);
        } else if (tag.kind == HtmlTag::Kind::End && !(tag.lists & OpensNoLevel)) {
            if (!open.end(tag))
                drop(tag);
        }
        at = next < html.size() ? html.indexOf('<', next) : -1;
    }
    if (!dropped)
        return html;
    capped.append(html.constData() + copied, html.size() - copied);
    return capped;
}
