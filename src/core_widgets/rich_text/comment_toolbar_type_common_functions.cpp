#include "core_widgets/rich_text/comment_toolbar_type_common_functions.h"

#include <boost/json/serialize.hpp>

#include <algorithm>
#include <utility>
#include <vector>

namespace json = boost::json;

namespace {

QString wikiText(const json::value &value)
{
    if (const json::string *text = value.if_string())
        return QString::fromUtf8(text->data(), qsizetype(text->size()));
    if (value.is_null())
        return {};
    return QString::fromStdString(json::serialize(value));
}

bool isTrueAt(const json::object &map, const char *key)
{
    const json::value *value = map.if_contains(key);
    return value && value->is_bool() && value->as_bool();
}

/// One operation as the writer walks it.
struct WikiOperation
{
    json::value insert; // a text or an embed map
    json::object attributes;
    /// The earlier lines of a run whose last line is a list item: written
    /// apart, with a blank line before the list.
    bool listHead = false;
};

bool isLineBreak(const WikiOperation &operation)
{
    const json::string *text = operation.insert.if_string();
    return text && !text->empty()
        && std::all_of(text->begin(), text->end(), [](char c) { return c == '\n'; });
}

enum class LineKind { Plain, List, Quote, Heading };

/// What a line break makes of its line. A break with several line formats
/// (never made by the toolbars) takes the heading, else the list.
LineKind lineKindOf(const json::object &attributes)
{
    if (attributes.contains("header"))
        return LineKind::Heading;
    if (attributes.contains("list"))
        return LineKind::List;
    if (attributes.contains("blockquote"))
        return LineKind::Quote;
    return LineKind::Plain;
}

bool isLineFormatBreak(const WikiOperation &operation)
{
    return isLineBreak(operation) && lineKindOf(operation.attributes) != LineKind::Plain;
}

bool isTableEmbed(const WikiOperation &operation)
{
    const json::object *embed = operation.insert.if_object();
    return embed && embed->contains("table");
}

/// A run that stays within its line: a text without a line break, or an embed other than a table.
bool isInlineRun(const WikiOperation &operation)
{
    if (const json::string *text = operation.insert.if_string())
        return std::find(text->begin(), text->end(), '\n') == text->end();
    return !isTableEmbed(operation);
}

/// Gives the line that ends at a formatted break a run of its own when the
/// run before it also holds earlier lines, so that the format covers only
/// the line itself.
void splitOffLineStart(std::vector<WikiOperation> &operations, LineKind kind)
{
    size_t start = operations.size();
    while (start > 0 && isInlineRun(operations[start - 1]))
        --start;
    if (start == 0)
        return;
    WikiOperation &before = operations[start - 1];
    if (!before.insert.is_string() || isLineBreak(before))
        return;
    const QString text = wikiText(before.insert);
    const qsizetype lastBreak = text.lastIndexOf(QLatin1Char('\n'));
    if (lastBreak < 0 || lastBreak == text.size() - 1)
        return;
    WikiOperation tail{json::value(text.mid(lastBreak + 1).toStdString()), before.attributes};
    before.insert = json::value(text.left(lastBreak + 1).toStdString());
    before.listHead = kind == LineKind::List;
    operations.insert(operations.begin() + qsizetype(start), std::move(tail));
}

std::vector<WikiOperation> readOperations(const json::array &operations)
{
    std::vector<WikiOperation> out;
    out.reserve(operations.size());
    for (const json::value &value : operations) {
        const json::object *map = value.if_object();
        const json::value *insert = map ? map->if_contains("insert") : nullptr;
        if (!insert || !(insert->is_string() || insert->is_object()))
            continue;
        WikiOperation operation{*insert, {}};
        if (const json::value *attributes = map->if_contains("attributes"); attributes && attributes->is_object())
            operation.attributes = attributes->as_object();
        if (isLineFormatBreak(operation))
            splitOffLineStart(out, lineKindOf(operation.attributes));
        out.push_back(std::move(operation));
    }
    return out;
}

/// A written piece. Quoted and code runs keep their content apart, so that
/// neighbouring runs of the same block share it: `block` is the macro that
/// opens it ("quote", "code:java", "code", "noformat"), empty outside one.
struct WikiPiece
{
    QString text;
    QString block = {};
    /// The piece starts a line of its own (a list item), also inside a block.
    bool startsLine = false;
};

const QString quoteBlock = QStringLiteral("quote");

QString blockOpening(const QString &block)
{
    return QLatin1Char('{') + block + QLatin1Char('}');
}

QString blockClosing(const QString &block)
{
    const QString name = block.section(QLatin1Char(':'), 0, 0);
    // A quote closes on the line of its text; code and noformat on a line of their own.
    return name == quoteBlock ? QStringLiteral("{quote}") : QLatin1String("\n{") + name + QLatin1Char('}');
}

bool isLineBreaks(const QString &text)
{
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) { return c == QLatin1Char('\n'); });
}

