/*
 * Turns calls from a QML page into edits of m_editor, and the editor's signals back into property
 * notifications. An edit goes into m_editor, whose documentChanged and selectionChanged are wired
 * up in the constructor; m_mirror draws the document into the view's text document, and
 * selectionRestored then tells the view what to select. Offsets count one per UTF-16 unit of text
 * and one per embed, and the helpers walking the operations keep to that count. Table cells are
 * the exception: they are written straight into the embed's shared map, so the redraw and the
 * signal are made by hand. Pictures and downloads wait for setTextDocument, which hands m_media
 * its services.
 */
#include "core_widgets/rich_text/editor/rich_text_controller.h"

#include "core_widgets/rich_text/block_embed.h"
#include "core_widgets/rich_text/comment_toolbar_type_common_functions.h"
#include "core_widgets/rich_text/editor/embed_media.h"
#include "core_widgets/rich_text/editor/embed_object_painter.h"
#include "core_widgets/rich_text/editor/text_document_mirror.h"
#include "core_widgets/rich_text/html_to_delta_converter.h"
#include "core_widgets/rich_text/link_url_check.h"
#include "core_widgets/rich_text/process_tables_in_delta.h"
#include "core_widgets/rich_text/table_block_embed.h"
#include "core_widgets/rich_text/table_builder.h"
#include "core_widgets/rich_text/embed_sources.h"
#include "core_widgets/rich_text/text_colors.h"
#include "core_widgets/rich_text/video_embed_frame.h"

#include "core/clock/clock.h"
#include "core/injections/engine_scope.h"
#include "core/injections/get_it.h"
#include "core_widgets/core_widget_services.h"
#include "core_widgets/image/image_loader.h"
#include "network/app_service/api_service.h"
#include "platform/url_opener.h"

#include <QClipboard>
#include <QColor>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QMediaPlayer>
#include <QQmlEngine>
#include <QStandardPaths>
#include <QQuickTextDocument>

#include <algorithm>


namespace json = boost::json;

namespace {

// Recurses through maps and lists, so a user record from QML becomes nested JSON. Types without a
// case, QStringList and unsigned numbers among them, end as null.
json::value jsonOf(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::Bool:
        return value.toBool();
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::Double:
        // QML may hand over a whole number as a double. It is stored as an integer so that 2.0
        // becomes 2, which headerLevel() recognises by is_int64(); 2.5 differs from its rounded
        // value and stays a double.
        if (value.toDouble() == double(value.toLongLong()))
            return value.toLongLong();
        return value.toDouble();
    case QMetaType::QString:
        return json::value(value.toString().toStdString());
    case QMetaType::QVariantMap: {
        json::object out;
        const QVariantMap map = value.toMap();
        for (auto it = map.begin(); it != map.end(); ++it)
            out[it.key().toStdString()] = jsonOf(it.value());
        return out;
    }
    case QMetaType::QVariantList: {
        json::array out;
        for (const QVariant &item : value.toList())
            out.push_back(jsonOf(item));
        return out;
    }
    default:
        return nullptr; // undefined and null take the attribute away
    }
}

// The way back from jsonOf for plain values only: null, arrays and objects give an invalid
// QVariant, which reads as undefined in QML.
QVariant variantOf(const json::value &value)
{
    if (value.is_bool())
        return value.as_bool();
    if (value.is_int64())
        return qlonglong(value.as_int64());
    if (value.is_double())
        return value.as_double();
    if (value.is_string())
        return QString::fromUtf8(value.as_string().c_str());
    return {};
}

