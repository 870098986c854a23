#pragma once

#include <QObject>
#include <QPointer>
#include <QTextObjectInterface>

#include <boost/json/object.hpp>

struct VideoEmbedFrame;

class EmbedMedia;

/// Draws the embeds of an editor document inside its text: each stands in the
/// text as one U+FFFC character whose format names its kind and holds its data.
class EmbedObjectPainter : public QObject, public QTextObjectInterface
{
    Q_OBJECT
    Q_INTERFACES(QTextObjectInterface)

public:
    /// The text object type of every embed.
    static constexpr int objectType = QTextFormat::UserObject + 1;
    /// Format properties: the embed's kind and its data as JSON text.
    static constexpr int kindProperty = QTextFormat::UserProperty + 1;
    static constexpr int dataProperty = QTextFormat::UserProperty + 2;
    /// The embed's attributes as JSON text (a video's size and margin).
    static constexpr int attributesProperty = QTextFormat::UserProperty + 3;

    /// The size of a table's cells as drawn.
    static constexpr qreal tableCellHeight = 28;
    static constexpr qreal tableCellWidth = 80;

    /// The width pictures and videos are drawn at.
    static constexpr qreal mediaWidth = 200;

    using QObject::QObject;

    /// Where pictures and the voice notes' play state come from; placeholders without it.
    void setMedia(EmbedMedia *media) { m_media = media; }

    QSizeF intrinsicSize(QTextDocument *document, int position, const QTextFormat &format) override;
    void drawObject(QPainter *painter, const QRectF &rect, QTextDocument *document, int position,
                    const QTextFormat &format) override;

    /// Where a video embed with these attributes draws: its player's overlay takes the same place.
    VideoEmbedFrame videoFrameOf(const QString &source, const boost::json::object &attributes) const;

private:
    VideoEmbedFrame videoFrame(const QTextFormat &format) const;

    QPointer<EmbedMedia> m_media;
};