QString joinPieces(const std::vector<WikiPiece> &pieces)
{
    QString out;
    QString open;
    for (size_t i = 0; i < pieces.size(); ++i) {
        const WikiPiece &piece = pieces[i];
        if (piece.text.isEmpty())
            continue;
        // Line breaks between two runs of one quote (its paragraphs) stay inside it.
        if (open == quoteBlock && piece.block.isEmpty() && isLineBreaks(piece.text)) {
            const auto next = std::find_if(pieces.begin() + qsizetype(i) + 1, pieces.end(), [](const WikiPiece &p) {
                return !p.text.isEmpty() && !(p.block.isEmpty() && isLineBreaks(p.text));
            });
            if (next != pieces.end() && next->block == quoteBlock) {
                out += piece.text;
                continue;
            }
        }
        if (!open.isEmpty() && piece.block != open)
            out += blockClosing(std::exchange(open, QString()));
        if (!piece.block.isEmpty() && open.isEmpty()) {
            out += blockOpening(open = piece.block);
            if (piece.startsLine)
                out += QLatin1Char('\n');
        }
        out += piece.text;
    }
    if (!open.isEmpty())
        out += blockClosing(open);
    return out;
}

/// Text read from Jira's HTML stands for itself: characters that wiki markup
/// would read as formatting, links, pictures or cells are escaped.
QString escapedMarkup(const QString &text)
{
    static const QString special = QStringLiteral("[{*_!|^~");
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        if (special.contains(c))
            out += QLatin1Char('\\');
        out += c;
    }
    return out;
}

QString escapedCell(QString text)
{
    return text.replace(QLatin1Char('|'), QLatin1String("\\|"));
}

/// A cell read from Jira's HTML keeps its formatted runs until it is edited;
/// a forced line break in a cell is Jira's "\\\\".
QString cellRunsMarkup(const json::array &runs, bool isCloud)
{
    QString markup = CommentToolbarTypeCommonFunctions(isCloud).convertJsonToMarkdown(runs);
    while (markup.startsWith(QLatin1Char('\n')))
        markup.remove(0, 1);
    while (markup.endsWith(QLatin1Char('\n')))
        markup.chop(1);
    return markup.replace(QLatin1Char('\n'), QLatin1String("\\\\"));
}