/// The run of neighbouring text that carries `link`, around the operation at `offset`.
std::pair<int, int> linkRange(const Delta &document, int offset, const json::value &link)
{
    // A link can be split over several operations when its pieces differ in style. With "see "
    // plain, "si" linked, "te" linked and bold, then a line break, offset 5 gives the pieces at 4
    // to 6 and 6 to 8 joined: start 4, length 4.
    int at = 0;
    int start = -1;
    int end = -1;
    bool reached = false;
    for (const DeltaOperation &operation : document.operations()) {
        const int length = operation.isText() ? int(std::get<QString>(operation.insert).size()) : 1;
        const json::value *own = operation.attributes.if_contains("link");
        const bool linked = own && *own == link;
        if (linked && start < 0)
            start = at;
        if (linked)
            end = at + length;
        // A run that ended before the offset is forgotten, so an earlier link to the same address
        // is not taken for this one.
        if (!linked && !reached)
            start = -1;
        if (at + length > offset)
            reached = true;
        if (reached && !linked && start >= 0)
            break;
        at += length;
    }
    // Without a run the range is empty at the offset, so a replacement there only inserts.
    return start < 0 ? std::pair(offset, 0) : std::pair(start, end - start);
}

/// The text of the operation that holds `offset`.
QString leafText(const Delta &document, int offset)
{
    // The comparison is strict, so an offset on the border of two operations belongs to the one
    // that begins there. An offset past the end gives an empty text.
    int at = 0;
    for (const DeltaOperation &operation : document.operations()) {
        const int length = operation.isText() ? int(std::get<QString>(operation.insert).size()) : 1;
        if (offset < at + length)
            return operation.isText() ? std::get<QString>(operation.insert) : QString(QChar(0xFFFC));
        at += length;
    }
    return {};
}

} // namespace

// Members are initialised in the order they are declared, so m_editor must stay declared before
// m_media and m_mirror, which are built from it.
RichTextController::RichTextController(QObject *parent)
    : QObject(parent)
    , m_media(new EmbedMedia(m_editor.ownFiles(), this))
    , m_mirror(new TextDocumentMirror(m_editor, this))
    , m_pasteFolder(QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + QStringLiteral("/pasted"))
{
    m_mirror->painter().setMedia(m_media);
    connect(m_media, &EmbedMedia::changed, m_mirror, &TextDocumentMirror::redrawEmbeds);
    connect(m_media, &EmbedMedia::videoReady, this, &RichTextController::videoReady);
    connect(m_media, &EmbedMedia::videoFailed, this, &RichTextController::videoFailed);
    // The overlays are made again only when a video moved, came, went or changed its shape.
    const auto videosMayHaveChanged = [this] {
        // The new list is stored before the signal goes out, so a handler that reads videoEmbeds
        // gets the new one.
        QVariantList videos = laidOutVideos();
        if (videos != m_videoEmbeds) {
            m_videoEmbeds = std::move(videos);
            Q_EMIT videoEmbedsChanged();
        }
    };
    connect(m_media, &EmbedMedia::changed, this, videosMayHaveChanged);
    // Connected ahead of the relay below: direct connections run in the order they were made, so
    // videoEmbeds is up to date when this controller's documentChanged reaches its listeners.
    connect(&m_editor, &EditorController::documentChanged, this, videosMayHaveChanged);
    connect(&m_editor, &EditorController::documentChanged, this, [this] {
        Q_EMIT documentChanged();
        Q_EMIT styleChanged();
        // Only a change of the text opens, moves or closes a mention.
        const std::optional<MentionWord> mention = mentionWordAt(m_editor.plainText(), m_editor.baseOffset());
        // While a mention is being typed this notifies on each document change, even when the word
        // is the same. It also notifies once when the mention ends, and stays silent when there
        // was none before and is none now.
        if (mention != m_mention || mention) {
            m_mention = mention;
            Q_EMIT mentionChanged();
        }
    });
    connect(&m_editor, &EditorController::selectionChanged, this, [this] {
        Q_EMIT selectionChanged();
        Q_EMIT styleChanged();
    });
    // The editor's own offsets are sent, not the view's: select() ignores the view's cursor during
    // a render, so the editor still holds the range from before it.
    connect(m_mirror, &TextDocumentMirror::rendered, this,
            [this] { Q_EMIT selectionRestored(m_editor.baseOffset(), m_editor.extentOffset()); });
}

