#include "core_widgets/rich_text/html_to_delta_converter.h"

#include "core_widgets/rich_text/html_document.h"
#include "core_widgets/rich_text/table_block_embed.h"

#include "core/clock/clock.h"

#include <QLoggingCategory>
#include <QRegularExpression>
#include <QUrl>
#include <QUrlQuery>

#include <gumbo.h>

namespace json = boost::json;

namespace {

Q_LOGGING_CATEGORY(htmlReaderLog, "trelliq.richtext.html")

bool isHtmlElement(const GumboNode *node)
{
    return node->type == GUMBO_NODE_ELEMENT || node->type == GUMBO_NODE_TEMPLATE;
}

bool isHtmlText(const GumboNode *node)
{
    return node->type == GUMBO_NODE_TEXT || node->type == GUMBO_NODE_WHITESPACE || node->type == GUMBO_NODE_CDATA;
}

GumboTag tagOf(const GumboNode *node)
{
    return isHtmlElement(node) ? node->v.element.tag : GUMBO_TAG_UNKNOWN;
}

std::vector<const GumboNode *> childNodes(const GumboNode *node)
{
    std::vector<const GumboNode *> out;
    if (!isHtmlElement(node))
        return out;
    const GumboVector &children = node->v.element.children;
    out.reserve(children.length);
    for (unsigned i = 0; i < children.length; ++i)
        out.push_back(static_cast<const GumboNode *>(children.data[i]));
    return out;
}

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
    for (const GumboNode *child : childNodes(node)) {
        if (tagOf(child) == tag)
            into.push_back(child);
        collectDescendants(child, tag, into);
    }
}

const GumboNode *firstCheckbox(const GumboNode *node)
{
    for (const GumboNode *child : childNodes(node)) {
        if (tagOf(child) == GUMBO_TAG_INPUT
            && HtmlDocument::attribute(child, "type").value_or(QString()).compare(QLatin1String("checkbox"),
                                                                                 Qt::CaseInsensitive)
                   == 0)
            return child;
        if (const GumboNode *found = firstCheckbox(child))
            return found;
    }
    return nullptr;
}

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
    QString text = QString::fromUtf8(node->v.text.text);
    if (isPreformatted(node))
        return text;
    static const QRegularExpression leading(QStringLiteral("^[ \\t\\f]*[\\r\\n][ \\t\\f\\r\\n]*"));
    static const QRegularExpression trailing(QStringLiteral("[ \\t\\f\\r\\n]*[\\r\\n][ \\t\\f]*$"));
    static const QRegularExpression inside(QStringLiteral("[ \\t\\f]*[\\r\\n][ \\t\\f\\r\\n]*"));
    text.remove(leading);
    text.remove(trailing);
    text.replace(inside, QStringLiteral(" "));
    return text;
}

json::value jsonText(const QString &text)
{
    return json::value(text.toStdString());
}

json::object embedMap(const char *kind, json::value data)
{
    return json::object{{kind, std::move(data)}};
}

/// The size every image read from HTML is shown at.
json::object readImageStyle()
{
    return json::object{{"width", "200.0"}, {"height", "200.0"}};
}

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

const std::initializer_list<const char *> voiceSuffixes = {".aac", ".mp3"};
const std::initializer_list<const char *> videoSuffixes = {".mp4", ".mov"};
const std::initializer_list<const char *> documentSuffixes = {".pdf",  ".docs", ".docx", ".doc",
                                                                  ".pptx", ".ppt",  ".xlsx", ".xls"};

const QRegularExpression &rgbColorPattern()
{
    static const QRegularExpression pattern(QStringLiteral(R"(color: rgb\((\d+), (\d+), (\d+)\);)"));
    return pattern;
}

} // namespace