QString tableMarkup(const json::object &table, bool isCloud)
{
    static const json::array noEntries;
    static const json::object noCells;
    const json::value *columnsValue = table.if_contains("columns");
    const json::value *rowsValue = table.if_contains("rows");
    const json::value *cellsValue = table.if_contains("cells");
    const json::array &columns = columnsValue && columnsValue->is_array() ? columnsValue->as_array() : noEntries;
    const json::array &rows = rowsValue && rowsValue->is_array() ? rowsValue->as_array() : noEntries;
    const json::object &cells = cellsValue && cellsValue->is_object() ? cellsValue->as_object() : noCells;
    const bool headerRow = isTrueAt(table, "hasHeaderRow");
    const bool headerColumn = isTrueAt(table, "hasHeaderColumn");

    const auto cell = [&cells, isCloud](size_t row, size_t column) {
        const json::value *value = cells.if_contains(QStringLiteral("%1_%2").arg(row).arg(column).toStdString());
        if (!value)
            return QString();
        if (const json::object *map = value->if_object()) {
            if (const json::value *runs = map->if_contains("runs"); runs && runs->is_array())
                return cellRunsMarkup(runs->as_array(), isCloud);
            const json::value *content = map->if_contains("content");
            return content ? escapedCell(wikiText(*content)) : QString();
        }
        return escapedCell(wikiText(*value));
    };
    const auto headerLine = [&]() {
        QString line = QStringLiteral("||");
        for (size_t c = 0; c < columns.size(); ++c)
            line += QLatin1Char(' ') + cell(0, c) + QLatin1String(" ||");
        return line + QLatin1Char('\n');
    };
    const auto bodyLine = [&](size_t r) {
        QString line;
        size_t c = 0;
        if (headerColumn) {
            line = QLatin1String("|| ") + cell(r, 0) + QLatin1String(" |");
            c = 1;
        } else {
            line = QStringLiteral("|");
        }
        for (; c < columns.size(); ++c)
            line += QLatin1Char(' ') + cell(r, c) + QLatin1String(" |");
        return line + QLatin1Char('\n');
    };

    QString out;
    size_t firstBodyRow = 0;
    if (headerRow) {
        out += headerLine(); // written even for a table without rows
        firstBodyRow = 1;
    }
    for (size_t r = firstBodyRow; r < rows.size(); ++r)
        out += bodyLine(r);
    return out;
}

QString mentionMarkup(const json::value &data, bool isCloud)
{
    if (!data.is_object())
        return QLatin1String("[~") + wikiText(data) + QLatin1Char(']');
    const json::object &user = data.as_object();
    const auto entry = [&user](const char *key) {
        const json::value *value = user.if_contains(key);
        return value ? wikiText(*value) : QString();
    };
    const QString accountId = entry("accountId");
    const QString name = entry("name");
    const QString cloudForm = accountId.isEmpty() ? QString() : QLatin1String("[~accountId:") + accountId + QLatin1Char(']');
    const QString serverForm = name.isEmpty() ? QString() : QLatin1String("[~") + name + QLatin1Char(']');
    // A user record without the account's kind of id still names the other id,
    // or at least shows the person's name.
    const QString first = isCloud ? cloudForm : serverForm;
    const QString second = isCloud ? serverForm : cloudForm;
    if (!first.isEmpty())
        return first;
    return second.isEmpty() ? entry("displayName") : second;
}

/// The file name an embed's text form ends in.
QString embedFileName(const QString &textForm)
{
    QString name = textForm.mid(textForm.lastIndexOf(QLatin1Char('/')) + 1);
    return name.remove(QLatin1Char('}'));
}

QString attachmentLink(const QString &name)
{
    return QLatin1String("\n\n[^") + name + QLatin1String("]\n");
}

