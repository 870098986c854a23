/*
 * Edits the document as a flat list of operations: editorAtoms gives each line break an operation
 * of its own, editorSplitAt cuts runs at the ends of the range, the pieces are changed, and commit
 * packs them into a new Delta and sends documentChanged. A line's format sits on the break that
 * closes it, so line attributes are read and written there and inline ones on the runs. m_toggled
 * holds inline attributes chosen at a bare caret until content is inserted, the selection moves or
 * a new document is set.
 */
#include "core_widgets/rich_text/editor_controller.h"

#include "core_widgets/rich_text/block_embed.h"

namespace json = boost::json;

namespace {

const QString lineBreak = QStringLiteral("\n");

// These keys belong on the break that closes a line; any other key, code and codeBlock included,
// is handled as inline.
bool isLineAttribute(std::string_view key)
{
    return key == "header" || key == "list" || key == "blockquote" || key == "checked" || key == "indent";
}

// True only for a break standing alone, so operations go through editorAtoms first: "a\n" in one
// operation is not a break here.
bool isBreakOperation(const DeltaOperation &operation)
{
    const auto *text = std::get_if<QString>(&operation.insert);
    return text && *text == lineBreak;
}

// Texts count in UTF-16 units and an embed as one, the same measure that QTextDocument positions
// use.
int editorLengthOf(const DeltaOperation &operation)
{
    if (const auto *text = std::get_if<QString>(&operation.insert))
        return int(text->size());
    return 1;
}

/// The document with every line break in an operation of its own, so that
/// lines and runs can be changed one by one.
std::vector<DeltaOperation> editorAtoms(const Delta &document)
{
    std::vector<DeltaOperation> out;
    out.reserve(document.operations().size() * 2);
    for (const DeltaOperation &operation : document.operations()) {
        const auto *text = std::get_if<QString>(&operation.insert);
        if (!text) {
            out.push_back(operation);
            continue;
        }
        // "ab\ncd\n" becomes "ab", "\n", "cd", "\n", each with a copy of the operation's
        // attributes; an empty text gives nothing.
        qsizetype from = 0;
        while (from < text->size()) {
            const qsizetype at = text->indexOf(QLatin1Char('\n'), from);
            if (at < 0) {
                out.push_back({text->mid(from), operation.attributes});
                break;
            }
            if (at > from)
                out.push_back({text->mid(from, at - from), operation.attributes});
            out.push_back({lineBreak, operation.attributes});
            from = at + 1;
        }
    }
    return out;
}

/// Splits the operations so that one starts at `offset`; its index, or the end.
size_t editorSplitAt(std::vector<DeltaOperation> &operations, int offset)
{
    // Offset 2 in a lone run "Hello" leaves "He" and "llo" and returns 1. An offset that already
    // lies on a boundary cuts nothing.
    int at = 0;
    for (size_t i = 0; i < operations.size(); ++i) {
        if (at == offset)
            return i;
        const int length = editorLengthOf(operations[i]);
        if (offset < at + length) {
            // For an offset of zero or more only a text gets here: an embed is one long and has no
            // inside to cut.
            QString &text = std::get<QString>(operations[i].insert);
            DeltaOperation tail{text.mid(offset - at), operations[i].attributes};
            text.truncate(offset - at);
            // Inserting may move the vector's storage, so `text` must not be used after this.
            operations.insert(operations.begin() + qsizetype(i) + 1, std::move(tail));
            return i + 1;
        }
        at += length;
    }
    return operations.size();
}

json::object inlineAttributesOf(const json::object &attributes)
{
    json::object out;
    for (const auto &entry : attributes)
        if (!isLineAttribute(entry.key()))
            out.emplace(entry.key(), entry.value());
    return out;
}

json::object lineAttributesOf(const json::object &attributes)
{
    json::object out;
    for (const auto &entry : attributes)
        if (isLineAttribute(entry.key()))
            out.emplace(entry.key(), entry.value());
    return out;
}

/// The entries that every map of the list holds with equal values.
json::object commonEntries(const std::vector<json::object> &maps)
{
    if (maps.empty())
        return {};
    // Starts from the first map and drops whatever a later one lacks or holds differently: header
    // 1 and header 2 leave no header at all.
    json::object out = maps.front();
    for (size_t i = 1; i < maps.size(); ++i) {
        json::object kept;
        for (const auto &entry : out)
            if (const json::value *other = maps[i].if_contains(entry.key()); other && *other == entry.value())
                kept.emplace(entry.key(), entry.value());
        out = std::move(kept);
    }
    return out;
}

void setOrRemove(json::object &attributes, const std::string &key, const json::value &value)
{
    if (value.is_null()) {
        attributes.erase(key);
        // checked and indent go together with the list, so a line taken out of it keeps neither.
        if (key == "list") {
            attributes.erase("checked");
            attributes.erase("indent");
        }
        return;
    }
    attributes[key] = value;
    // A line is a list item or a quote, never both.
    if (key == "list")
        attributes.erase("blockquote");
    else if (key == "blockquote")
        attributes.erase("list");
}

/// Calls `visit` with each line break whose line the range touches.
template<typename Visit>
void forEachTouchedLine(std::vector<DeltaOperation> &operations, int index, int length, Visit visit)
{
    // Needs the output of editorAtoms. In "ab\ncd\n" the breaks are at 2 and 5: index 1 with
    // length 0 or 1 visits only the first, while length 2 ends at 3, the start of the second line,
    // and visits both. The first break at or behind the range's end is still visited, as it closes
    // the last touched line.
    int at = 0;
    for (DeltaOperation &operation : operations) {
        if (isBreakOperation(operation) && at >= index) {
            visit(operation);
            if (at >= index + length)
                return;
        }
        at += editorLengthOf(operation);
    }
}

} // namespace

