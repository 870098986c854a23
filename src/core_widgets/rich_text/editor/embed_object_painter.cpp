/*
 * Reserves space for embeds in a text document and paints them there. The kind, data and
 * attributes are read afresh from the text format on each call, the last two as JSON.
 * intrinsicSize() and drawObject() work as a pair: they sort the embed by the same tests, so a
 * change to the size or the tests in one needs the same change in the other. Pictures, video sizes
 * and the play state come from the media object; without one, placeholders are drawn.
 */
#include "core_widgets/rich_text/editor/embed_object_painter.h"

#include "core_widgets/rich_text/editor/embed_media.h"
#include "core_widgets/rich_text/embed_sources.h"
#include "core_widgets/rich_text/table_builder.h"
#include "core_widgets/rich_text/video_embed_frame.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QScreen>
#include <QPainter>
#include <QPainterPath>
#include <QTextDocument>

#include <boost/json/parse.hpp>

#include <numeric>

namespace json = boost::json;

namespace {

// A missing property or malformed JSON gives a null value. Since null is neither a string nor an
// object, callers then fall back to empty text or placeholder drawing.
json::value embedJson(const QTextFormat &format, int property)
{
    boost::system::error_code error;
    json::value data = json::parse(format.stringProperty(property).toStdString(), error);
    return error ? json::value() : data;
}

json::value embedData(const QTextFormat &format)
{
    return embedJson(format, EmbedObjectPainter::dataProperty);
}

// An assignee object gives "@" and its display name. Otherwise the label is what follows the last
// slash: "notes/plan.docx" gives "plan.docx". With no slash, lastIndexOf() returns -1, the cut
// starts at 0 and the whole source is kept.
QString embedLabel(const QString &kind, const json::value &data)
{
    const auto text = [](const json::value *value) {
        return value && value->is_string() ? QString::fromUtf8(value->as_string().c_str()) : QString();
    };
    if (kind == QLatin1String("assignee") && data.is_object())
        return QLatin1Char('@') + text(data.as_object().if_contains("displayName"));
    const QString source = data.is_string() ? QString::fromUtf8(data.as_string().c_str()) : QString();
    return source.mid(source.lastIndexOf(QLatin1Char('/')) + 1);
}

/// Rows and columns of a table map.
std::pair<int, int> tableShape(const json::object &table)
{
    // A missing or non-array entry counts as zero, so the result can be used directly as loop
    // limits.
    const json::value *rows = table.if_contains("rows");
    const json::value *columns = table.if_contains("columns");
    return {rows && rows->is_array() ? int(rows->as_array().size()) : 0,
            columns && columns->is_array() ? int(columns->as_array().size()) : 0};
}

constexpr qreal tableCellHeight = EmbedObjectPainter::tableCellHeight;
constexpr qreal tableCellWidth = EmbedObjectPainter::tableCellWidth;
const QString invalidTableText = QStringLiteral("Invalid table data");

QString sourceOf(const json::value &data)
{
    return data.is_string() ? QString::fromUtf8(data.as_string().c_str()) : QString();
}

/// A play triangle, or two pause bars, in the square `box`.
void drawPlayControl(QPainter &painter, const QRectF &box, bool playing, const QColor &colour)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    if (playing) {
        // The bars lie half a bar in from each side. In a box 16 wide a bar is about 4.6, so they
        // span about 2.3 to 6.9 and 9.1 to 13.7.
        const qreal bar = box.width() / 3.5;
        painter.drawRect(QRectF(box.left() + bar * 0.5, box.top(), bar, box.height()));
        painter.drawRect(QRectF(box.right() - bar * 1.5, box.top(), bar, box.height()));
        return;
    }
    QPainterPath triangle;
    triangle.moveTo(box.topLeft());
    triangle.lineTo(box.right(), box.center().y());
    triangle.lineTo(box.bottomLeft());
    triangle.closeSubpath();
    painter.drawPath(triangle);
}

} // namespace