RichTextController::RichTextController(Clock &clock, QObject *parent)
    : RichTextController(parent)
{
    // Only a pointer is kept, so the clock must outlive this controller. With it set, clock()
    // never looks for an engine.
    m_clock = &clock;
}

RichTextController::~RichTextController() = default;

// Looked up on first use and then kept, because an object made by QML does not know its engine yet
// while its constructor runs.
Clock &RichTextController::clock()
{
    if (!m_clock)
        m_clock = &scopeOf(qmlEngine(this)).get<CoreWidgetServices>()->clock();
    return *m_clock;
}

void RichTextController::takeMediaServices(QQmlEngine *engine)
{
    // The first engine to arrive settles the services; later calls, as when another text view is
    // attached, change nothing.
    if (m_media->hasServices() || !engine)
        return;
    GetIt &scope = scopeOf(engine);
    EmbedMedia::Services services;
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    services.appFolders = {cache, QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)};
    services.videoFolder = cache + QStringLiteral("/editor_videos");
    // The loads reach only the scope's services, never this controller.
    if (scope.isRegistered<CoreWidgetServices>()) {
        // Each service is optional: one that the scope does not have leaves its entry in the
        // struct unset, and the others still work.
        CoreWidgetServices &widgets = *scope.get<CoreWidgetServices>();
        services.loadPicture = [&widgets](QString url) { return widgets.imageLoader().load(std::move(url)); };
    }
    if (scope.isRegistered<ApiService>()) {
        ApiService &api = *scope.get<ApiService>();
        // The strings come by value so that they are copied into the coroutine's frame and outlast
        // the caller's. The captured api is used only to start the request: captures live in the
        // lambda object, not in the frame.
        services.download = [&api](QString url, QString file) -> QCoro::Task<bool> {
            const auto written = co_await api.downloadRequest(std::move(url), {}, std::move(file));
            co_return !written.isError();
        };
    }
    if (scope.isRegistered<UrlOpener>())
        services.urls = scope.get<UrlOpener>().get();
    m_media->setServices(std::move(services));
}

void RichTextController::setTextDocument(QQuickTextDocument *document)
{
    // Setting the same document again must not attach the mirror a second time.
    if (m_textDocument == document)
        return;
    m_textDocument = document;
    // A host may have made this controller in C++: the text view's engine serves then.
    QQmlEngine *engine = qmlEngine(this);
    if (!engine && document)
        engine = qmlEngine(document->parent());
    // The services go in before the mirror is attached, so embeds drawn from then on can already
    // ask for their pictures.
    takeMediaServices(engine);
    m_mirror->attach(document ? document->textDocument() : nullptr);
    Q_EMIT textDocumentChanged();
}

bool RichTextController::dark() const
{
    return m_mirror->dark();
}

void RichTextController::setDark(bool dark)
{
    if (m_mirror->dark() == dark)
        return;
    // The flag lives in the mirror alone; this class keeps no copy that could drift from it.
    m_mirror->setDark(dark);
    Q_EMIT darkChanged();
}

void RichTextController::setIsCloud(bool isCloud)
{
    if (m_isCloud == isCloud)
        return;
    m_isCloud = isCloud;
    Q_EMIT isCloudChanged();
    // The text is the same, but wikiMarkup depends on the flag and has documentChanged as its
    // notify signal, so bindings would otherwise keep the old markup.
    Q_EMIT documentChanged();
}

QString RichTextController::wikiMarkup() const
{
    return CommentToolbarTypeCommonFunctions(m_isCloud).convertJsonToMarkdown(m_editor.document().toJson());
}

QString RichTextController::markdown() const
{
    return processTablesInDelta(m_editor.document().toJson());
}

