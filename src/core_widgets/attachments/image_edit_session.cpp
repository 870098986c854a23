#include "core_widgets/attachments/image_edit_session.h"

#include <QBuffer>
#include <QDir>
#include <QTransform>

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
    edited();
}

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
    const int across = parts.size() == 2 ? parts[0].toInt() : 0;
    const int down = parts.size() == 2 ? parts[1].toInt() : 0;
    if (across <= 0 || down <= 0 || m_image.isNull())
        return;
    // The ratio turns with the picture: a tall picture gets a tall cut.
    const bool tall = m_image.height() > m_image.width();
    const double wanted = tall ? double(std::min(across, down)) / std::max(across, down)
                               : double(std::max(across, down)) / std::min(across, down);
    int width = m_image.width();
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
    m_image = m_image.convertToFormat(QImage::Format_Grayscale8).convertToFormat(QImage::Format_RGB32);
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
    if (file->open() && m_image.save(file.get(), "JPEG", 90)) {
        file->close();
        m_previewFile = std::move(file);
        m_preview = QUrl::fromLocalFile(m_previewFile->fileName());
        Q_EMIT changed();
    }
}
