#pragma once

#include <QImage>
#include <QObject>
#include <QTemporaryFile>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <memory>

/// One image being edited before it is attached: turn, mirror, crop to a
/// ratio, grey filter. The page shows `preview`, a file of the current
/// state in the app's own folder, and takes the result as JPEG.
class ImageEditSession : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened by the attachment sheet")
    Q_PROPERTY(QUrl preview READ preview NOTIFY changed)
    Q_PROPERTY(bool valid READ isValid CONSTANT)
    Q_PROPERTY(QStringList ratios READ cropRatios CONSTANT)

public:
    /// The crop ratios offered, "free" first (no crop).
    static QStringList cropRatios();

    /// `bytes`: the picture as read from its file; `folder`: where the preview goes.
    ImageEditSession(const QByteArray &bytes, const QString &folder, QObject *parent = nullptr);
    ~ImageEditSession() override;

    Q_INVOKABLE void rotate();
    Q_INVOKABLE void flip();
    /// Cuts the largest centred part of the given ratio ("4:3"); "free" keeps the picture.
    Q_INVOKABLE void cropTo(const QString &ratio);
    Q_INVOKABLE void grey();

    const QImage &image() const { return m_image; }
    bool isValid() const { return !m_image.isNull(); }
    QUrl preview() const { return m_preview; }
    /// The current state as JPEG.
    QByteArray jpeg() const;

Q_SIGNALS:
    void changed();

private:
    void edited();

    QImage m_image;
    QString m_folder;
    std::unique_ptr<QTemporaryFile> m_previewFile;
    QUrl m_preview;
};
