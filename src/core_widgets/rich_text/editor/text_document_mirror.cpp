/*
 * Draws the controller's operations into a QTextDocument line by line, and turns each change made
 * in the view into a replaceText call. Two flags keep the directions apart: m_rendering makes
 * takeTyping ignore the changes that render itself causes, and m_typing makes the documentChanged
 * handler queue a redraw instead of clearing the text in the middle of the view's own change
 * signal. The controller's document is the source: render rebuilds the whole text from it, and
 * typed characters get their formats from that redraw.
 */
#include "core_widgets/rich_text/editor/text_document_mirror.h"

#include "core_widgets/rich_text/block_embed.h"
#include "core_widgets/rich_text/editor/embed_object_painter.h"
#include "core_widgets/rich_text/editor_controller.h"
#include "core_widgets/rich_text/text_colors.h"

#include <QAbstractTextDocumentLayout>
#include <QColor>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>

#include <boost/json/serialize.hpp>

namespace json = boost::json;

namespace {

bool flagOf(const json::object &attributes, const char *key)
{
    const json::value *value = attributes.if_contains(key);
    return value && value->is_bool() && value->as_bool();
}

QString textOf(const json::value &value)
{
    return value.is_string() ? QString::fromUtf8(value.as_string().c_str()) : QString();
}

/// Jira's default text colour, a dark navy (as Jira renders it, and as the palette's first
/// colour is written): on the dark theme it is drawn in the editor's own text colour.
bool isJirasDefaultInk(quint32 argb)
{
    return argb == 0xFF172B4D || argb == 0xFF000000;
}

// Later steps overwrite earlier ones, so their order is the precedence: an explicit colour beats
// the ink of code, and a link's colour beats both. Only the properties a run has are set, which
// lets render merge the result over the line's format.
QTextCharFormat runFormat(const json::object &attributes, bool dark)
{
    QTextCharFormat format;
    if (flagOf(attributes, "bold"))
        format.setFontWeight(QFont::Bold);
    if (flagOf(attributes, "italic"))
        format.setFontItalic(true);
    if (flagOf(attributes, "underline"))
        format.setFontUnderline(true);
    if (flagOf(attributes, "strike"))
        format.setFontStrikeOut(true);
    if (flagOf(attributes, "code")) {
        format.setFontFamilies({QStringLiteral("monospace")});
        // Code sits on a fixed light bar in both themes, in the dark text that reads on it.
        format.setBackground(QColor(0xF4, 0xF5, 0xF7));
        format.setForeground(QColor(0x17, 0x2B, 0x4D));
    }
    // A colour that cannot be read is skipped. On the dark theme the default ink sets nothing, so
    // plain text keeps the view's colour and code keeps the ink set above.
    if (const json::value *color = attributes.if_contains("color"))
        if (const std::optional<quint32> argb = stringToColor(textOf(*color)); argb && !(dark && isJirasDefaultInk(*argb)))
            format.setForeground(QColor::fromRgba(*argb));
    if (const json::value *background = attributes.if_contains("background"))
        if (const std::optional<quint32> argb = stringToColor(textOf(*background)))
            format.setBackground(QColor::fromRgba(*argb));
    if (const json::value *link = attributes.if_contains("link")) {
        format.setAnchor(true);
        format.setAnchorHref(textOf(*link));
        format.setForeground(dark ? QColor(0x57, 0x9D, 0xFF) : QColor(0x00, 0x52, 0xCC));
        format.setFontUnderline(true);
    }
    return format;
}

/// A heading line's font: bold, 32 down to 16.
void applyHeading(QTextBlockFormat &block, QTextCharFormat &text, int level)
{
    // The level indexes both tables and must be 1 to 6, which render checks before the call. Level
    // 2 gives 28 pixels, set as 21 points, with a margin of 12 above.
    static const int sizes[] = {32, 28, 24, 20, 18, 16};
    static const int above[] = {16, 12, 10, 8, 8, 8};
    block.setHeadingLevel(level);
    block.setTopMargin(above[level - 1]);
    block.setBottomMargin(8);
    text.setFontPointSize(sizes[level - 1] * 0.75); // logical pixels at 96 dpi
    text.setFontWeight(QFont::Bold);
}

// Points into the controller's document, so it is valid only while that stays unchanged, here
// during one render.
struct MirrorRun
{
    const DeltaOperation *operation;
    QString text; // a part of a text run without line breaks; empty for an embed
};

} // namespace

TextDocumentMirror::TextDocumentMirror(EditorController &editor, QObject *parent)
    : QObject(parent)
    , m_editor(editor)
    , m_painter(new EmbedObjectPainter(this))
{
    connect(&m_editor, &EditorController::documentChanged, this, [this] {
        // Typing is in the view already; its formats follow once the keystroke is done.
        if (m_typing) {
            // The old flag comes back from exchange, so several changes before the event loop runs
            // queue one redraw.
            if (!std::exchange(m_renderQueued, true))
                QMetaObject::invokeMethod(this, [this] { render(); }, Qt::QueuedConnection);
            return;
        }
        render();
    });
}

TextDocumentMirror::~TextDocumentMirror() = default;

void TextDocumentMirror::setDark(bool dark)
{
    if (std::exchange(m_dark, dark) != dark)
        render();
}

void TextDocumentMirror::redrawEmbeds()
{
    if (m_document)
        m_document->markContentsDirty(0, m_document->characterCount());
}

void TextDocumentMirror::attach(QTextDocument *document)
{
    if (m_document == document)
        return;
    // Without this, changes in the old document would still reach takeTyping and be applied at
    // positions read from the new one.
    if (m_document)
        disconnect(m_document, nullptr, this, nullptr);
    m_document = document;
    if (!m_document)
        return;
    m_document->documentLayout()->registerHandler(EmbedObjectPainter::objectType, m_painter);
    connect(m_document, &QTextDocument::contentsChange, this, &TextDocumentMirror::takeTyping);
    render();
}