Delta HtmlToDeltaConverter::htmlToDelta(const QString &html, const HtmlSite &site, const Clock &clock)
{
    const HtmlDocument document(html);
    HtmlToDeltaConverter reader(site, clock);
    Delta delta;
    for (const GumboNode *node : childNodes(document.body())) {
        reader.m_attributes.clear();
        switch (tagOf(node)) {
        case GUMBO_TAG_BLOCKQUOTE:
        case GUMBO_TAG_DIV:
        case GUMBO_TAG_P:
            delta.append(reader.parseInlineStyles(node));
            delta.push(QStringLiteral("\n"));
            break;
        case GUMBO_TAG_BR:
            delta.push(QStringLiteral("\n"));
            break;
        case GUMBO_TAG_H1:
        case GUMBO_TAG_H2:
        case GUMBO_TAG_H3:
        case GUMBO_TAG_H4:
        case GUMBO_TAG_H5:
        case GUMBO_TAG_H6:
            delta.append(reader.parseInline2Styles(node));
            break;
        case GUMBO_TAG_OL:
        case GUMBO_TAG_UL:
            delta.append(reader.parseInline3Styles(node));
            break;
        case GUMBO_TAG_TABLE:
            delta.append(reader.parseTable(node));
            break;
        default:
            // Text straight in the body and elements of other kinds are left out.
            break;
        }
    }
    delta.push(QStringLiteral("\n"));
    // Once per document: an ordinary page has thousands of such links.
    if (reader.m_linksWithoutAttachment > 0)
        qCDebug(htmlReaderLog) << "Keyword not found in" << reader.m_linksWithoutAttachment << "links";
    return delta;
}

bool HtmlToDeltaConverter::isHexColor(const QString &text)
{
    static const QRegularExpression hex(QStringLiteral("^#(?:[0-9a-fA-F]{3}){1,2}$"));
    return hex.match(text).hasMatch();
}

Delta HtmlToDeltaConverter::parseInlineStyles(const GumboNode *element)
{
    const std::vector<const GumboNode *> children = childNodes(element);
    if (children.empty())
        return {};
    parseElementStyles(element, m_attributes);
    Delta out;
    for (const GumboNode *child : children) {
        if (isHtmlText(child)) {
            const QString text = nodeText(child);
            // Cloud writes the file name of a voice note as text beside its link.
            if (!(m_site.isCloud && text.contains(QLatin1String(".aac"))))
                out.push(text, m_attributes);
            m_attributes.clear();
            continue;
        }
        switch (tagOf(child)) {
        case GUMBO_TAG_UNKNOWN:
            if (isHtmlElement(child)) // comments give nothing
                readInlineElement(child, out);
            break;
        case GUMBO_TAG_BR:
            out.push(QStringLiteral("\n"));
            m_attributes.clear();
            break;
        case GUMBO_TAG_TABLE:
            out.append(parseTable(child));
            break;
        default:
            readInlineElement(child, out);
            break;
        }
    }
    return out;
}

void HtmlToDeltaConverter::readInlineElement(const GumboNode *element, Delta &into)
{
    switch (tagOf(element)) {
    case GUMBO_TAG_IMG:
        if (m_site.isCloud)
            parseCloudImage(element, into);
        break;
    case GUMBO_TAG_A:
        parseAnchor(element, into);
        break;
    default:
        into.append(parseInlineStyles(element));
        break;
    }
}

void HtmlToDeltaConverter::parseCloudImage(const GumboNode *image, Delta &into) const
{
    const std::optional<QString> source = HtmlDocument::attribute(image, "src");
    const std::optional<QString> name = HtmlDocument::attribute(image, "data-attachment-name");
    const std::optional<QString> alt = HtmlDocument::attribute(image, "alt");
    if (!source || (!name && !alt))
        return;
    into.push(embedMap("image", jsonText(onSite(*source))),
              json::object{{"style", readImageStyle()}, {"name", jsonText(name ? *name : *alt)}});
}

