/*
 * Works out what an attachment tile draws and what a tap does from plain inputs: the file, its
 * kind, the upload status and the layout flag. The setters go through assign(), which emits the
 * one shared changed() signal, so bindings read the derived answers again after a change. Those
 * answers are computed on demand; the exception is the file's length, which readLength() caches.
 * In QML, componentComplete() fetches the dialog and file-opening services, and without them taps
 * do nothing.
 */
#include "core_widgets/attachments/attachment_tile.h"

#include "core/injections/engine_scope.h"
#include "core/injections/get_it.h"
#include "core/navigation/dialogs.h"
#include "platform/file_opener.h"

#include <QCoroTask>
#include <QFileInfo>
#include <QLocale>
#include <QQmlEngine>

#include <array>

namespace {

const QString kSizeLimitText = QStringLiteral("The field file exceeds its maximum permitted size of");

bool isText(const QVariant &value)
{
    return value.typeId() == QMetaType::QString;
}

/// Word 10 of the size-limit text holds the limit in bytes; it is shown in
/// megabytes and word 11 becomes "mega bytes". Texts of another shape stay as
/// they are.
QString inMegabytes(const QString &text)
{
    // Split at single spaces, kSizeLimitText fills words 0 to 8, so a text starting with it has
    // the number at index 9. "... size of 10485760 bytes." becomes "... size of 10.48576 mega
    // bytes"; index 10 is replaced whole, with any punctuation attached to it.
    QStringList words = text.split(QLatin1Char(' '));
    if (words.size() < 11)
        return text;
    bool isNumber = false;
    const double bytes = words[9].toDouble(&isNumber);
    if (!isNumber)
        return text;
    QString megabytes = QString::number(bytes / 1000000.0, 'g', QLocale::FloatingPointShortest);
    // The 'g' format prints whole numbers bare, so 10000000 bytes gives "10" and then "10.0". A
    // text with an exponent is left alone, because ".0" after it would not be a number.
    if (!megabytes.contains(QLatin1Char('.')) && !megabytes.contains(QLatin1Char('e')))
        megabytes += QStringLiteral(".0");
    words[9] = megabytes;
    words[10] = QStringLiteral("mega bytes");
    return words.join(QLatin1Char(' '));
}

// The message is taken by value so that it lives in the coroutine's frame while the dialog is
// open; the caller passes a temporary. QCoro tasks start at once, so explainFailure() can drop the
// returned task.
QCoro::Task<> showAlert(Dialogs &dialogs, QString message)
{
    const QString title = QStringLiteral("Alert");
    const DialogButtons buttons{QString(), QStringLiteral("ok")};
    co_await dialogs.alertDialog(title, message, buttons);
}

} // namespace

AttachmentTile::AttachmentTile(QObject *parent)
    : QObject(parent)
{
}

AttachmentTile::AttachmentTile(Dialogs &dialogs, FileOpener &opener, QObject *parent)
    : QObject(parent)
    , m_dialogs(&dialogs)
    , m_opener(&opener)
{
}

void AttachmentTile::componentComplete()
{
    // There is no engine when the object was not made by QML; the services given to the
    // constructor then stay. The tile does not own them, so they must outlive it.
    if (QQmlEngine *engine = qmlEngine(this)) {
        // A scope without them (a view preview) gives a tile that only shows.
        GetIt &scope = scopeOf(engine);
        if (scope.isRegistered<Dialogs>())
            m_dialogs = scope.get<Dialogs>().get();
        if (scope.isRegistered<FileOpener>())
            m_opener = scope.get<FileOpener>().get();
    }
    readLength();
}

QString AttachmentTile::formatAttachmentSize(qint64 bytes)
{
    if (bytes < 1024)
        return QString::number(bytes) + QStringLiteral(" B");
    static const std::array<const char *, 4> units = {" KB", " MB", " GB", " TB"};
    // 1536 bytes give 1.5 and "1.50 KB"; 1048576 give 1024.0, are divided once more and show "1.00
    // MB". The bound on the unit keeps larger values in TB, such as "2048.00 TB".
    double value = double(bytes) / 1024.0;
    std::size_t unit = 0;
    while (unit + 1 < units.size() && value >= 1024.0) {
        value /= 1024.0;
        ++unit;
    }
    return QString::number(value, 'f', 2) + QLatin1String(units[unit]);
}

// Extensions are compared whole and case-sensitively. The type counts for audio alone and is
// tested first, so an "audio" type wins over a "pdf" extension. Images and videos come out empty
// here; preview() handles them before it asks for an icon.
QString AttachmentTile::iconFor(const QString &type, const QString &extension)
{
    const auto is = [&extension](std::initializer_list<const char *> words) {
        for (const char *word : words) {
            if (extension == QLatin1String(word))
                return true;
        }
        return false;
    };
    if (is({"mp3", "m4a", "audio"}) || type == QLatin1String("audio"))
        return QStringLiteral("assets/Icons/voicerecord.png");
    if (is({"pdf"}))
        return QStringLiteral("assets/Icons/pdf.png");
    if (is({"docs", "docx", "doc"}))
        return QStringLiteral("assets/Icons/word.png");
    if (is({"pptx", "ppt"}))
        return QStringLiteral("assets/Icons/powerpoint.png");
    if (is({"xlsx", "xls"}))
        return QStringLiteral("assets/Icons/excel.png");
    return {};
}

