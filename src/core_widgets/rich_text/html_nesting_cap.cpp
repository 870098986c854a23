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

/// The bytes that end a part of a tag, one bit each, so that every byte of a tag costs one look-up.
enum TagStop : unsigned char { Space = 1, Slash = 2, Close = 4, Equals = 8 };

constexpr std::array<unsigned char, 256> kTagStops = [] {
    std::array<unsigned char, 256> stops{};
    for (const char space : {' ', '\t', '\n', '\r', '\f'})
        stops[static_cast<unsigned char>(space)] = Space;
    stops['/'] = Slash;
    stops['>'] = Close;
    stops['='] = Equals;
    return stops;
}();

bool stopsAt(char c, unsigned stops)
{
    return (kTagStops[static_cast<unsigned char>(c)] & stops) != 0;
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
    ClosesItsSibling = 1u << 12,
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

/// Elements that a starting tag of their own name closes, as far as the top of the past-bound
/// elements shows it.
constexpr std::array kClosesItsSiblingNames{
    "li"sv, "p"sv, "dd"sv, "dt"sv, "option"sv, "tr"sv, "td"sv, "th"sv};

/// A tag's name as the rules read it: a number standing for the lower-cased name, so that the
/// rules compare numbers, and the name lists it stands in.
struct TagName
{
    int id = -1;
    unsigned lists = 0;
};

/// The names of the lists, numbered once for the process. Most tags of a text have one of them.
class KnownNames
{
public:
    static const KnownNames &instance()
    {
        static const KnownNames names;
        return names;
    }

    std::optional<TagName> find(std::string_view name) const
    {
        const auto found = m_names.find(name);
        return found == m_names.end() ? std::nullopt : std::optional(found->second);
    }
    int idOf(std::string_view name) const { return m_names.at(name).id; }
    std::string_view nameOf(int id) const { return m_byId[size_t(id)]; }
    int count() const { return int(m_byId.size()); }

private:
    KnownNames()
    {
        const auto add = [this](const auto &names, unsigned list) {
            for (const std::string_view name : names) {
                auto [entry, added] = m_names.try_emplace(name, TagName{int(m_byId.size()), 0});
                if (added)
                    m_byId.push_back(name);
                entry->second.lists |= list;
            }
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
        add(kClosesItsSiblingNames, ClosesItsSibling);
        add(std::array{"plaintext"sv}, 0);
    }

    std::unordered_map<std::string_view, TagName> m_names;
    std::vector<std::string_view> m_byId;
};

/// The numbers of the names that the rules ask for one by one.
struct RuleNames
{
    int p, li, dd, dt, option, tr, td, th, thead, tbody, tfoot, a, nobr, address, div, plaintext;

    static const RuleNames &instance()
    {
        static const RuleNames names = [] {
            const KnownNames &known = KnownNames::instance();
            const auto id = [&known](std::string_view name) { return known.idOf(name); };
            return RuleNames{id("p"),     id("li"),    id("dd"),    id("dt"),      id("option"), id("tr"),
                             id("td"),    id("th"),    id("thead"), id("tbody"),   id("tfoot"),  id("a"),
                             id("nobr"),  id("address"), id("div"), id("plaintext")};
        }();
        return names;
    }
};

/// The names of one text: the known ones, and numbers of their own for any others it uses.
class TagNames
{
public:
    TagName find(std::string_view name)
    {
        if (const std::optional<TagName> known = m_known.find(name))
            return *known;
        const auto [entry, added] = m_others.try_emplace(std::string(name), m_known.count() + int(m_others.size()));
        return TagName{entry->second, 0};
    }

    std::string_view nameOf(int id) const { return m_known.nameOf(id); }

private:
    const KnownNames &m_known = KnownNames::instance();
    std::unordered_map<std::string, int> m_others;
};

/// A tag of the text: where it starts and ends, its name, and its kind.
struct HtmlTag
{
    enum class Kind { Start, End, Other };
    size_t begin = 0;
    size_t end = 0;
    TagName name;
    Kind kind = Kind::Other;
};

/// Reads the tag at `at` (a "<"), as the HTML tokenizer does: quoted attribute values may hold ">".
HtmlTag readTag(std::string_view html, size_t at, TagNames &names)
{
    const size_t size = html.size();
    HtmlTag tag;
    tag.begin = at;
    size_t i = at + 1;
    if (html.compare(i, 3, "!--"sv) == 0) {
        const size_t close = html.find("-->"sv, i + 3);
        tag.end = close == std::string_view::npos ? size : close + 3;
        return tag;
    }
    const bool closing = i < size && html[i] == '/';
    if (closing)
        ++i;
    if (i >= size || !isAsciiLetter(html[i])) {
        // "<!...>", "<?...>" and "</ ...>" run to the next ">"; a "<" before anything else is text.
        if (closing || (i < size && (html[i] == '!' || html[i] == '?'))) {
            const size_t close = html.find('>', i);
            tag.end = close == std::string_view::npos ? size : close + 1;
        } else {
            tag.end = at;
        }
        return tag;
    }
    const size_t nameStart = i;
    while (i < size && !stopsAt(html[i], Space | Slash | Close))
        ++i;
    // Known names are short: lower-cased on the stack, without an allocation.
    const std::string_view written = html.substr(nameStart, i - nameStart);
    std::array<char, 16> shortName;
    std::string longName;
    char *lowered = shortName.data();
    if (written.size() > shortName.size()) {
        longName.resize(written.size());
        lowered = longName.data();
    }
    std::transform(written.begin(), written.end(), lowered,
                   [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; });
    tag.name = names.find(std::string_view(lowered, written.size()));
    tag.kind = closing ? HtmlTag::Kind::End : HtmlTag::Kind::Start;
    while (i < size && html[i] != '>') {
        // A "/" before ">" closes nothing in HTML: "<div/>" opens a div.
        if (stopsAt(html[i], Slash | Space)) {
            ++i;
            continue;
        }
        // An attribute: its name, then "=" and a value, quoted or not.
        while (i < size && !stopsAt(html[i], Space | Slash | Close | Equals))
            ++i;
        while (i < size && stopsAt(html[i], Space))
            ++i;
        if (i < size && html[i] == '=') {
            ++i;
            while (i < size && stopsAt(html[i], Space))
                ++i;
            if (i < size && (html[i] == '"' || html[i] == '\'')) {
                const size_t close = html.find(html[i], i + 1);
                i = close == std::string_view::npos ? size : close + 1;
            } else {
                while (i < size && !stopsAt(html[i], Space | Close))
                    ++i;
            }
        }
    }
    tag.end = i < size ? i + 1 : size;
    return tag;
}

/// An open element within the bound: its name's number and the name lists it stands in.
using OpenElement = TagName;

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
        const TagName &name = tag.name;
        if (!m_past.empty()) {
            // Siblings that close each other, as far as the top shows it.
            if ((name.lists & ClosesItsSibling) && m_past.back() == name.id)
                popPast();
            pushPast(name.id);
            return false;
        }
        closeImplied(name);
        if (m_kept.size() >= m_maxDepth) {
            pushPast(name.id);
            return false;
        }
        m_kept.push_back(name);
        return true;
    }

    /// Whether the closing tag is kept.
    bool end(const HtmlTag &tag)
    {
        const TagName &name = tag.name;
        if (size_t(name.id) < m_pastCount.size() && m_pastCount[size_t(name.id)] > 0) {
            while (m_past.back() != name.id)
                popPast();
            popPast();
            return false;
        }
        // It closes an element within the bound, and with it every element past it; a
        // closing tag of nothing open changes nothing.
        if (!closedBy(name))
            return true;
        while (!m_past.empty())
            popPast();
        closeKept(name);
        return true;
    }

private:
    void pushPast(int id)
    {
        m_past.push_back(id);
        if (size_t(id) >= m_pastCount.size())
            m_pastCount.resize(size_t(id) + 1, 0);
        ++m_pastCount[size_t(id)];
    }

    void popPast()
    {
        --m_pastCount[size_t(m_past.back())];
        m_past.pop_back();
    }

    /// Where the nearest open `id` stands, looking no further down than an element `stops`.
    template<typename Stops>
    std::optional<size_t> openAt(int id, Stops stops) const
    {
        for (size_t i = m_kept.size(); i > 0; --i) {
            if (m_kept[i - 1].id == id)
                return i - 1;
            if (stops(m_kept[i - 1]))
                return std::nullopt;
        }
        return std::nullopt;
    }

    /// The same, bounded by the elements in any of the name lists `bounds`.
    std::optional<size_t> openWithin(int id, unsigned bounds) const
    {
        return openAt(id, [bounds](const OpenElement &open) { return (open.lists & bounds) != 0; });
    }

    void closeFrom(std::optional<size_t> at)
    {
        if (at)
            m_kept.resize(*at);
    }

    /// The elements a starting tag closes before it opens. Where the parser's rule is not
    /// followed whole, fewer are closed: the depth is never taken for less than it is.
    void closeImplied(const TagName &name)
    {
        const RuleNames &rule = m_rule;
        const int id = name.id;
        const auto listStops = [&rule](const OpenElement &open) {
            return (open.lists & Special) && open.id != rule.address && open.id != rule.div && open.id != rule.p;
        };
        if (name.lists & ClosesParagraph)
            closeFrom(openWithin(rule.p, BoundsButtonScope));
        if (id == rule.li) {
            closeFrom(openAt(rule.li, listStops));
        } else if (id == rule.dd || id == rule.dt) {
            closeFrom(openAt(rule.dd, listStops));
            closeFrom(openAt(rule.dt, listStops));
        } else if (id == rule.option) {
            if (!m_kept.empty() && m_kept.back().id == rule.option)
                m_kept.pop_back();
        } else if (id == rule.tr) {
            closeFrom(openWithin(rule.tr, BoundsTableScope));
        } else if (id == rule.td || id == rule.th) {
            closeFrom(openWithin(rule.td, BoundsRowScope));
            closeFrom(openWithin(rule.th, BoundsRowScope));
        } else if (id == rule.thead || id == rule.tbody || id == rule.tfoot) {
            for (const int part : {rule.thead, rule.tbody, rule.tfoot})
                closeFrom(openWithin(part, BoundsTableScope));
        } else if (id == rule.a || id == rule.nobr) {
            closeFormatting(id);
        }
    }

    /// A formatting element closed by a tag. With only phrasing elements above it they are
    /// closed with it, the formatting ones staying open (the parser opens them again);
    /// with a block above it only the element itself goes.
    void closeFormatting(int id)
    {
        const std::optional<size_t> at = openWithin(id, 0u);
        if (!at)
            return;
        const bool blockAbove = std::any_of(m_kept.begin() + qsizetype(*at) + 1, m_kept.end(),
                                            [](const OpenElement &open) { return (open.lists & Special) != 0; });
        // Those staying move down over it, in their order.
        size_t kept = *at;
        for (size_t i = *at + 1; i < m_kept.size(); ++i) {
            if (blockAbove || (m_kept[i].lists & Formatting))
                m_kept[kept++] = m_kept[i];
        }
        m_kept.resize(kept);
    }

    /// Whether a closing tag closes an element within the bound.
    std::optional<size_t> closedBy(const TagName &name) const
    {
        const int id = name.id;
        if (name.lists & Formatting)
            return openWithin(id, 0u);
        if (id == m_rule.p)
            return openWithin(id, BoundsButtonScope);
        if (id == m_rule.li)
            return openWithin(id, BoundsListScope);
        if (name.lists & TablePart)
            return openWithin(id, BoundsTableScope);
        if (name.lists & ClosesInScope)
            return openWithin(id, BoundsDefaultScope);
        // Any other closing tag stops at the first block that is not its element.
        return openAt(id, [id](const OpenElement &open) { return open.id != id && (open.lists & Special); });
    }

    void closeKept(const TagName &name)
    {
        if (name.lists & Formatting) {
            closeFormatting(name.id);
            return;
        }
        closeFrom(closedBy(name));
    }

    const RuleNames &m_rule = RuleNames::instance();
    size_t m_maxDepth;
    std::vector<OpenElement> m_kept;
    std::vector<int> m_past;
    /// How many elements of each name are open past the bound, by the name's number.
    std::vector<int> m_pastCount;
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
    const std::string_view text(html.constData(), size_t(html.size()));
    const RuleNames &rule = RuleNames::instance();
    TagNames names;
    OpenElements open(maxDepth);
    // Closing tags of raw text are found in any case; most texts hold no raw text at all.
    std::optional<QByteArray> lower;
    QByteArray capped;
    size_t copied = 0; // the text up to here is in `capped`
    bool dropped = false;
    const auto drop = [&](const HtmlTag &tag) {
        if (!dropped)
            capped.reserve(html.size());
        dropped = true;
        capped.append(html.constData() + copied, qsizetype(tag.begin - copied));
        copied = tag.end;
    };
    size_t at = text.find('<');
    while (at != std::string_view::npos) {
        const HtmlTag tag = readTag(text, at, names);
        size_t next = std::max(tag.end, at + 1);
        const unsigned lists = tag.name.lists;
        if (tag.kind == HtmlTag::Kind::Start && tag.name.id == rule.plaintext)
            break; // the rest is text
        if (tag.kind == HtmlTag::Kind::Start && (lists & HoldsRawText)) {
            // No tag inside: kept as it is, up to its own closing tag.
            if (!lower)
                lower = html.toLower();
            const std::string_view name = names.nameOf(tag.name.id);
            const qsizetype close =
                lower->indexOf("</" + QByteArray(name.data(), qsizetype(name.size())), qsizetype(next));
            next = close < 0 ? text.size() : readTag(text, size_t(close), names).end;
        } else if (tag.kind == HtmlTag::Kind::Start && !(lists & OpensNoLevel)) {
            if (!open.start(tag))
                drop(tag);
        } else if (tag.kind == HtmlTag::Kind::End && !(lists & OpensNoLevel)) {
            if (!open.end(tag))
                drop(tag);
        }
        at = next < text.size() ? text.find('<', next) : std::string_view::npos;
    }
    if (!dropped)
        return html;
    capped.append(html.constData() + copied, qsizetype(html.size() - copied));
    return capped;
}