/// An operation's text before its attributes: the text itself, or an embed's markup.
QString baseMarkup(const WikiOperation &operation, bool isCloud)
{
    if (!operation.insert.is_object())
        return wikiText(operation.insert);
    const json::object &embed = operation.insert.as_object();
    if (embed.empty())
        return {};
    const QString kind = QString::fromUtf8(embed.begin()->key().data(), qsizetype(embed.begin()->key().size()));
    const json::value &data = embed.begin()->value();
    const QString textForm = QLatin1Char('{') + kind + QLatin1String(": ") + wikiText(data) + QLatin1Char('}');
    const json::object &attributes = operation.attributes;

    if (kind == QLatin1String("table")) {
        if (!data.is_object())
            return textForm;
        const json::value *inner = data.as_object().if_contains("table");
        return tableMarkup(inner && inner->is_object() ? inner->as_object() : data.as_object(), isCloud);
    }
    if (kind == QLatin1String("assignee"))
        return mentionMarkup(data, isCloud);
    if (kind == QLatin1String("image")) {
        const bool fullSize = attributes.contains("thumbnail") && !isTrueAt(attributes, "thumbnail");
        // A picture read from Jira stands where it stood, as Jira showed it.
        if (const json::value *name = attributes.if_contains("name"))
            return QLatin1Char('!') + wikiText(*name) + (fullSize ? QLatin1String("!") : QLatin1String("|thumbnail!"));
        QString name = embedFileName(textForm);
        if (!textForm.contains(QLatin1String("/secure/attachment/")))
            return QLatin1String(" !") + name + QLatin1String("|thumbnail! ");
        // Jira stores attachments as "<id>_<name>".
        if (const qsizetype idEnd = name.indexOf(QLatin1Char('_')); idEnd >= 0)
            name = name.mid(idEnd + 1);
        // A picture Jira showed at full size stays where it stood in its line.
        if (fullSize)
            return QLatin1Char('!') + name + QLatin1Char('!');
        return QLatin1String("\n!") + name + QLatin1String("|thumbnail!\n");
    }
    if (kind == QLatin1String("video"))
        return attachmentLink(embedFileName(textForm));
    if (kind == QLatin1String("voice")) {
        // A voice note read from Jira is a link in its line, where Jira showed it.
        if (const json::value *audio = attributes.if_contains("audio"))
            return QLatin1String("[^") + wikiText(*audio) + QLatin1Char(']');
        return attachmentLink(embedFileName(textForm));
    }
    if (kind == QLatin1String("docx"))
        return attachmentLink(embedFileName(textForm).replace(QLatin1String("%20"), QLatin1String(" ")));
    return textForm;
}

/// A run written with its inline attributes.
WikiPiece runPiece(const WikiOperation &operation, bool isCloud)
{
    const json::object &attributes = operation.attributes;
    const QString base = baseMarkup(operation, isCloud);
    if (attributes.empty())
        return {base};
    if (isTrueAt(attributes, "code")) {
        // Code keeps its characters as they are; Jira reads no markup inside a code block.
        const json::value *block = attributes.if_contains("codeBlock");
        return {base, block && block->is_string() ? wikiText(*block) : QStringLiteral("code:java")};
    }
    const bool verbatim = isTrueAt(attributes, "verbatim") && operation.insert.is_string();
    const QString styled =
        CommentToolbarTypeCommonFunctions::applyAttributes(attributes, verbatim ? escapedMarkup(base) : base);
    // Quoted text read from HTML carries the quote on its runs rather than on its line.
    if (isTrueAt(attributes, "blockquote") && !isLineBreak(operation))
        return {styled, quoteBlock};
    return {styled};
}

} // namespace

