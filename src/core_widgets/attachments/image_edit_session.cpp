/*
 * Applies edits to one picture held in memory and keeps a JPEG preview file of its current state.
 * Each edit works on the result of the one before, stores the new picture in m_image and ends in
 * edited(), which writes a fresh preview and emits changed(). Drawing, blur, emoji and text come
 * from ImageEdits and pass through replace(), which refuses null pictures. jpeg() encodes the
 * final result from memory, not from the preview.
 */
#include "core_widgets/attachments/image_edit_session.h"

#include "core_widgets/attachments/image_edits.h"

#include <QBuffer>
#include <QDir>
#include <QTransform>

#include <algorithm>

QStringList ImageEditSession::cropRatios()
{
    return {QStringLiteral("free"), QStringLiteral("1:1"), QStringLiteral("4:3"), QStringLiteral("5:4"),
            QStringLiteral("7:5"), QStringLiteral("16:9")};
}

ImageEditSession::ImageEditSession(const QByteArray &bytes, const QString &folder, QObject *parent)
    : QObject(parent)
    , m_image(QImage::fromData(bytes))
    , m_folder(folder)
{
    // Writes the first preview. Bytes that cannot be decoded leave a null picture, and no edit can
    // make it valid later, so `valid` can be a constant property.
    edited();
}

// Destroying m_previewFile deletes the preview from disk, so its URL is of no use after the
// session ends.
ImageEditSession::~ImageEditSession() = default;

void ImageEditSession::rotate()
{
    m_image = m_image.transformed(QTransform().rotate(90));
    edited();
}

void ImageEditSession::flip()
{
    m_image = m_image.mirrored(true, false);
    edited();
}

void ImageEditSession::cropTo(const QString &ratio)
{
    const QStringList parts = ratio.split(QLatin1Char(':'));
    // "free" has no colon and yields 0, as do parts that are not numbers, so the picture stays
    // uncut.
    const int across = parts.size() == 2 ? parts[0].toInt() : 0;
    const int down = parts.size() == 2 ? parts[1].toInt() : 0;
    if (across <= 0 || down <= 0 || m_image.isNull())
        return;
    // The ratio turns with the picture: a tall picture gets a tall cut.
    const bool tall = m_image.height() > m_image.width();
    const double wanted = tall ? double(std::min(across, down)) / std::max(across, down)
                               : double(std::max(across, down)) / std::min(across, down);
    int width = m_image.width();
    // Starts from the full width and falls back to the full height if that is too tall. A 1000x600
    // picture at "4:3" wants height 750, so it becomes 800x600, cut from x 100. A 600x1000 one
    // becomes 600x800, cut from y 100.
    int height = int(width / wanted + 0.5);
    if (height > m_image.height()) {
        height = m_image.height();
        width = int(height * wanted + 0.5);
    }
    m_image = m_image.copy((m_image.width() - width) / 2, (m_image.height() - height) / 2, width, height);
    edited();
}

void ImageEditSession::grey()
{
    // Converted back to RGB32 because a greyscale picture could not hold the colours of strokes
    // and text added later.
    m_image = m_image.convertToFormat(QImage::Format_Grayscale8).convertToFormat(QImage::Format_RGB32);
    edited();
}

QVariantList ImageEditSession::brushes()
{
    QVariantList list;
    for (const ImageEdits::BrushColour &brush : ImageEdits::brushColours())
        list.append(QVariantMap{{QStringLiteral("name"), brush.name},
                                {QStringLiteral("colour"), brush.colour},
                                {QStringLiteral("contrast"), brush.contrast}});
    return list;
}

QStringList ImageEditSession::emoji()
{
    return ImageEdits::emoji();
}

namespace {
// Blur strength and emoji size, as fractions of the picture's shorter side.
constexpr qreal imageSessionBlurShare = 0.01;
constexpr qreal imageSessionEmojiSize = 0.12;
constexpr qreal imageSessionTextSize = 0.06;

// An index outside the list takes the nearest end: -1 gives the first brush. The indexes follow
// the order of brushes(), and the list must not be empty.
const ImageEdits::BrushColour &imageSessionBrush(int index)
{
    const auto &all = ImageEdits::brushColours();
    return all[std::clamp<qsizetype>(index, 0, all.size() - 1)];
}
} // namespace

void ImageEditSession::draw(const QVariantList &points, int brush, qreal width)
{
    QList<QPointF> line;
    for (const QVariant &point : points)
        line.append(point.toPointF());
    replace(ImageEdits::drawStroke(m_image, line, imageSessionBrush(brush).colour, width));
}

void ImageEditSession::blur()
{
    // A 1000x600 picture gets radius 6; one 50 pixels wide and high would get 0, which is raised
    // to 1.
    const int radius = std::max(1, int(std::min(m_image.width(), m_image.height()) * imageSessionBlurShare));
    replace(ImageEdits::blur(m_image, radius));
}

void ImageEditSession::addEmoji(const QString &emoji, qreal x, qreal y)
{
    replace(ImageEdits::placeText(m_image, emoji, {x, y}, imageSessionEmojiSize, Qt::black));
}

void ImageEditSession::addText(const QString &text, qreal x, qreal y, int brush)
{
    const ImageEdits::BrushColour &colour = imageSessionBrush(brush);
    replace(ImageEdits::placeText(m_image, text, {x, y}, imageSessionTextSize, colour.colour, colour.contrast));
}

void ImageEditSession::replace(QImage image)
{
    if (m_image.isNull() || image.isNull())
        return;
    m_image = std::move(image);
    edited();
}

QByteArray ImageEditSession::jpeg() const
{
    QByteArray bytes;
    QBuffer out(&bytes);
    out.open(QIODevice::WriteOnly);
    m_image.save(&out, "JPEG", 90);
    return bytes;
}

void ImageEditSession::edited()
{
    if (m_image.isNull())
        return;
    // A new file each time, so that the page's picture reloads; the old one goes.
    auto file = std::make_unique<QTemporaryFile>(QDir(m_folder).filePath(QStringLiteral("preview_XXXXXX.jpg")));
    // If the file cannot be opened or written, the former preview stays and changed() is not
    // emitted, though m_image already holds the edit.
    if (file->open() && m_image.save(file.get(), "JPEG", 90)) {
        file->close();
        // Replacing the pointer deletes the former preview file, which happens only once the new
        // one is fully written and closed.
        m_previewFile = std::move(file);
        m_preview = QUrl::fromLocalFile(m_previewFile->fileName());
        Q_EMIT changed();
    }
}
