/*
 * Parses a rich-text document in JSON into a list of property maps, one per block, each with a
 * "type" that tells the view what to draw, and loads the ticket behind an inline card. Control
 * runs from build through buildContent and parseBlocks to parseItem, which picks a helper by node
 * type; layout columns go back into parseBlocks. Helpers throw when a node lacks something they
 * need, and parseBlocks catches that and leaves the block out. The inline card fetches again
 * whenever its context or address changes, and a generation number discards answers that come too
 * late.
 */
#include "screens/jira_product_discovery_screen/field_widget/types/jpd_description_field.h"

#include "app_util/status_colors.h"
#include "config_manager/brand_settings.h"
#include "network/extensions/jpd/jpd_api_calls.h"
#include "screens/jira_product_discovery_screen/bloc/jira_product_discovery_bloc.h"
#include "screens/jira_product_discovery_screen/field_widget/types/jpd_field_context.h"
#include "theme_manager/color_key.h"

#include <boost/json.hpp>

#include <QColor>
#include <QDateTime>
#include <QLocale>
#include <QUrl>

#include <stdexcept>

namespace json = boost::json;

// Named, so that a unity build's other files' helpers do not clash with these.
namespace adf {

// Throws when the value is no string, which is how a malformed node ends up being skipped in
// parseBlocks.
QString textOf(const json::value &value)
{
    const json::string &text = value.as_string();
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Unlike parseItem's own lookup this does not throw: a missing type or one that is no string gives
// an empty text, which matches none of the known types.
QString typeOf(const json::object &node)
{
    const json::value *type = node.if_contains("type");
    return type && type->is_string() ? textOf(*type) : QString();
}

// Throws when "attrs" is missing or no object, so call it only where the node cannot be drawn
// without them. The reference points into the parsed document and lives as long as that does.
const json::object &attrsOf(const json::object &node)
{
    return node.at("attrs").as_object();
}

/// A whole number, also when written as 2.0; anything else throws.
qint64 wholeNumber(const json::value &value)
{
    if (value.is_int64())
        return value.as_int64();
    if (value.is_uint64())
        return static_cast<qint64>(value.as_uint64());
    // as_double throws by itself for texts, booleans and other values that are no numbers. 2.0
    // passes the comparison below and gives 2, while 2.5 is cut to 2, differs and throws.
    const double number = value.as_double();
    if (number != static_cast<double>(static_cast<qint64>(number)))
        throw std::invalid_argument("not a whole number");
    return static_cast<qint64>(number);
}

// Without an alignment mark the result is "start", and so it is for a given value other than
// "center" or "end". If there are several such marks, the last one counts.
QString alignmentOf(const json::object &node)
{
    QString align = QStringLiteral("start");
    if (const json::value *marks = node.if_contains("marks")) {
        for (const json::value &mark : marks->as_array()) {
            const json::object &entry = mark.as_object();
            if (typeOf(entry) != QLatin1String("alignment"))
                continue;
            const QString given = textOf(attrsOf(entry).at("align"));
            align = given == QLatin1String("center") || given == QLatin1String("end") ? given : QStringLiteral("start");
        }
    }
    return align;
}

/// The style a text run's marks build, written as CSS.
struct RunStyle
{
    bool bold = false;
    bool italic = false;
    bool strike = false;
    bool code = false;
    bool link = false;
    std::optional<QColor> color;
    QString script; // "sub" or "sup"

    // The result is empty for a plain run, and parseText then adds no span around it.
    QString css() const
    {
        QStringList parts;
        if (bold)
            parts << QStringLiteral("font-weight:700");
        if (italic)
            parts << QStringLiteral("font-style:italic");
        if (color)
            parts << QStringLiteral("color:") + color->name(QColor::HexRgb);
        // Written after the text colour on purpose: of two declarations of the same property CSS
        // takes the later one, so a link stays blue even with a colour mark.
        if (link)
            parts << QStringLiteral("color:#2196f3");
        // Both decorations must share one declaration, as a second one would replace the first.
        // Strike and link give "line-through underline"; with only one of them, trimming removes
        // the space left by the empty half.
        if (strike || link)
            parts << QStringLiteral("text-decoration:") +
                         QStringList{strike ? QStringLiteral("line-through") : QString(),
                                     link ? QStringLiteral("underline") : QString()}
                             .join(QLatin1Char(' '))
                             .trimmed();
        if (code)
            parts << QStringLiteral("font-family:monospace") << QStringLiteral("background-color:#e0e0e0");
        return parts.join(QLatin1Char(';'));
    }
};

// An empty map from parseItem means there is nothing to draw and adds no block. Since
// layoutSection calls this for each column, a bad block inside a column is lost alone and does not
// take the section with it.
QVariantList parseBlocks(const json::array &nodes)
{
    QVariantList blocks;
    for (const json::value &node : nodes) {
        // Each block stands alone: one that lacks what it needs is left out.
        try {
            QVariantMap block = JPDDescriptionFieldWidget::parseItem(node.as_object());
            if (!block.isEmpty())
                blocks << block;
        } catch (const std::exception &) {
        }
    }
    return blocks;
}

// The check is needed because front() on an empty array is undefined; the exception makes
// parseBlocks leave the parent block out.
const json::object &firstChild(const json::object &node)
{
    const json::array &content = node.at("content").as_array();
    if (content.empty())
        throw std::out_of_range("no child");
    return content.front().as_object();
}

QVariantMap paragraphItem(const json::object &node)
{
    return JPDDescriptionFieldWidget::parseParagraph(node);
}

// Shows the text of the first child only. Level 1 gives size 32 and level 3 gives 24; a level
// outside 1 to 6 gets 14 rather than reading past the table.
QVariantMap heading(const json::object &node)
{
    static constexpr int sizes[] = {32, 28, 24, 20, 18, 16};
    const qint64 level = wholeNumber(attrsOf(node).at("level"));
    const json::array &content = node.at("content").as_array();
    if (content.empty())
        return {};
    const json::value *text = content.front().as_object().if_contains("text");
    if (!text)
        return {};
    return {{QStringLiteral("type"), QStringLiteral("heading")},
            {QStringLiteral("text"), textOf(*text)},
            {QStringLiteral("size"), level >= 1 && level <= 6 ? sizes[level - 1] : 14}};
}

/// The rows of a list: each item's first child as a paragraph, with `flag` read from the
/// item's "state" when given.
QVariantMap listOf(const QString &type, const json::object &node, const char *flag = nullptr, const char *on = nullptr)
{
    QVariantList items;
    for (const json::value &entry : node.at("content").as_array()) {
        const json::object &item = entry.as_object();
        // Tasks and decisions hold their text themselves; a list item in its first child.
        QVariantMap row = paragraphItem(flag ? item : firstChild(item));
        if (flag)
            row.insert(QString::fromLatin1(flag), textOf(attrsOf(item).at("state")) == QLatin1String(on));
        items << row;
    }
    return {{QStringLiteral("type"), type}, {QStringLiteral("items"), items}};
}

// Each column carries its width as a share together with its own parsed blocks. A column without a
// width or content throws and drops the section.
QVariantMap layoutSection(const json::object &node)
{
    QVariantList columns;
    for (const json::value &entry : node.at("content").as_array()) {
        const json::object &column = entry.as_object();
        columns << QVariantMap{{QStringLiteral("share"), wholeNumber(attrsOf(column).at("width"))},
                               {QStringLiteral("blocks"), parseBlocks(column.at("content").as_array())}};
    }
    return {{QStringLiteral("type"), QStringLiteral("layoutSection")}, {QStringLiteral("columns"), columns}};
}

// Panel types outside the table get a neutral grey, so an unknown panel is still drawn.
QString panelFill(const QString &panelType)
{
    static const QHash<QString, QString> fills{{QStringLiteral("info"), QStringLiteral("#e3f2fd")},
                                               {QStringLiteral("note"), QStringLiteral("#fffde7")},
                                               {QStringLiteral("success"), QStringLiteral("#e8f5e9")},
                                               {QStringLiteral("warning"), QStringLiteral("#fff3e0")},
                                               {QStringLiteral("error"), QStringLiteral("#ffebee")}};
    return fills.value(panelType, QStringLiteral("#eeeeee"));
}

// The caller passes only dates, emoji and inline cards, so whatever is left after the first two
// checks is a card and must have a "url".
QVariantMap inlineItem(const json::object &child)
{
    const QString type = typeOf(child);
    const json::object &attrs = attrsOf(child);
    if (type == QLatin1String("date")) {
        const json::value &stamp = attrs.at("timestamp");
        // The timestamp may come as a text or as a number; both are brought to decimal text, the
        // form buildDate parses.
        const QString text = stamp.is_string() ? textOf(stamp) : QString::number(wholeNumber(stamp));
        return {{QStringLiteral("type"), type}, {QStringLiteral("text"), JPDDescriptionFieldWidget::buildDate(text)}};
    }
    if (type == QLatin1String("emoji"))
        return {{QStringLiteral("type"), type}, {QStringLiteral("text"), textOf(attrs.at("text"))}};
    return {{QStringLiteral("type"), type}, {QStringLiteral("url"), textOf(attrs.at("url"))}};
}

// The first child decides for the whole block: a date, card or emoji there makes the block that
// item. An empty "content" gives no block, while a missing one gives a paragraph with empty html.
QVariantMap paragraph(const json::object &node)
{
    if (const json::value *content = node.if_contains("content")) {
        const json::array &children = content->as_array();
        if (children.empty())
            return {};
        const QString first = typeOf(children.front().as_object());
        if (first == QLatin1String("date") || first == QLatin1String("inlineCard") || first == QLatin1String("emoji"))
            return inlineItem(children.front().as_object());
    }
    QVariantMap drawn = JPDDescriptionFieldWidget::parseParagraph(node);
    drawn.insert(QStringLiteral("type"), QStringLiteral("paragraph"));
    return drawn;
}

QVariantMap mediaSingle(const json::object &node)
{
    const json::object &attrs = attrsOf(firstChild(node));
    // A side that is missing or no number falls back to 200, so the picture has a size in either
    // case.
    const auto side = [&](const char *name) {
        const json::value *given = attrs.if_contains(name);
        return given && given->is_number() ? given->to_number<double>() : 200.0;
    };
    return {{QStringLiteral("type"), QStringLiteral("mediaSingle")},
            {QStringLiteral("url"), JPDDescriptionFieldWidget::mediaAddress(attrs)},
            {QStringLiteral("width"), side("width")},
            {QStringLiteral("height"), side("height")}};
}

} // namespace adf

// An empty text, broken JSON and a document whose root is no object all give an empty list. The
// error code overload of parse reports bad input without throwing.
QVariantList JPDDescriptionFieldWidget::build(const QString &document)
{
    if (document.isEmpty())
        return {};
    boost::system::error_code error;
    const json::value decoded = json::parse(document.toStdString(), error);
    if (error || !decoded.is_object())
        return {};
    return buildContent(decoded.as_object());
}

QVariantList JPDDescriptionFieldWidget::buildContent(const json::object &document)
{
    const json::value *content = document.if_contains("content");
    return content && content->is_array() ? adf::parseBlocks(content->as_array()) : QVariantList();
}

// Called from parseBlocks, which catches what this throws, for instance when "type" is missing. An
// unknown type does not throw but yields an "unsupported" block that names it, so readers see that
// something is there. A new node type needs its branch before that last return.
QVariantMap JPDDescriptionFieldWidget::parseItem(const json::object &node)
{
    const QString type = adf::textOf(node.at("type"));
    if (type == QLatin1String("heading"))
        return adf::heading(node);
    if (type == QLatin1String("paragraph"))
        return adf::paragraph(node);
    if (type == QLatin1String("bulletList") || type == QLatin1String("orderedList"))
        return adf::listOf(type, node);
    if (type == QLatin1String("taskList"))
        return adf::listOf(type, node, "done", "DONE");
    if (type == QLatin1String("decisionList"))
        return adf::listOf(type, node, "decided", "DECIDED");
    if (type == QLatin1String("codeBlock"))
        return {{QStringLiteral("type"), type}, {QStringLiteral("text"), adf::textOf(adf::firstChild(node).at("text"))}};
    if (type == QLatin1String("rule"))
        return {{QStringLiteral("type"), type}};
    if (type == QLatin1String("mediaSingle"))
        return adf::mediaSingle(node);
    if (type == QLatin1String("layoutSection"))
        return adf::layoutSection(node);
    if (type == QLatin1String("panel")) {
        const QString fill = adf::panelFill(adf::textOf(adf::attrsOf(node).at("panelType")));
        // A panel draws its first child as a paragraph; parseParagraph sets no type, so it is
        // added here along with the fill.
        QVariantMap drawn = parseParagraph(adf::firstChild(node));
        drawn.insert(QStringLiteral("type"), type);
        drawn.insert(QStringLiteral("fill"), fill);
        return drawn;
    }
    return {{QStringLiteral("type"), QStringLiteral("unsupported")},
            {QStringLiteral("text"), QStringLiteral("Unsupported item type: ") + type}};
}

// Builds the html of one run: escaped text, then a sub or sup tag, then a span with the collected
// style. Nodes other than "text" add nothing to the paragraph.
QString JPDDescriptionFieldWidget::parseText(const json::object &node)
{
    if (adf::typeOf(node) != QLatin1String("text"))
        return {};
    // Escaping has to come before the tags are added, so that a "<" in the text is shown as such
    // while the tags built below still work.
    const QString text = adf::textOf(node.at("text")).toHtmlEscaped();
    adf::RunStyle style;
    if (const json::value *marks = node.if_contains("marks")) {
        for (const json::value &entry : marks->as_array()) {
            const json::object &mark = entry.as_object();
            const QString type = adf::typeOf(mark);
            if (type == QLatin1String("strong")) {
                style.bold = true;
            } else if (type == QLatin1String("em")) {
                style.italic = true;
            } else if (type == QLatin1String("textColor")) {
                bool ok = false;
                // Skips the leading "#" and reads the rest as hexadecimal: "#ff5630" gives
                // 0xff5630, and adding 0xFF000000 makes it opaque.
                const uint digits = adf::textOf(adf::attrsOf(mark).at("color")).mid(1).toUInt(&ok, 16);
                if (!ok)
                    return {};
                style.color = QColor::fromRgba(0xFF000000u + digits);
            } else if (type == QLatin1String("strike")) {
                style.strike = true;
            } else if (type == QLatin1String("subsup")) {
                style.script = adf::textOf(adf::attrsOf(mark).at("type")) == QLatin1String("sub") ? QStringLiteral("sub")
                                                                                          : QStringLiteral("sup");
            } else if (type == QLatin1String("code")) {
                style.code = true;
            } else if (type == QLatin1String("link")) {
                style.link = true;
            } else {
                // A mark this view does not draw puts the run back to the plain value style.
                style = adf::RunStyle{};
            }
        }
    }
    QString run = text;
    if (!style.script.isEmpty())
        run = QStringLiteral("<%1>%2</%1>").arg(style.script, run);
    const QString css = style.css();
    return css.isEmpty() ? run : QStringLiteral("<span style=\"%1\">%2</span>").arg(css, run);
}

// Joins the runs and adds the alignment, but no "type": paragraph and panel blocks insert theirs,
// and list rows go without one. Missing content gives empty html.
QVariantMap JPDDescriptionFieldWidget::parseParagraph(const json::object &node)
{
    QString html;
    if (const json::value *content = node.if_contains("content"))
        for (const json::value &child : content->as_array())
            html += parseText(child.as_object());
    return {{QStringLiteral("html"), html}, {QStringLiteral("align"), adf::alignmentOf(node)}};
}

// Takes milliseconds since 1970 and gives the day in the system's time zone, with the month named
// in the default locale. 86400000 is "January 2, 1970" in UTC with an English locale; a text that
// is no whole number gives an empty text.
QString JPDDescriptionFieldWidget::buildDate(const QString &timestamp)
{
    bool ok = false;
    const qint64 ms = timestamp.toLongLong(&ok);
    if (!ok)
        return {};
    return QLocale().toString(QDateTime::fromMSecsSinceEpoch(ms).date(), QStringLiteral("MMMM d, yyyy"));
}

// Media of a type other than "file" gets an empty address, but mediaSingle still returns its block
// with the size. A file without an id throws, and its block is left out.
QString JPDDescriptionFieldWidget::mediaAddress(const json::object &attrs)
{
    const json::value *type = attrs.if_contains("type");
    if (!type || !type->is_string() || adf::textOf(*type) != QLatin1String("file"))
        return {};
    // The id is one path segment of the service's address, whatever it holds.
    const QByteArray id = QUrl::toPercentEncoding(adf::textOf(attrs.at("id")));
    return mediaBaseUrl() + QStringLiteral("/file/") + QString::fromLatin1(id) + QStringLiteral("/download");
}

QString JPDDescriptionFieldWidget::mediaBaseUrl()
{
    return BrandSettings::value("MEDIA_BASE_URL", "https://api.media.atlassian.com");
}

// An object is written back to JSON text, the form JPDDescriptionFieldWidget::build takes; a
// string passes unchanged. Other values give an empty text, for which build returns no blocks.
QString JpdDocument::documentOf(const JpdValue &value) const
{
    if (value.json.is_object())
        return QString::fromStdString(json::serialize(value.json));
    return value.json.is_string() ? adf::textOf(value.json) : QString();
}

JpdInlineCard::JpdInlineCard(QObject *parent)
    : QObject(parent)
{
}

JpdInlineCard::~JpdInlineCard() = default;

JpdFieldContext *JpdInlineCard::context() const
{
    return qobject_cast<JpdFieldContext *>(m_context.data());
}

// Both setters notify first and then fetch. As fetch returns early until there is a bloc and an
// address, the two properties can be set in either order.
void JpdInlineCard::setContext(JpdFieldContext *context)
{
    if (m_context == context)
        return;
    m_context = context;
    Q_EMIT contextChanged();
    fetch();
}

void JpdInlineCard::setUrl(const QString &url)
{
    if (m_url == url)
        return;
    m_url = url;
    Q_EMIT urlChanged();
    fetch();
}

// Takes what follows the last slash, so an address ending in "/browse/ABC-12" gives "ABC-12".
// Without a slash lastIndexOf returns -1, and adding 1 keeps the whole text.
QString JpdInlineCard::keyOf(const QString &url)
{
    return url.mid(url.lastIndexOf(QLatin1Char('/')) + 1);
}

void JpdInlineCard::fetch()
{
    JiraProductDiscoveryBloc *component = context() ? context()->bloc() : nullptr;
    if (!component || m_url.isEmpty())
        return;
    // Each request takes the next number and its callback remembers it. If the address changes
    // while request 1 is running, request 2 raises the counter and the answer to 1 is ignored, so
    // an older ticket cannot replace a newer one.
    const int generation = ++m_generation;
    m_state = QStringLiteral("loading");
    // The previous ticket is cleared before the signal, so the view does not show it while the new
    // one loads.
    m_issue.clear();
    Q_EMIT changed();
    if (!m_calls)
        m_calls = std::make_unique<JpdApiCalls>(component->api());
    m_tasks.run(m_calls->getJPDTicket(keyOf(m_url)), [this, generation](std::shared_ptr<model::Issue> issue) {
        if (generation != m_generation)
            return;
        m_state = issue ? QStringLiteral("ready") : QStringLiteral("none");
        if (issue) {
            const model::Fields *fields = issue->fields.get();
            // Every link down to the status category may be missing; -1 then stands for an unknown
            // category when the colours are chosen.
            const auto category = fields && fields->status && fields->status->statusCategory
                                      ? fields->status->statusCategory->id.value_or(-1)
                                      : -1;
            QString icon = fields && fields->issuetype ? fields->issuetype->iconUrl.value_or(QString()) : QString();
            // An empty icon stays empty, so the view does not get an address made of the suffix
            // alone.
            if (!icon.isEmpty())
                icon = icon.replace(QStringLiteral("medium"), QStringLiteral("xxlarge")) + QStringLiteral("&format=png");
            m_issue = {{QStringLiteral("text"), issue->key.value_or(QStringLiteral("issueKey")) + QStringLiteral(": ") +
                                                    (fields ? fields->summary : std::nullopt).value_or(QStringLiteral("summary"))},
                       {QStringLiteral("icon"), icon},
                       {QStringLiteral("status"),
                        (fields && fields->status ? fields->status->name.value_or(QString()) : QString()).toUpper()},
                       {QStringLiteral("background"), colorKeyName(StatusColors::backgroundKey(category))},
                       {QStringLiteral("foreground"), colorKeyName(StatusColors::foregroundKey(category))}};
        }
        // Sent after both the state and the ticket are set, so that a view reading them on this
        // signal sees a matching pair.
        Q_EMIT changed();
    });
}