QVariantMap RichTextController::selectionStyle() const
{
    QVariantMap out;
    for (const auto &entry : m_editor.selectionStyle())
        out.insert(QString::fromUtf8(entry.key().data(), qsizetype(entry.key().size())), variantOf(entry.value()));
    return out;
}

int RichTextController::headerLevel() const
{
    const json::object style = m_editor.selectionStyle();
    const json::value *header = style.if_contains("header");
    // Only an integer counts as a level, which is how jsonOf and setHeader() store it; a missing
    // or different value reads as normal text.
    return header && header->is_int64() ? int(header->as_int64()) : 0;
}

QColor RichTextController::selectionColor() const
{
    const json::object style = m_editor.selectionStyle();
    const json::value *color = style.if_contains("color");
    if (!color || !color->is_string() || color->as_string() == "#ffffff")
        return Qt::transparent;
    const std::optional<quint32> argb = stringToColor(QString::fromUtf8(color->as_string().c_str()));
    // fromRgba keeps the alpha byte, where QColor's plain constructor from a number would make the
    // colour opaque. A colour text that cannot be read shows as transparent.
    return argb ? QColor::fromRgba(*argb) : QColor(Qt::transparent);
}

// The base may lie after the extent: a selection dragged backwards is passed on with its
// direction. Moves made by the view during a render are dropped, or they would overwrite the range
// that selectionRestored is about to bring back.
void RichTextController::select(int base, int extent)
{
    // The view's cursor wanders while its text is drawn anew.
    if (m_mirror->isRendering())
        return;
    m_editor.setSelection(base, extent);
}

void RichTextController::toggle(const QString &key, const QVariant &value)
{
    m_editor.toggleAttribute(key.toStdString(), jsonOf(value));
}

QString RichTextController::keyShortcut(int key, int modifiers)
{
    // The Control key on every platform, never Command (Qt names Control "Meta" on Apple systems).
#if defined(Q_OS_MACOS) || defined(Q_OS_IOS)
    constexpr int control = Qt::MetaModifier;
#else
    constexpr int control = Qt::ControlModifier;
#endif
    // Alt is ruled out because AltGr arrives as Control with Alt on Windows, and typing a
    // character with it must not trigger a shortcut. Shift is not looked at, so Control+Shift+B
    // also toggles bold.
    if (!(modifiers & control) || (modifiers & Qt::AltModifier))
        return {};
    static const std::pair<int, const char *> styles[] = {
        {Qt::Key_B, "bold"}, {Qt::Key_I, "italic"}, {Qt::Key_U, "underline"}};
    for (const auto &[styleKey, attribute] : styles) {
        if (key == styleKey) {
            m_editor.toggleAttribute(attribute, true);
            return QString::fromLatin1(attribute);
        }
    }
    if (key == Qt::Key_K)
        return QStringLiteral("link");
    // Key_Return is the main key and Key_Enter the one on the number pad.
    if (key == Qt::Key_Return || key == Qt::Key_Enter)
        return QStringLiteral("send");
    return {};
}

void RichTextController::format(const QString &key, const QVariant &value)
{
    m_editor.formatSelection(key.toStdString(), jsonOf(value));
}

void RichTextController::setHeader(int level)
{
    // The null value takes the attribute away. Levels outside 1 to 6 end there too, so 7 gives
    // normal text just as 0 does.
    m_editor.formatSelection("header", level >= 1 && level <= 6 ? json::value(level) : json::value());
}

void RichTextController::setPaletteColor(int index)
{
    if (index >= 0 && index < paletteSize())
        format(QStringLiteral("color"), paletteColor(index));
}

QString RichTextController::paletteColor(int index) const
{
    return index >= 0 && index < paletteSize() ? colorToHex(textColorPalette()[size_t(index)]) : QString();
}

int RichTextController::paletteSize() const
{
    return int(textColorPalette().size());
}

QString RichTextController::linkAtSelection() const
{
    const json::object style = m_editor.selectionStyle();
    const json::value *link = style.if_contains("link");
    return link ? variantOf(*link).toString() : QString();
}