void TextDocumentMirror::takeTyping(int position, int removed, int added)
{
    if (m_rendering || !m_document)
        return;
    QString text;
    for (int i = position; i < position + added; ++i) {
        const QChar c = m_document->characterAt(i);
        if (c == QChar::ParagraphSeparator || c == QChar::LineSeparator)
            text += QLatin1Char('\n');
        else if (c != QChar::ObjectReplacementCharacter && !c.isNull())
            text += c;
    }
    // The view counts its closing paragraph end, which the document keeps anyway.
    const int last = m_document->characterCount() - 1;
    // With "ab" put into an empty view, characterCount is 3 and last is 2; a report of 3 added
    // characters reads "ab\n", and 0 + 3 > 2 drops the break.
    if (position + added > last && text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    // documentChanged arrives inside this call, so the flag must be up before it and down right
    // after.
    m_typing = true;
    m_editor.replaceText(position, removed, text, position + int(text.size()));
    m_typing = false;
}

void TextDocumentMirror::render()
{
    m_renderQueued = false;
    if (!m_document)
        return;
    // Raised before clear, whose change report would otherwise reach the controller as the user
    // deleting everything.
    m_rendering = true;
    m_document->clear();
    QTextCursor cursor(m_document);
    cursor.beginEditBlock();

    std::vector<MirrorRun> line;
    QTextList *list = nullptr;
    QString listKind;
    bool firstLine = true;
    // A line's attributes sit on the break that closes it, so its runs wait in `line` until that
    // break is reached. The first line uses the empty block that clear leaves; later ones insert
    // theirs with blank formats, so nothing is inherited from the line above.
    const auto writeLine = [&](const json::object &lineAttributes) {
        if (!firstLine)
            cursor.insertBlock(QTextBlockFormat(), QTextCharFormat());
        firstLine = false;
        QTextBlockFormat block;
        QTextCharFormat lineText;
        const json::value *header = lineAttributes.if_contains("header");
        if (header && header->is_int64() && header->as_int64() >= 1 && header->as_int64() <= 6)
            applyHeading(block, lineText, int(header->as_int64()));
        if (flagOf(lineAttributes, "blockquote")) {
            block.setLeftMargin(16);
            block.setRightMargin(16);
            block.setTopMargin(12);
            block.setBottomMargin(12);
            // Quoted lines keep the editor's text colour, which reads on either theme's background.
            lineText.setFontItalic(true);
        }
        // Set before the list is joined: membership is part of the block format, and setting the
        // format later would drop it.
        cursor.setBlockFormat(block);
        if (const json::value *kind = lineAttributes.if_contains("list")) {
            const QString name = textOf(*kind);
            // Neighbouring lines of one kind share a list and so count on. A line outside a list
            // resets it: ordered, ordered, plain, ordered shows 1, 2, then 1 again.
            if (!list || listKind != name) {
                QTextListFormat format;
                format.setStyle(name == QLatin1String("ordered") ? QTextListFormat::ListDecimal
                                                                   : QTextListFormat::ListDisc);
                format.setIndent(1);
                list = cursor.createList(format);
                listKind = name;
            } else {
                list->add(cursor.block());
            }
        } else {
            list = nullptr;
        }
        for (const MirrorRun &run : line) {
            if (!run.operation->isText()) {
                QTextCharFormat object;
                object.setObjectType(EmbedObjectPainter::objectType);
                // The embed's first key is its kind and the value is stored as JSON text:
                // {"image": "a.png"} gives the kind image and the data "a.png" with its quotes.
                const json::object embed = run.operation->toJson().at("insert").as_object();
                if (!embed.empty()) {
                    object.setProperty(EmbedObjectPainter::kindProperty,
                                       QString::fromUtf8(embed.begin()->key().data(),
                                                         qsizetype(embed.begin()->key().size())));
                    object.setProperty(EmbedObjectPainter::dataProperty,
                                       QString::fromStdString(json::serialize(embed.begin()->value())));
                    object.setProperty(EmbedObjectPainter::attributesProperty,
                                       QString::fromStdString(json::serialize(run.operation->attributes)));
                }
                cursor.insertText(QString(QChar::ObjectReplacementCharacter), object);
                continue;
            }
            // The run's format goes over the line's, so code in a heading changes the family but
            // keeps the heading's size.
            QTextCharFormat format = lineText;
            format.merge(runFormat(run.operation->attributes, m_dark));
            cursor.insertText(run.text, format);
        }
        line.clear();
    };

    for (const DeltaOperation &operation : m_editor.document().operations()) {
        const auto *text = std::get_if<QString>(&operation.insert);
        if (!text) {
            line.push_back({&operation, QString()});
            continue;
        }
        qsizetype from = 0;
        // "a\nb" writes the line "a" at the break and leaves "b" in `line` for a later operation
        // to close. The controller ends its document with a break, so no run is left over.
        while (from <= text->size()) {
            const qsizetype at = text->indexOf(QLatin1Char('\n'), from);
            const QString part = text->mid(from, at < 0 ? -1 : at - from);
            if (!part.isEmpty())
                line.push_back({&operation, part});
            if (at < 0)
                break;
            writeLine(operation.attributes);
            from = at + 1;
        }
    }
    // Ending the edit block reports the changes, so m_rendering drops only after it, and rendered
    // goes out once cursor moves count again.
    cursor.endEditBlock();
    m_rendering = false;
    Q_EMIT rendered();
}