EditorController::EditorController(QObject *parent) : QObject(parent)
{
    m_document.push(lineBreak);
}

void EditorController::setDocument(Delta document)
{
    // Toggles and selection are reset before commit, so listeners of documentChanged already find
    // the caret at the start.
    m_toggled.clear();
    m_base = m_extent = 0;
    // Taken whole: commit joins the runs as it would join the document's lines one by one.
    commit(std::move(document).takeOperations());
    Q_EMIT selectionChanged();
}

QString EditorController::plainText() const
{
    QString out;
    for (const DeltaOperation &operation : m_document.operations()) {
        if (const auto *text = std::get_if<QString>(&operation.insert))
            out += *text;
        else
            out += QChar(0xFFFC);
    }
    return out;
}

int EditorController::documentLength() const
{
    int length = 0;
    for (const DeltaOperation &operation : m_document.operations())
        length += editorLengthOf(operation);
    return length;
}

void EditorController::setSelection(int base, int extent)
{
    // The caret can stand before the closing break but not behind it: "ab\n" has length 3 and
    // allows 0 to 2.
    const int last = std::max(0, documentLength() - 1);
    base = std::clamp(base, 0, last);
    extent = std::clamp(extent, 0, last);
    // Setting the same selection again must not reach the clear below, or a view repeating its
    // caret position would lose the pending toggles.
    if (base == m_base && extent == m_extent)
        return;
    m_base = base;
    m_extent = extent;
    m_toggled.clear();
    Q_EMIT selectionChanged();
}

json::object EditorController::lineStyleAt(int offset) const
{
    std::vector<DeltaOperation> operations = editorAtoms(m_document);
    json::object out;
    // With length 0 at most one line is visited; behind the last break there is none, and the
    // result stays empty.
    forEachTouchedLine(operations, offset, 0,
                       [&out](const DeltaOperation &line) { out = lineAttributesOf(line.attributes); });
    return out;
}

json::object EditorController::selectionStyle() const
{
    const int start = selectionStart();
    const int end = selectionEnd();
    std::vector<DeltaOperation> operations = editorAtoms(m_document);

    std::vector<json::object> runs;
    int at = 0;
    const DeltaOperation *before = nullptr;
    const DeltaOperation *after = nullptr;
    for (const DeltaOperation &operation : operations) {
        const int length = editorLengthOf(operation);
        const bool isRun = !isBreakOperation(operation);
        // A run counts only if it shares at least one character with the selection, so a bare
        // caret between two runs collects none.
        if (isRun && at < end && at + length > start)
            runs.push_back(inlineAttributesOf(operation.attributes));
        // With runs "ab" and "cd" and the caret at 2, "ab" qualifies and "cd", which starts at 2,
        // does not. At a line's start the neighbour is a break, so `before` stays null.
        if (isRun && at < start && at + length >= start)
            before = &operation;
        if (!after && at >= start && at + length > start)
            after = &operation;
        at += length;
    }
    json::object style;
    if (start == end) {
        // A caret takes the run it follows; at a line's start, the one it leads.
        const DeltaOperation *source = before ? before : (after && !isBreakOperation(*after) ? after : nullptr);
        if (source)
            style = inlineAttributesOf(source->attributes);
    } else {
        // A selection of line breaks alone has no runs and therefore no inline attributes.
        style = commonEntries(runs);
    }

    std::vector<json::object> lines;
    forEachTouchedLine(operations, start, end - start,
                       [&lines](const DeltaOperation &line) { lines.push_back(lineAttributesOf(line.attributes)); });
    for (auto &entry : commonEntries(lines))
        style[entry.key()] = entry.value();
    // Laid over last, so that a null toggle hides an attribute the text does have: bold switched
    // off inside bold text reads as off.
    for (const auto &entry : m_toggled) {
        if (entry.value().is_null())
            style.erase(entry.key());
        else
            style[entry.key()] = entry.value();
    }
    return style;
}