// For a link made of several styled pieces this is only the piece at the start of the selection,
// while applyLink() replaces the whole link.
QString RichTextController::linkDialogText() const
{
    // Inside a link, the text of the piece at the caret; otherwise the selected text.
    if (onLink())
        return leafText(m_editor.document(), m_editor.selectionStart());
    return m_editor.plainText().mid(m_editor.selectionStart(), m_editor.length());
}

QString RichTextController::linkToApply(const QString &text, const QString &link) const
{
    // The leading :: reaches the free function; the plain name would find this method.
    return ::linkToApply(text, link).value_or(QString());
}

// With "site" linked at 4 to 8 and the caret at 6, the text " docs page " is trimmed to 9
// characters. It replaces the range at 4 of length 4, the caret goes to 13, and the link is set
// over 4 to 13.
void RichTextController::applyLink(const QString &text, const QString &link)
{
    const QString shown = text.trimmed();
    const QString target = link.trimmed();
    if (shown.isEmpty() || target.isEmpty())
        return;
    int start = m_editor.selectionStart();
    int length = m_editor.length();
    const json::object style = m_editor.selectionStyle();
    // Inside a link the selection is widened to the whole run, so no remainder of the old link
    // stays beside the new text.
    if (const json::value *current = style.if_contains("link"))
        std::tie(start, length) = linkRange(m_editor.document(), start, *current);
    m_editor.replaceText(start, length, shown, start + int(shown.size()));
    // The link is set after the replacement, as the range is measured in the new text.
    m_editor.formatText(start, int(shown.size()), "link", json::value(target.toStdString()));
}

void RichTextController::insertTable(int rows, int columns, bool hasHeaderRow, bool hasHeaderColumn)
{
    // The map is shared with the embed rather than copied into it, which lets updateTableCell()
    // write to it in place later.
    auto table = std::make_shared<json::object>(buildInsertTable(rows, columns, hasHeaderRow, hasHeaderColumn));
    const int at = m_editor.index();
    // The caret goes one further because the embed takes up a single position, whatever its rows
    // and columns.
    m_editor.replaceText(at, m_editor.length(), std::make_shared<TableBlockEmbed>(std::move(table), clock().nowMs()),
                         at + 1);
}

void RichTextController::setPasteFolder(const QString &folder)
{
    if (m_pasteFolder == folder)
        return;
    m_pasteFolder = folder;
    Q_EMIT pasteFolderChanged();
}

bool RichTextController::pasteClipboardImage()
{
    const QImage image = QGuiApplication::clipboard()->image();
    // mkpath also succeeds when the folder exists already, so false here means no picture or a
    // folder that cannot be made.
    if (image.isNull() || !QDir().mkpath(m_pasteFolder))
        return false;
    // Named by the local time; a file that is there already is never written over.
    const QString stem = QDateTime::currentDateTime().toString(Qt::ISODateWithMs).replace(QLatin1Char(':'), QLatin1Char('-'));
    // Tries the plain stem, then "_1" up to "_99". An open that fails for another reason, such as
    // a folder without write permission, runs through the same tries and ends in false.
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QString name = attempt == 0 ? stem : stem + QLatin1Char('_') + QString::number(attempt);
        QFile file(QDir(m_pasteFolder).filePath(name + QStringLiteral(".png")));
        // NewOnly makes the check for an existing file and its creation one step, so two pastes in
        // the same millisecond get different names.
        if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            continue;
        // The flush is part of the test because buffered data may fail to reach the disk only
        // then, as on a full one. A half-written file is removed and no embed is inserted.
        const bool written = image.save(&file, "PNG") && file.flush();
        file.close();
        if (!written) {
            file.remove();
            return false;
        }
        const QString path = QFileInfo(file).absoluteFilePath();
        // Recorded before the insertion, so whatever the insertion sets off already finds the path
        // among the editor's own files.
        m_editor.ownFiles().keep(path);
        m_editor.insertImageBlock(path);
        return true;
    }
    return false;
}