// The first matching kind wins. Data that cannot be drawn as a table must be caught before the
// table branch, which takes the data as an object without asking.
QSizeF EmbedObjectPainter::intrinsicSize(QTextDocument *document, int, const QTextFormat &format)
{
    const QString kind = format.stringProperty(kindProperty);
    const json::value data = embedData(format);
    if (kind == QLatin1String("assignee")) {
        const QFontMetricsF metrics(document->defaultFont());
        // The extra 8 and 4 leave room around the centred text for the rounded background.
        return {metrics.horizontalAdvance(embedLabel(kind, data)) + 8, metrics.height() + 4};
    }
    if (kind == QLatin1String("table") && !isDrawableTable(data)) {
        const QFontMetricsF metrics(document->defaultFont());
        return {metrics.horizontalAdvance(invalidTableText) + 18, metrics.height() + 18};
    }
    if (kind == QLatin1String("table")) {
        const auto [rows, columns] = tableShape(data.as_object());
        const std::vector<double> widths = tableColumnWidths(data.as_object(), tableCellWidth);
        const qreal width = widths.empty() ? tableCellWidth : std::accumulate(widths.begin(), widths.end(), 0.0);
        // The extra 1 makes room for the right and bottom border lines of the last cells. A table
        // without rows still takes the height of one, so the embed does not vanish.
        return {width + 1, qreal(std::max(1, rows)) * tableCellHeight + 1};
    }
    if (kind == QLatin1String("docx"))
        return {150, 150};
    if (kind == QLatin1String("voice"))
        return {240, 40};
    if (kind == QLatin1String("image") && m_media) {
        // 200 wide, as high as the picture's shape wants.
        if (const QImage *picture = m_media->picture(sourceOf(data)); picture && picture->width() > 0)
            return {mediaWidth, mediaWidth * picture->height() / picture->width()};
    }
    // YouTube links are left out because they are drawn as a labelled box and not as an inline
    // frame.
    if (kind == QLatin1String("video") && !isYouTubeUrl(sourceOf(data)))
        return videoFrame(format).box;
    return {mediaWidth, 120}; // a YouTube link, or a picture not (yet) in
}

VideoEmbedFrame EmbedObjectPainter::videoFrame(const QTextFormat &format) const
{
    // Attributes that are missing or not an object count as an empty set.
    const json::value attributes = embedJson(format, attributesProperty);
    return videoFrameOf(sourceOf(embedData(format)),
                        attributes.is_object() ? attributes.as_object() : json::object());
}

VideoEmbedFrame EmbedObjectPainter::videoFrameOf(const QString &source, const json::object &attributes) const
{
    CssMetrics metrics;
    // Without a primary screen the metrics keep their default values.
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        metrics.screenWidth = screen->size().width();
        metrics.screenHeight = screen->size().height();
    }
    // The video's own size is unknown until it has been given to the media object, so the frame
    // can change shape after the first layout.
    return videoEmbedFrame(getElementAttributes(attributes, metrics),
                           m_media ? m_media->videoSize(source) : std::nullopt);
}