void EditorController::formatText(int index, int length, const std::string &key, const json::value &value)
{
    std::vector<DeltaOperation> operations = editorAtoms(m_document);
    // A line attribute takes effect even at length 0, on the line around the index; an inline one
    // without a length changes nothing and sends no signal.
    if (isLineAttribute(key)) {
        forEachTouchedLine(operations, index, std::max(0, length),
                           [&](DeltaOperation &line) { setOrRemove(line.attributes, key, value); });
    } else {
        if (length <= 0)
            return;
        // The start is cut first: the second cut only shifts operations behind it, so `first`
        // stays valid.
        const size_t first = editorSplitAt(operations, index);
        const size_t last = editorSplitAt(operations, index + length);
        // Code also takes the line breaks inside it, so that its lines stay one block.
        for (size_t i = first; i < last; ++i)
            if (key == "code" || !isBreakOperation(operations[i]))
                setOrRemove(operations[i].attributes, key, value);
    }
    commit(std::move(operations));
}

void EditorController::formatSelection(const std::string &key, const json::value &value)
{
    if (length() == 0 && !isLineAttribute(key)) {
        // A null is stored too, meaning that the next text goes without the attribute. The
        // document is unchanged, so only selectionChanged is sent.
        m_toggled[key] = value;
        Q_EMIT selectionChanged();
        return;
    }
    formatText(index(), length(), key, value);
}

void EditorController::toggleAttribute(const std::string &key, const json::value &value)
{
    // The style includes the pending toggles, so a second press at a caret undoes the first: bold
    // becomes true, then null. A different value replaces the current one, so header 2 on a header
    // 1 line sets 2.
    const json::object style = selectionStyle();
    const json::value *current = style.if_contains(key);
    formatSelection(key, current && *current == value ? json::value() : value);
}

void EditorController::replaceText(int index, int length, const DeltaInsert &insert, std::optional<int> caret)
{
    const int last = std::max(0, documentLength() - 1);
    index = std::clamp(index, 0, last);
    length = std::clamp(length, 0, last - index); // the closing line break stays
    std::vector<DeltaOperation> operations = editorAtoms(m_document);
    const size_t first = editorSplitAt(operations, index);
    const size_t end = editorSplitAt(operations, index + length);

    json::object style;
    // New text continues the text run right before it; a line break or an embed there gives it no
    // style.
    if (first > 0 && !isBreakOperation(operations[first - 1]) && operations[first - 1].isText())
        style = inlineAttributesOf(operations[first - 1].attributes);
    // A link goes on only inside itself, not past its end.
    if (const json::value *link = style.if_contains("link")) {
        // `end` is the first operation behind the replaced range, so this must be read before the
        // erase below shifts the indexes.
        const bool inside = end < operations.size() && operations[end].attributes.if_contains("link")
            && operations[end].attributes.at("link") == *link;
        if (!inside)
            style.erase("link");
    }
    // What the person types is their own markup, not text read from Jira.
    style.erase("verbatim");
    for (const auto &entry : m_toggled) {
        if (entry.value().is_null())
            style.erase(entry.key());
        else
            style[entry.key()] = entry.value();
    }
    operations.erase(operations.begin() + qsizetype(first), operations.begin() + qsizetype(end));

    // The line break that ends the line of the insertion.
    size_t lineEnd = first;
    // Searched after the erase: when the range held line breaks, the joined line ends at the
    // surviving one and takes its format.
    while (lineEnd < operations.size() && !isBreakOperation(operations[lineEnd]))
        ++lineEnd;
    const json::object lineStyle =
        lineEnd < operations.size() ? lineAttributesOf(operations[lineEnd].attributes) : json::object();

    std::vector<DeltaOperation> inserted;
    int insertedLength = 1;
    if (const auto *text = std::get_if<QString>(&insert)) {
        Delta typed;
        typed.push(*text);
        inserted = editorAtoms(typed);
        insertedLength = int(text->size());
        // New breaks repeat the line's format, so Enter in a list makes another item. The code
        // keys come from the run before, so that a break typed in code stays part of it.
        json::object breakStyle = lineStyle;
        for (const char *key : {"code", "codeBlock"})
            if (const json::value *value = style.if_contains(key))
                breakStyle[key] = *value;
        // Enter at the end of a "Title" heading inserts a header break that closes the title; the
        // old break then closes the new line and loses its header. Inside "Ti|tle" lineEnd lies
        // behind `first`, so both halves stay headings.
        for (DeltaOperation &operation : inserted)
            operation.attributes = isBreakOperation(operation) ? breakStyle : style;
        // A new line after a heading is a plain line.
        if (lineStyle.contains("header") && lineEnd == first
            && std::any_of(inserted.begin(), inserted.end(), isBreakOperation))
            operations[lineEnd].attributes.erase("header");
    } else {
        // An embed goes in bare: neither the style worked out above nor the pending toggles apply
        // to it.
        inserted.push_back({insert, {}});
    }
    operations.insert(operations.begin() + qsizetype(first), inserted.begin(), inserted.end());
    m_toggled.clear();
    // The caret moves with the change, so that listeners of the change see it in place.
    m_base = m_extent = std::max(0, caret.value_or(index + insertedLength));
    commit(std::move(operations));
    Q_EMIT selectionChanged();
}