QString CommentToolbarTypeCommonFunctions::convertJsonToMarkdown(const json::array &operations) const
{
    const std::vector<WikiOperation> ops = readOperations(operations);
    std::vector<WikiPiece> pieces;
    // Where each operation's pieces begin, so that a line can be written anew.
    std::vector<size_t> firstPieceOf;
    firstPieceOf.reserve(ops.size());
    // The markers of the list items above, one per depth ("*#" for an ordered item in a bullet list).
    QString listMarkers;
    // After a list the paragraph that follows ends with a blank line.
    bool blankAfterLine = false;

    for (size_t i = 0; i < ops.size(); ++i) {
        const WikiOperation &operation = ops[i];
        const WikiOperation *previous = i > 0 ? &ops[i - 1] : nullptr;
        firstPieceOf.push_back(pieces.size());

        if (!isLineFormatBreak(operation)) {
            WikiPiece piece = runPiece(operation, m_isCloud);
            const bool endsLine = operation.insert.is_string() && !isInlineRun(operation);
            if (operation.listHead) {
                WikiOperation lines = operation;
                QString text = wikiText(lines.insert);
                text.chop(1);
                lines.insert = json::value(text.toStdString());
                // A blank line sets the list apart; one before, too, where these lines begin a paragraph.
                const bool startsLine = !previous || !isInlineRun(*previous);
                piece = {(startsLine ? QStringLiteral("\n") : QString()) + joinPieces({runPiece(lines, m_isCloud)})
                         + QLatin1String("\n\n")};
            } else if (previous && previous->attributes.contains("list") && !operation.attributes.contains("list")) {
                // A blank line ends the list before; the line after it stays one line.
                pieces.push_back({QStringLiteral("\n\n")});
                blankAfterLine = true;
            }
            // The blank line after the list's paragraph goes where its line ends, before the
            // lines after it in the run; after a block, outside it.
            const bool blankLine = endsLine && std::exchange(blankAfterLine, false);
            if (endsLine)
                listMarkers.clear();
            if (blankLine && piece.block.isEmpty())
                piece.text.insert(piece.text.indexOf(QLatin1Char('\n')), QLatin1Char('\n'));
            pieces.push_back(std::move(piece));
            if (blankLine && !pieces.back().block.isEmpty())
                pieces.push_back({QStringLiteral("\n")});
            continue;
        }

        // A formatted line break: its marker opens the line and covers every run of it.
        const LineKind kind = lineKindOf(operation.attributes);
        blankAfterLine = false;
        if (kind != LineKind::List)
            listMarkers.clear();
        const QString ownText = wikiText(operation.insert);
        size_t start = i;
        while (start > 0 && isInlineRun(ops[start - 1]))
            --start;
        if (start == i) {
            // An empty line. A quote with nothing written before it still shows as a quote.
            const bool nothingWritten = joinPieces(pieces).isEmpty();
            pieces.push_back({kind == LineKind::Quote && nothingWritten
                                  ? QLatin1String("{quote}") + ownText + QLatin1String("{quote}\n")
                                  : ownText});
            continue;
        }

        const json::value *level = operation.attributes.if_contains("header");
        const bool knownLevel = level && level->is_int64() && level->as_int64() >= 1 && level->as_int64() <= 6;
        std::vector<WikiPiece> runs;
        for (size_t r = start; r < i; ++r) {
            WikiPiece piece = runPiece(ops[r], m_isCloud);
            if (kind == LineKind::Heading && knownLevel && ops[r].insert.is_string())
                piece = {applyDefaultColort(joinPieces({piece}))};
            runs.push_back(std::move(piece));
        }
        // A line whose every run is quoted (a list or heading inside a quote) is written
        // inside the quote, so that neighbouring lines share one quote.
        const bool quotedLine = kind != LineKind::Quote
            && std::all_of(runs.begin(), runs.end(), [](const WikiPiece &p) { return p.block == quoteBlock; });
        if (kind == LineKind::Quote || quotedLine)
            for (WikiPiece &piece : runs)
                if (piece.block == quoteBlock)
                    piece.block.clear();
        const QString content = joinPieces(runs);
        QString line;
        switch (kind) {
        case LineKind::List: {
            const QString value = wikiText(operation.attributes.at("list"));
            const QChar marker = value == QLatin1String("bullet") ? QLatin1Char('*')
                : value == QLatin1String("ordered")               ? QLatin1Char('#')
                                                                   : QChar();
            if (marker.isNull()) {
                line = content;
                break;
            }
            const json::value *indent = operation.attributes.if_contains("indent");
            const qsizetype depth = indent && indent->is_int64() ? std::clamp<qsizetype>(indent->as_int64(), 0, 9) : 0;
            listMarkers = listMarkers.left(depth);
            while (listMarkers.size() < depth)
                listMarkers += marker;
            listMarkers += marker;
            line = listMarkers + QLatin1Char(' ') + content;
            break;
        }
        case LineKind::Quote:
            line = isTrueAt(operation.attributes, "blockquote")
                ? QLatin1String("{quote}") + content + QLatin1String("{quote}")
                : content;
            break;
        case LineKind::Heading:
            line = knownLevel ? QLatin1Char('h') + QString::number(level->as_int64()) + QLatin1Char('.') + content
                              : content;
            break;
        case LineKind::Plain:
            line = content;
            break;
        }
        // Further breaks of the same operation are empty lines of the same format.
        pieces.resize(firstPieceOf[start]);
        pieces.push_back({line + ownText, quotedLine ? quoteBlock : QString(), quotedLine});
    }
    return joinPieces(pieces);
}