QString HtmlToDeltaConverter::onSite(const QString &address) const
{
    // Addresses of other hosts, and ones already on the site, stay as they are.
    if (address.contains(m_site.baseUrl) || !QUrl(address).isRelative())
        return address;
    return m_site.baseUrl + address;
}

void HtmlToDeltaConverter::parseAnchor(const GumboNode *anchor, Delta &into)
{
    const std::optional<QString> title = HtmlDocument::attribute(anchor, "title");
    const std::optional<QString> href = HtmlDocument::attribute(anchor, "href");
    // What the anchor shows, as text: Jira's markup of it would show its tags and references.
    const QString shown = HtmlDocument::textOf(anchor);
    const qsizetype attached = title ? title->indexOf(QLatin1String("attached")) : -1;
    const QString fileName = attached >= 0 ? title->left(attached) : QString();
    if (attached < 0)
        ++m_linksWithoutAttachment;

    if (href) {
        const QString &address = *href;
        const QString lowerName = fileName.toLower();
        const QString lowerAddress = address.toLower();
        const auto isKind = [&](std::initializer_list<const char *> suffixes) {
            return m_site.isCloud ? containsAnyOf(lowerName, suffixes) : endsWithAnyOf(lowerAddress, suffixes);
        };
        const QString media = m_site.isCloud ? onSite(address) : address;
        if (isKind(voiceSuffixes)) {
            into.push(embedMap("voice", jsonText(media)), json::object{{"audio", jsonText(fileName)}});
        } else if (isKind(videoSuffixes)) {
            into.push(embedMap("video", jsonText(media)),
                      json::object{{"link", jsonText(media)}, {"videoData", jsonText(fileName)}});
        } else if (isKind(documentSuffixes)) {
            if (!fileName.isEmpty())
                into.push(fileName, json::object{{"link", jsonText(address)}, {"file", jsonText(fileName)}});
        } else if (address.contains(QLatin1String("/secure/ViewProfile.jspa?"))) {
            const QUrlQuery query(QUrl(address).query(QUrl::FullyEncoded));
            const QString name = query.queryItemValue(QStringLiteral("name"), QUrl::FullyDecoded);
            const QString accountId = query.queryItemValue(QStringLiteral("accountId"), QUrl::FullyDecoded);
            into.push(embedMap("assignee", json::object{{"name", jsonText(name)},
                                                        {"accountId", jsonText(accountId)},
                                                        {"displayName", jsonText(shown)}}));
        } else if (HtmlDocument::attribute(anchor, "class")
                       .value_or(QString())
                       .split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts)
                       .contains(QLatin1String("external-link"))
                   && !shown.isEmpty()) {
            into.push(shown, json::object{{"link", jsonText(address)}});
        }
    }

    for (const GumboNode *child : childElements(anchor)) {
        if (tagOf(child) != GUMBO_TAG_IMG) {
            into.append(parseInlineStyles(child));
            continue;
        }
        const std::optional<QString> source = HtmlDocument::attribute(child, "src");
        if (!source)
            continue;
        json::object attributes{{"style", readImageStyle()}};
        if (title)
            attributes["name"] = jsonText(*title);
        into.push(embedMap("image", jsonText(*source)), std::move(attributes));
    }
}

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
    case GUMBO_TAG_HEADER:
        map["header"] = true;
        break;
    case GUMBO_TAG_BLOCKQUOTE:
        map["blockquote"] = true;
        break;
    default:
        break;
    }
    if (HtmlDocument::attribute(element, "class") == QLatin1String("code-java"))
        map["code"] = true;
    if (const std::optional<QString> style = HtmlDocument::attribute(element, "style")) {
        if (const std::optional<QString> color = parseColorFromStyle(*style))
            map["color"] = jsonText(*color);
        if (const std::optional<QString> background = parseBackgroundColorFromStyle(*style))
            map["background"] = jsonText(*background);
    }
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
    static const QRegularExpression property(QStringLiteral(R"((^|\s)color:(\s|$))"));
    if (!property.match(style).hasMatch())
        return std::nullopt;
    return parseRgbColorFromMatch(rgbColorPattern().match(style));
}