void EmbedObjectPainter::drawObject(QPainter *painter, const QRectF &rect, QTextDocument *, int,
                                    const QTextFormat &format)
{
    const QString kind = format.stringProperty(kindProperty);
    const json::value data = embedData(format);
    // Every branch runs on to the restore() at the end. An early return would leak this embed's
    // pen, brush and font into the text drawn after it.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    if (kind == QLatin1String("assignee")) {
        painter->setPen(Qt::NoPen);
        painter->setBrush(QColor(0xDE, 0xEB, 0xFF));
        painter->drawRoundedRect(rect, 5, 5);
        painter->setPen(QColor(0x00, 0x52, 0xCC));
        painter->drawText(rect, Qt::AlignCenter, embedLabel(kind, data));
    } else if (kind == QLatin1String("table") && !isDrawableTable(data)) {
        // A red box in the table's place; the rest of the document is drawn as ever.
        painter->setPen(QPen(QColor(0xDE, 0x35, 0x0B), 1));
        painter->setBrush(Qt::NoBrush);
        // A pen one unit wide is centred on the outline, so the half-unit inset keeps the whole
        // line inside the embed's rectangle.
        painter->drawRoundedRect(rect.adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
        painter->drawText(rect, Qt::AlignCenter, invalidTableText);
    } else if (kind == QLatin1String("table")) {
        const json::object &table = data.as_object();
        const auto [rows, columns] = tableShape(table);
        // The same call as in intrinsicSize(), so the columns fill the width that was reserved.
        const std::vector<double> widths = tableColumnWidths(table, tableCellWidth);
        for (int r = 0; r < rows; ++r) {
            // Columns can differ in width, so the left edge is a running sum: widths of 100 and 60
            // put the third column at 160.
            qreal left = rect.x();
            for (int c = 0; c < columns; ++c) {
                const qreal width = size_t(c) < widths.size() ? widths[size_t(c)] : tableCellWidth;
                const QRectF cell(left, rect.y() + r * tableCellHeight, width, tableCellHeight);
                left += width;
                const TableCellView view = tableCellView(table, r, c);
                painter->fillRect(cell, view.shaded ? QColor(0xEB, 0xEC, 0xF0) : QColor(Qt::white));
                painter->setPen(QColor(0xC1, 0xC7, 0xD0));
                painter->drawRect(cell);
                QFont font = painter->font();
                // Set for every cell, bold or not, since the painter keeps the font of the cell
                // before. The pen is likewise set anew for the border and then the text.
                font.setBold(view.bold);
                painter->setFont(font);
                // The cells are light in both themes: their text is dark.
                painter->setPen(QColor(0x17, 0x2B, 0x4D));
                painter->drawText(cell.adjusted(4, 0, -4, 0), Qt::AlignCenter, view.text);
            }
        }
    } else if (const QImage *picture = kind == QLatin1String("image") && m_media ? m_media->picture(sourceOf(data)) : nullptr) {
        // The picture is stretched to the reserved rectangle. An image that is not in yet fails
        // the test above and ends in the labelled box at the bottom.
        painter->setRenderHint(QPainter::SmoothPixmapTransform);
        painter->drawImage(rect, *picture);
    } else if (kind == QLatin1String("video") && !isYouTubeUrl(sourceOf(data))) {
        // The player's stand-in under its overlay: the picture's place and the scrub bar's track.
        const VideoEmbedFrame frame = videoFrame(format);
        // The margin is added on the left and top here and taken off both sides for the track, so
        // the track can be wider than the picture.
        const QRectF picture(rect.topLeft() + QPointF(frame.margin, frame.margin), frame.picture);
        painter->setPen(Qt::NoPen);
        painter->setBrush(QColor(0x17, 0x2B, 0x4D));
        painter->drawRect(picture);
        painter->setBrush(QColor(0xC1, 0xC7, 0xD0));
        // The track is 4 high, and the -2 centres it on the middle of the scrub bar's height.
        painter->drawRect(QRectF(picture.left(), picture.bottom() + videoScrubBarGap + videoScrubBarHeight / 2 - 2,
                                 frame.box.width() - 2 * frame.margin, 4));
    } else if (kind == QLatin1String("voice")) {
        const QColor purple(0x65, 0x54, 0xC0);
        painter->setPen(QColor(0xC1, 0xC7, 0xD0));
        painter->setBrush(Qt::NoBrush);
        painter->drawRoundedRect(rect.adjusted(0.5, 0.5, -0.5, -0.5), 10, 10);
        // The play state belongs to the shared voice player, so every voice note shows pause bars
        // while one is playing.
        const bool playing = m_media && m_media->voiceState() == EmbedMedia::VoiceState::Playing;
        drawPlayControl(*painter, QRectF(rect.left() + 12, rect.center().y() - 8, 16, 16), playing, purple);
        // The waveform: identical marks, as many as fit.
        painter->setBrush(QColor(0x97, 0xA0, 0xAF));
        // Each mark is 20 wide and is drawn only if it ends at least 10 before the right edge. In
        // a note 240 wide they start at 40, 60 and so on up to 200, which makes nine.
        for (qreal x = rect.left() + 40; x + 20 <= rect.right() - 10; x += 20) {
            for (int bar = 0; bar < 4; ++bar) {
                // Bars alternate between half and four fifths of the inner height: 12 and 19.2 in
                // a note 40 high. The play control has switched the pen off, so they have no
                // outline.
                const qreal height = (bar % 2 == 0 ? 0.5 : 0.8) * (rect.height() - 16);
                painter->drawRect(QRectF(x + bar * 5, rect.center().y() - height / 2, 3, height));
            }
        }
    } else {
        // Collects whatever matched nothing above, such as documents, YouTube links and images
        // still loading.
        painter->setPen(QColor(0xC1, 0xC7, 0xD0));
        painter->setBrush(QColor(0xF4, 0xF5, 0xF7));
        painter->drawRoundedRect(rect.adjusted(0.5, 0.5, -0.5, -0.5), 10, 10);
        painter->setPen(QColor(0x50, 0x5F, 0x79));
        // File names often have no spaces, so the label may break at any character to stay inside
        // the box.
        painter->drawText(rect.adjusted(6, 6, -6, -6), Qt::AlignCenter | Qt::TextWrapAnywhere, embedLabel(kind, data));
        if (kind == QLatin1String("video"))
            drawPlayControl(*painter, QRectF(rect.center().x() - 12, rect.top() + 10, 24, 24), false,
                            QColor(0x50, 0x5F, 0x79));
    }
    painter->restore();
}