QString CommentToolbarTypeCommonFunctions::applyAttributes(const json::object &attributes, const QString &text)
{
    if (attributes.empty())
        return text;
    if (isTrueAt(attributes, "code"))
        return QLatin1String("{code:java}") + text + QLatin1String("\n{code}");

    // The palette's colours as Jira's own colour codes.
    static const std::pair<const char *, const char *> jiraColors[] = {
        {"#FF000000", "#172b4d"}, {"#FF505F79", "#505f79"}, {"#FFC1C7D0", "#c1c7d0"}, {"#FF2196F3", "#0747a6"},
        {"#FF03A9F4", "#4c9aff"}, {"#FF4CAF50", "#00875a"}, {"#FF8BC34A", "#57d9a3"}, {"#DEDE350B", "#de350b"},
        {"#FFFF9800", "#ff8b00"}, {"#FFFFAB40", "#ffab00"}, {"#FF9C27B0", "#403294"}, {"#DEFFBDAD", "#ffbdad"},
    };
    QString out = text;
    if (const json::value *color = attributes.if_contains("color")) {
        QString code = wikiText(*color);
        for (const auto &[palette, jira] : jiraColors)
            if (code == QLatin1String(palette)) {
                code = QLatin1String(jira);
                break;
            }
        out = QLatin1String("{color:") + code + QLatin1Char('}') + out + QLatin1String("{color}");
    }
    // Jira takes no blanks just inside the markers: they go outside them.
    const auto tightly = [](const QString &marker, const QString &inner) {
        const QString core = inner.trimmed();
        if (core.isEmpty())
            return inner;
        const qsizetype lead = inner.indexOf(core);
        return inner.left(lead) + marker + core + marker + inner.mid(lead + core.size());
    };
    if (isTrueAt(attributes, "bold"))
        out = tightly(QStringLiteral("{*}"), applyDefaultColort(out));
    if (isTrueAt(attributes, "italic"))
        out = tightly(QStringLiteral("{_}"), applyDefaultColort(out));
    if (isTrueAt(attributes, "underline"))
        out = QLatin1String("{+}") + applyDefaultColort(out) + QLatin1String("{+}");
    if (isTrueAt(attributes, "strike"))
        out = QLatin1String("{-}") + applyDefaultColort(out) + QLatin1String("{-}");
    if (isTrueAt(attributes, "monospace"))
        out = QLatin1String("{{") + out + QLatin1String("}}");

    const json::value *videoData = attributes.if_contains("videoData");
    const json::value *file = attributes.if_contains("file");
    if (const json::value *link = attributes.if_contains("link"); link && !videoData && !file)
        return QLatin1Char('[') + out + QLatin1Char('|') + wikiText(*link) + QLatin1Char(']');
    // Attachments read from Jira stay links in their line, where Jira showed them.
    if (videoData)
        return QLatin1String("[^") + wikiText(*videoData) + QLatin1Char(']');
    if (file)
        return QLatin1String("[^") + wikiText(*file) + QLatin1Char(']');
    return out;
}

QString CommentToolbarTypeCommonFunctions::applyDefaultColort(const QString &text)
{
    if (text.contains(QLatin1String("color")))
        return text;
    return QLatin1String("{color:#172b4d}") + text + QLatin1String("{color}");
}