void RichTextController::startMention()
{
    m_editor.replaceText(m_editor.index(), m_editor.length(), QStringLiteral("@"));
    placeCaretAtEnd();
    // The word is typed on in the text, whatever the button's press did with the keyboard.
    focusEditor();
}

void RichTextController::chooseMention(const QVariantMap &user)
{
    // Worked out anew rather than taken from m_mention, which is refreshed on document changes
    // only and may be stale once the caret has moved.
    const std::optional<MentionWord> mention = mentionWordAt(m_editor.plainText(), m_editor.baseOffset());
    if (!mention)
        return;
    json::value record = jsonOf(user);
    const int start = int(mention->start);
    // In "hi @an" with the caret at 6 the mention starts at 3: three characters give way to one
    // embed, and the caret lands at 4 right behind it.
    m_editor.replaceText(start, m_editor.baseOffset() - start,
                         std::make_shared<AssigneeBlockEmbed>(json::value(std::move(record))), start + 1);
    // The panel's tap may have taken the keyboard (a page in a popup gives it to the popup).
    focusEditor();
}

namespace {

/// The operation that holds `position`, if any.
const DeltaOperation *operationAt(const Delta &document, int position)
{
    // The pointer returned leads into the document itself, so it holds only until the next edit.
    int at = 0;
    for (const DeltaOperation &operation : document.operations()) {
        const int length = operation.isText() ? int(std::get<QString>(operation.insert).size()) : 1;
        if (position < at + length)
            return &operation;
        at += length;
    }
    return nullptr;
}

/// The table embed object at `position`, if one stands there.
std::shared_ptr<TableBlockEmbed> tableAt(const Delta &document, int position)
{
    const DeltaOperation *operation = operationAt(document, position);
    // An insert can hold text, a plain {kind: data} map or a shared BlockEmbed object. Tables are
    // looked for among the objects here, voice notes and videos among the maps in embedMapAt().
    const auto *embed = operation ? std::get_if<std::shared_ptr<BlockEmbed>>(&operation->insert) : nullptr;
    return embed ? std::dynamic_pointer_cast<TableBlockEmbed>(*embed) : nullptr;
}

/// The {kind: data} map of the embed at `position`, if one stands there.
const json::object *embedMapAt(const Delta &document, int position)
{
    const DeltaOperation *operation = operationAt(document, position);
    return operation ? std::get_if<json::object>(&operation->insert) : nullptr;
}

} // namespace

// Only the first entry's data is read, and it must be a string. For other embeds and for plain
// text the result is false, which leaves the tap to the caller.
bool RichTextController::tapEmbedAt(int position)
{
    const json::object *embed = embedMapAt(m_editor.document(), position);
    if (!embed || embed->empty() || !embed->begin()->value().is_string())
        return false;
    // Copied out before the media is called, so nothing used afterwards points into the document.
    const QString data = QString::fromUtf8(embed->begin()->value().as_string().c_str());
    if (embed->contains("voice")) {
        m_media->tapVoice(data);
        return true;
    }
    if (embed->contains("video")) {
        m_media->tapVideo(data);
        return true;
    }
    return false;
}

QVariantList RichTextController::laidOutVideos() const
{
    QVariantList videos;
    int position = 0;
    for (const DeltaOperation &operation : m_editor.document().operations()) {
        if (const auto *text = std::get_if<QString>(&operation.insert)) {
            position += int(text->size());
            continue;
        }
        const auto *embed = std::get_if<json::object>(&operation.insert);
        const json::value *video = embed ? embed->if_contains("video") : nullptr;
        const QString source = video && video->is_string() ? QString::fromUtf8(video->as_string().c_str()) : QString();
        // Only the entry is skipped for a YouTube link; the position below still moves on, or the
        // videos after it would be placed one character too early.
        if (video && !isYouTubeUrl(source)) {
            // The frame comes from the painter that draws the embed, so the overlay and the drawn
            // place are worked out by the same rules.
            const VideoEmbedFrame frame = m_mirror->painter().videoFrameOf(source, operation.attributes);
            videos.append(QVariantMap{{QStringLiteral("position"), position},
                                      {QStringLiteral("source"), source},
                                      {QStringLiteral("margin"), frame.margin},
                                      {QStringLiteral("pictureWidth"), frame.picture.width()},
                                      {QStringLiteral("pictureHeight"), frame.picture.height()},
                                      {QStringLiteral("width"), frame.box.width() - 2 * frame.margin}});
        }
        ++position;
    }
    return videos;
}

