#pragma once

#include <QImage>
#include <QObject>
#include <QTemporaryFile>
#include <QUrl>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <memory>

/// One image being edited before it is attached: turn, mirror, crop to a
/// ratio, grey filter, freehand drawing, blur, emoji and text. The page
/// shows `preview`, a file of the current state in the app's own folder,
/// and takes the result as JPEG. Positions are fractions of the picture.
class ImageEditSession : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened by the attachment sheet")
    Q_PROPERTY(QUrl preview READ preview NOTIFY changed)
    Q_PROPERTY(bool valid READ isValid CONSTANT)
    Q_PROPERTY(QStringList ratios READ cropRatios CONSTANT)
    /// The brushes as {name, colour, contrast} maps.
    Q_PROPERTY(QVariantList brushes READ brushes CONSTANT)
    Q_PROPERTY(QStringList emoji READ emoji CONSTANT)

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
    /// A line through `points` (QPointF fractions) in brush `brush`; `width` as a fraction of the shorter side.
    Q_INVOKABLE void draw(const QVariantList &points, int brush, qreal width);
    Q_INVOKABLE void blur();
    Q_INVOKABLE void addEmoji(const QString &emoji, qreal x, qreal y);
    /// The text in brush `brush` on that brush's contrasting colour.
    Q_INVOKABLE void addText(const QString &text, qreal x, qreal y, int brush);

    static QVariantList brushes();
    static QStringList emoji();

    const QImage &image() const { return m_image; }
    bool isValid() const { return !m_image.isNull(); }
    QUrl preview() const { return m_preview; }
    /// The current state as JPEG.
    QByteArray jpeg() const;

Q_SIGNALS:
    void changed();

private:
    /// Keeps `image` as the new state, when it is one.
    void replace(QImage image);
    void edited();

    QImage m_image;
    QString m_folder;
    std::unique_ptr<QTemporaryFile> m_previewFile;
    QUrl m_preview;
};