// A text status is the server's own wording and is shown, shortened where a known phrase is found.
// Any other status, such as a number or an unset value, gets the layout's general message.
QString AttachmentTile::failureMessage(const QVariant &uploadStatus, bool fieldLayout)
{
    if (isText(uploadStatus)) {
        const QString text = uploadStatus.toString();
        if (text.contains(kSizeLimitText))
            return inMegabytes(text);
        if (fieldLayout && text.contains(QLatin1String("Request Entity Too Large")))
            return QStringLiteral("Request Entity Too Large");
        return text;
    }
    return fieldLayout ? QStringLiteral("Attachment failed to upload") : QStringLiteral("Internet error");
}

void AttachmentTile::openFile()
{
    // Failures of the desktop's handler are not shown.
    if (m_opener && !m_file.isEmpty())
        m_opener->open(m_file);
}

void AttachmentTile::explainFailure()
{
    if (m_dialogs)
        showAlert(*m_dialogs, failureMessage(m_uploadStatus, m_fieldLayout));
}

QString AttachmentTile::sizeText() const
{
    // A given size wins, zero included; the length read from disk stands in when the size is
    // negative.
    return formatAttachmentSize(m_fileSize >= 0 ? m_fileSize : m_fileLength);
}

QString AttachmentTile::iconSource() const
{
    QString path = iconAssetPath();
    if (path.isEmpty())
        return {};
    // The paths from iconFor() all end in ".png", so dropping four characters leaves the bare
    // name: "assets/Icons/pdf.png" becomes ".../assets/Icons/pdf.svg".
    path.chop(4);
    return QStringLiteral("qrc:/Trelliq/CoreWidgets/") + path + QStringLiteral(".svg");
}

AttachmentTile::Preview AttachmentTile::preview() const
{
    // The field layout accepts any type containing "image", the sheet layout just the exact word.
    // In the sheet, type "image" with extension "mp4" is no photo, has no play mark and no icon,
    // and so ends as DocumentIcon.
    const bool photo = m_fieldLayout ? m_type.contains(QLatin1String("image"))
                                     : m_type == QLatin1String("image") && m_extension != QLatin1String("mp4");
    if (photo)
        return Preview::Photo;
    if (showsPlay() || (m_fieldLayout && m_type.contains(QLatin1String("video"))))
        return Preview::VideoFrame;
    return iconAssetPath().isEmpty() ? Preview::DocumentIcon : Preview::Asset;
}

bool AttachmentTile::whiteCaption() const
{
    return m_type == QLatin1String("image") || m_type == QLatin1String("video");
}

bool AttachmentTile::showsEdit() const
{
    if (m_uploading)
        return false;
    if (m_fieldLayout)
        return m_canEdit && m_type.contains(QLatin1String("image"));
    // Without an editor from the owner there is nothing to offer.
    return m_canEdit && m_type == QLatin1String("image") && !uploadSucceeded();
}

bool AttachmentTile::showsDelete() const
{
    if (m_uploading)
        return false;
    // The field layout leaves this to the owner's canDelete; the sheet layout offers it until the
    // upload has succeeded.
    return m_fieldLayout ? m_canDelete : !uploadSucceeded();
}

bool AttachmentTile::showsPlay() const
{
    return m_fieldLayout ? m_type.contains(QLatin1String("video")) : m_type == QLatin1String("video");
}

bool AttachmentTile::uploadSucceeded() const
{
    // Text is ruled out first because QVariant would convert the text "200" to a number. An unset
    // status is no success either, which is why showsFailure() also asks for m_uploaded.
    return !isText(m_uploadStatus) && m_uploadStatus.canConvert<int>() && m_uploadStatus.toInt() == 200;
}

void AttachmentTile::readLength()
{
    if (m_fileSize >= 0 || m_file.isEmpty())
        return;
    // QFileInfo reports 0 for a file that does not exist, so the length is never negative.
    const qint64 length = QFileInfo(m_file).size();
    if (length != m_fileLength) {
        m_fileLength = length;
        Q_EMIT changed();
    }
}

// The comparison keeps a binding that writes the same value again from waking all the others,
// since they share one signal. The member is written before the signal, so readers see the new
// value.
template<typename T>
void AttachmentTile::assign(T &member, const T &value)
{
    if (member == value)
        return;
    member = value;
    Q_EMIT changed();
}

void AttachmentTile::setFile(const QString &file)
{
    // Can emit twice: once for the path, and again if the new file's length differs from the
    // cached one.
    assign(m_file, file);
    readLength();
}
void AttachmentTile::setType(const QString &type) { assign(m_type, type); }
void AttachmentTile::setExtension(const QString &extension) { assign(m_extension, extension); }
void AttachmentTile::setUploadStatus(const QVariant &status) { assign(m_uploadStatus, status); }
void AttachmentTile::setFileSize(double size)
{
    // All negative sizes become -1, so "unknown" has a single stored value and going from -1 to -5
    // emits nothing. Turning unknown makes readLength() measure the file.
    assign(m_fileSize, size < 0 ? qint64(-1) : qint64(size));
    readLength();
}
void AttachmentTile::setUploading(bool uploading) { assign(m_uploading, uploading); }
void AttachmentTile::setUploaded(bool uploaded) { assign(m_uploaded, uploaded); }
void AttachmentTile::setIsNotBottomSheet(bool fieldLayout) { assign(m_fieldLayout, fieldLayout); }
void AttachmentTile::setCanDelete(bool can) { assign(m_canDelete, can); }
void AttachmentTile::setCanEdit(bool can) { assign(m_canEdit, can); }