QObject *RichTextController::videoPlayer(const QString &source) const
{
    return m_media->videoPlayer(source);
}

void RichTextController::setVideoSize(const QString &source, qreal width, qreal height)
{
    m_media->setVideoSize(source, QSizeF(width, height));
}

QVariantMap RichTextController::tableCellAt(int position, qreal dx, qreal dy) const
{
    const std::shared_ptr<TableBlockEmbed> table = tableAt(m_editor.document(), position);
    // Negative points are turned away first because the conversion to int cuts towards zero: -10
    // over a height of 28 would otherwise land in row 0.
    if (!table || dx < 0 || dy < 0)
        return {};
    // Rows all have the same height: a point at 60 is 60 / 28 = 2.14, which is row 2, the third
    // one.
    const int row = int(dy / EmbedObjectPainter::tableCellHeight);
    const json::object &map = *table->table();
    // Columns may differ in width, so the table's own widths are added up instead of dividing.
    const int column = tableColumnAt(tableColumnWidths(map, EmbedObjectPainter::tableCellWidth), dx);
    const json::value *rows = map.if_contains("rows");
    const json::value *columns = map.if_contains("columns");
    // The point may lie beyond the last row or column, and a table's map may lack either list; the
    // presence and type checks must come before the sizes are read.
    if (!rows || !columns || !rows->is_array() || !columns->is_array() || row >= int(rows->as_array().size())
        || column < 0 || column >= int(columns->as_array().size()))
        return {};
    return {{QStringLiteral("row"), row},
            {QStringLiteral("column"), column},
            {QStringLiteral("text"), tableCellView(map, row, column).text}};
}

void RichTextController::updateTableCell(int position, int row, int column, const QString &text)
{
    const std::shared_ptr<TableBlockEmbed> table = tableAt(m_editor.document(), position);
    if (!table)
        return;
    // This changes the map inside the embed without going through m_editor, so the editor sends no
    // documentChanged. Hence the render by hand, and tableEdited for those who keep a copy of the
    // document.
    updateCellValue(*table->table(), row, column, text);
    m_mirror->render();
    Q_EMIT tableEdited();
}

void RichTextController::loadHtml(const QString &html, const QString &siteBaseUrl)
{
    // The markup is read by the isCloud value of this moment, so isCloud has to be set first;
    // changing it later does not read the HTML again.
    m_editor.setDocument(HtmlToDeltaConverter::htmlToDelta(html, HtmlSite{m_isCloud, siteBaseUrl}, clock()));
}

void RichTextController::setPlainText(const QString &text)
{
    Delta document;
    document.push(text);
    m_editor.setDocument(document);
}

void RichTextController::placeCaret(int offset)
{
    // The last place is before the closing line break: for "hi" and its break the length is 3, so
    // an offset of 9 becomes 2. The inner max keeps the upper bound at 0 for a length of 0, since
    // std::clamp must not get bounds in reverse order.
    const int at = std::clamp(offset, 0, std::max(0, m_editor.documentLength() - 1));
    m_editor.setSelection(at, at);
    // Sent directly, as no render need follow a mere caret move, and sent even when the editor's
    // selection was there already, because the view's cursor may stand elsewhere.
    Q_EMIT selectionRestored(at, at);
}