void EditorController::replaceWithDocument(int index, int length, const Delta &part)
{
    const int last = std::max(0, documentLength() - 1);
    index = std::clamp(index, 0, last);
    length = std::clamp(length, 0, last - index);
    std::vector<DeltaOperation> operations = editorAtoms(m_document);
    const size_t first = editorSplitAt(operations, index);
    const size_t end = editorSplitAt(operations, index + length);
    operations.erase(operations.begin() + qsizetype(first), operations.begin() + qsizetype(end));
    std::vector<DeltaOperation> inserted = editorAtoms(part);
    // The line the part lands in keeps its own end: the part's plain trailing breaks (a paragraph's and the
    // document's) would leave empty lines after it. A formatted closing line keeps its break.
    while (!inserted.empty() && isBreakOperation(inserted.back()) && lineAttributesOf(inserted.back().attributes).empty())
        inserted.pop_back();
    // Counted after the trim, so the caret lands right: a plain "Hi\n" put at 3 inserts two
    // characters and ends at 5, while with a header its break stays and the caret goes to 6.
    int insertedLength = 0;
    for (const DeltaOperation &operation : inserted)
        insertedLength += editorLengthOf(operation);
    operations.insert(operations.begin() + qsizetype(first), inserted.begin(), inserted.end());
    m_toggled.clear();
    m_base = m_extent = index + insertedLength;
    commit(std::move(operations));
    Q_EMIT selectionChanged();
}

void EditorController::insertImageBlock(const QString &source)
{
    // The arguments are worked out from the old selection before the call changes it; the embed
    // counts as one character, hence the + 1.
    replaceText(index(), length(), json::object{{"image", source.toStdString()}}, index() + 1);
}

void EditorController::insertVideoBlock(const QString &url)
{
    replaceText(index(), length(), json::object{{"video", url.toStdString()}}, index() + 1);
}

void EditorController::commit(std::vector<DeltaOperation> operations)
{
    // Edits and new documents alike end here. The Delta is built aside and moved in whole, so
    // m_document is never seen half changed.
    Delta document;
    for (DeltaOperation &operation : operations) {
        document.push(std::move(operation.insert), std::move(operation.attributes));
    }
    const auto *lastText =
        document.isEmpty() ? nullptr : std::get_if<QString>(&document.operations().back().insert);
    // Covers an empty result, one that ends in an embed and a text without a closing break. Line
    // formats and the caret limit rely on that break being there.
    if (!lastText || !lastText->endsWith(QLatin1Char('\n')))
        document.push(lineBreak);
    m_document = std::move(document);
    // A shorter document may leave the selection behind its end, so it is cut back before
    // listeners run. No selectionChanged is sent here; callers that move the caret send it
    // themselves.
    const int last = std::max(0, documentLength() - 1);
    m_base = std::min(m_base, last);
    m_extent = std::min(m_extent, last);
    Q_EMIT documentChanged();
}
