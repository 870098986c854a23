#include "core_widgets/rich_text/composer_inserts.h"

#include "core_widgets/rich_text/block_embed.h"
#include "core_widgets/rich_text/css_style.h"
#include "core_widgets/rich_text/editor_controller.h"

#include <boost/json.hpp>

#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <array>
#include <memory>
#include <utility>

namespace json = boost::json;

namespace composer_inserts {

namespace {

void caretToEnd(EditorController &editor)
{
    const int end = std::max(0, editor.documentLength() - 1);
    editor.setSelection(end, end);
}

/// The style text of the embed at `offset`, empty when it has none.
QString embedStyleAt(const EditorController &editor, int offset)
{
    int at = 0;
    for (const DeltaOperation &operation : editor.document().operations()) {
        const int length = operation.isText() ? int(std::get<QString>(operation.insert).size()) : 1;
        if (at == offset && !operation.isText()) {
            const json::value *style = operation.attributes.if_contains("style");
            return style && style->is_string() ? QString::fromUtf8(style->as_string().c_str()) : QString();
        }
        at += length;
        if (at > offset)
            break;
    }
    return {};
}

/// Gives the embed at `offset` a square size through its style.
void sizeEmbed(EditorController &editor, int offset, double side)
{
    const QString style = replaceStyleStringWithSize(embedStyleAt(editor, offset), side, side);
    editor.formatText(offset, 1, "style", json::string(style.toStdString()));
}

} // namespace

EmbedKind embedKindFor(const QString &path)
{
    static const std::array<QLatin1String, 5> pictures{QLatin1String(".jpg"), QLatin1String(".jpeg"), QLatin1String(".png"),
                                                       QLatin1String(".gif"), QLatin1String(".svg")};
    for (const QLatin1String suffix : pictures) {
        if (path.endsWith(suffix))
            return EmbedKind::Image;
    }
    if (path.endsWith(QLatin1String(".mp4")))
        return EmbedKind::Video;
    if (path.endsWith(QLatin1String(".aac")))
        return EmbedKind::Voice;
    return EmbedKind::File;
}

namespace {

/// One file in place of the selection as the embed of its kind; `pictureSide` sizes a picture
/// too (0: its own size).
void insertFile(EditorController &editor, const QString &path, double pictureSide)
{
    editor.ownFiles().keep(path);
    const json::value source(json::string(path.toStdString()));
    const int at = editor.index();
    switch (embedKindFor(path)) {
    case EmbedKind::Image:
        editor.insertImageBlock(path);
        if (pictureSide > 0)
            sizeEmbed(editor, at, pictureSide);
        break;
    case EmbedKind::Video:
        editor.insertVideoBlock(path);
        sizeEmbed(editor, at, 200);
        break;
    case EmbedKind::Voice:
        editor.replaceText(at, editor.length(), std::shared_ptr<BlockEmbed>(std::make_shared<VoiceNoteBlockEmbed>(source)));
        sizeEmbed(editor, at, 100);
        editor.setSelection(at + 1, at + 1);
        return;
    case EmbedKind::File:
        editor.replaceText(at, editor.length(), std::shared_ptr<BlockEmbed>(std::make_shared<DocxBlockEmbed>(source)));
        break;
    }
    caretToEnd(editor);
}

} // namespace

void insertUploadedFile(EditorController &editor, const QString &path)
{
    insertFile(editor, path, 0);
}

void insertFormFile(EditorController &editor, const QString &path)
{
    insertFile(editor, path, 200);
}

void insertCanned(EditorController &editor, const Delta &response)
{
    editor.replaceWithDocument(editor.index(), editor.length(), response);
    caretToEnd(editor);
}

namespace {

/// The device text with any run of blanks where it has one: Jira keeps the words and lines
/// but not the indents and the last line break, so a text read back still counts.
QRegularExpression looseDeviceText(const QString &deviceText)
{
    QStringList words = deviceText.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    for (QString &word : words)
        word = QRegularExpression::escape(word);
    return QRegularExpression(words.join(QStringLiteral("\\s+")));
}

} // namespace

bool DeviceText::isTicked(const QString &plainText, const QString &deviceText)
{
    return !deviceText.trimmed().isEmpty() && plainText.contains(looseDeviceText(deviceText));
}

void DeviceText::tick(EditorController &editor, const QString &deviceText)
{
    const int at = editor.index();
    QString text = deviceText;
    if (!editor.plainText().trimmed().isEmpty())
        text.prepend(QStringLiteral("\n\n"));
    m_inserted = Inserted{at, text};
    editor.replaceText(at, editor.length(), text);
    caretToEnd(editor);
}

void DeviceText::untick(EditorController &editor, const QString &deviceText)
{
    if (!m_inserted) {
        // Put in before this page opened (the text came back from Jira): taken out as it stands.
        const QRegularExpressionMatch found = deviceText.trimmed().isEmpty()
            ? QRegularExpressionMatch()
            : looseDeviceText(deviceText).match(editor.plainText());
        if (found.hasMatch())
            editor.replaceText(int(found.capturedStart()), int(found.capturedLength()), QString(), int(found.capturedStart()));
        return;
    }
    const Inserted inserted = *std::exchange(m_inserted, std::nullopt);
    const QString plain = editor.plainText();
    const qsizetype at = plain.mid(inserted.offset, inserted.text.size()) == inserted.text
        ? inserted.offset
        : plain.indexOf(inserted.text);
    if (at < 0 || inserted.text.isEmpty())
        return;
    editor.replaceText(int(at), int(inserted.text.size()), QString(), int(at));
}

} // namespace composer_inserts