std::optional<QString> HtmlToDeltaConverter::parseBackgroundColorFromStyle(const QString &style)
{
    static const QRegularExpression property(QStringLiteral(R"((^|\s)background-color:(\s|$))"));
    if (!property.match(style).hasMatch())
        return std::nullopt;
    // The first rgb colour of the style, whichever property it belongs to.
    return parseRgbColorFromMatch(rgbColorPattern().match(style));
}

std::optional<QString> HtmlToDeltaConverter::parseRgbColorFromMatch(const QRegularExpressionMatch &match)
{
    if (!match.hasMatch())
        return std::nullopt;
    QString color = QStringLiteral("#");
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

Delta HtmlToDeltaConverter::parseInline2Styles(const GumboNode *heading)
{
    json::object styles;
    Delta out;
    for (const GumboNode *child : childNodes(heading)) {
        parseElementStyles(heading, styles);
        if (isHtmlElement(child))
            readInlineElement(child, out);
        else if (isHtmlText(child))
            out.push(nodeText(child), styles);
    }
    const int level = 1 + int(tagOf(heading)) - int(GUMBO_TAG_H1);
    out.push(QStringLiteral("\n"), json::object{{"header", level}});
    return out;
}

Delta HtmlToDeltaConverter::parseInline3Styles(const GumboNode *list)
{
    Delta out;
    for (const GumboNode *child : childNodes(list)) {
        parseElementStyles(list, m_attributes);
        if (tagOf(child) == GUMBO_TAG_LI) {
            Delta line;
            for (const GumboNode *part : childNodes(child)) {
                if (isHtmlText(part))
                    line.push(nodeText(part), m_attributes);
                else if (isHtmlElement(part))
                    readInlineElement(part, line);
            }
            line.push(QStringLiteral("\n"), parseListElementStyles(child));
            out.append(line);
        } else if (isHtmlElement(child)) {
            out.append(parseInlineStyles(child));
        }
    }
    return out;
}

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

Delta HtmlToDeltaConverter::parseTable(const GumboNode *table) const
{
    std::vector<const GumboNode *> rows;
    collectDescendants(table, GUMBO_TAG_TR, rows);
    if (rows.empty())
        return {};

    const std::vector<const GumboNode *> firstRow = childElements(rows.front());
    std::vector<const GumboNode *> firstRowHeads;
    collectDescendants(rows.front(), GUMBO_TAG_TH, firstRowHeads);
    const auto isHead = [](const GumboNode *cell) { return tagOf(cell) == GUMBO_TAG_TH; };
    const bool hasHeaderRow = !firstRowHeads.empty() && std::all_of(firstRow.begin(), firstRow.end(), isHead);
    const bool hasHeaderColumn = std::all_of(rows.begin(), rows.end(), [&isHead](const GumboNode *row) {
        const std::vector<const GumboNode *> cells = childElements(row);
        return !cells.empty() && isHead(cells.front());
    });

    const qsizetype columnCount = qsizetype(firstRow.size());
    json::array columns;
    for (qsizetype i = 0; i < columnCount; ++i) {
        QString name;
        bool isHeader = false;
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
            cells[QStringLiteral("%1_%2").arg(i).arg(j).toStdString()] =
                json::object{{"content", jsonText(content)}, {"isHeader", isHeader}};
        }
    }

    auto map = std::make_shared<json::object>(json::object{{"columns", std::move(columns)},
                                                           {"rows", std::move(rowMaps)},
                                                           {"cells", std::move(cells)},
                                                           {"hasHeaderRow", hasHeaderRow},
                                                           {"hasHeaderColumn", hasHeaderColumn}});
    Delta out;
    out.push(std::make_shared<TableBlockEmbed>(std::move(map), m_clock.nowMs()));
    out.push(QStringLiteral("\n"));
    return out;
}
