/*
 * Draws a whole table row as one painted item instead of an item for each cell. A new model, index
 * or cell change runs readCells(), which fetches the cells, lays them out and then looks for their
 * pictures; a new measure only lays out again, and new colours only repaint. m_cells and m_laid
 * are both indexed by column, so they have to be renewed together. Pictures the loader does not
 * hold are requested after a frame, and a generation number drops answers meant for earlier
 * contents. A press and release within one tappable cell is reported as a tap.
 */
#include "screens/cloud_issue_list_project_view_mode/view/cloud_issue_table_row.h"

#include "core/injections/engine_scope.h"
#include "core/injections/get_it.h"
#include "core_widgets/core_widget_services.h"
#include "core_widgets/icons/pelmora_svg_icons.h"
#include "core_widgets/image/image_loader.h"
#include "screens/cloud_issue_list_project_view_mode/view/cloud_issue_table_model.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QSet>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QSvgRenderer>

using table_row_layout::Part;

namespace {

QString kindName(Part::Kind kind)
{
    switch (kind) {
    case Part::Kind::Text:
        return QStringLiteral("text");
    case Part::Kind::Badge:
        return QStringLiteral("badge");
    case Part::Kind::Picture:
        return QStringLiteral("picture");
    case Part::Kind::Chip:
        return QStringLiteral("chip");
    case Part::Kind::MoreChip:
        return QStringLiteral("more");
    }
    return {};
}

} // namespace

CloudIssueTableRow::CloudIssueTableRow(QQuickItem *parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
    // Other buttons are never delivered to the press handler and pass to whatever lies beneath.
    setAcceptedMouseButtons(Qt::LeftButton);
}

CloudIssueTableRow::~CloudIssueTableRow() = default;

void CloudIssueTableRow::setRows(CloudIssueTableModel *rows)
{
    if (rows == m_rows)
        return;
    // Without cutting the old connections, the former model would go on making this item read its
    // cells.
    QObject::disconnect(m_changed);
    QObject::disconnect(m_reset);
    m_rows = rows;
    if (rows) {
        // A change told without roles means that all may have changed; its empty list differs from
        // the one tested, so the cells are read again.
        m_changed = connect(rows, &QAbstractItemModel::dataChanged, this,
                            [this](const QModelIndex &from, const QModelIndex &to, const QList<int> &roles) {
                                // The busy flag alone draws nothing here.
                                if (m_row >= from.row() && m_row <= to.row() && roles != QList<int>{CloudIssueTableModel::UpdatingRole})
                                    readCells();
                            });
        // A reset sends no dataChanged and needs its own connection. Inserted rows need none: the
        // model adds them at the end, so this row's index keeps its issue.
        m_reset = connect(rows, &QAbstractItemModel::modelReset, this, &CloudIssueTableRow::readCells);
    }
    Q_EMIT rowsChanged();
    readCells();
}

// An item handed to another index comes through here; reading the cells also starts a new picture
// generation, so late pictures of the former row are dropped.
void CloudIssueTableRow::setRow(int row)
{
    if (row == m_row)
        return;
    m_row = row;
    Q_EMIT rowChanged();
    readCells();
}

void CloudIssueTableRow::setColumnWidth(qreal width)
{
    if (qFuzzyCompare(width, m_measures.columnWidth))
        return;
    m_measures.columnWidth = width;
    Q_EMIT columnWidthChanged();
    // The cells do not depend on the measures, so they are placed anew without being read again.
    layOut();
}

void CloudIssueTableRow::setFont(const QFont &font)
{
    if (font == m_measures.font)
        return;
    m_measures.font = font;
    Q_EMIT fontChanged();
    layOut();
}

// Colours move nothing, so a repaint is enough.
void CloudIssueTableRow::setColors(const ThemeColors &colors)
{
    m_colors = colors;
    Q_EMIT colorsChanged();
    update();
}

void CloudIssueTableRow::setMirrored(bool mirrored)
{
    if (mirrored == m_measures.mirrored)
        return;
    m_measures.mirrored = mirrored;
    Q_EMIT mirroredChanged();
    layOut();
}

void CloudIssueTableRow::componentComplete()
{
    // The base class must run first: until it has, isComponentComplete() is false and readCells()
    // would return at once.
    QQuickPaintedItem::componentComplete();
    readCells();
}

void CloudIssueTableRow::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickPaintedItem::geometryChange(newGeometry, oldGeometry);
    // Only the height matters to the layout, as the columns take their width from columnWidth. A
    // height that arrives before completion is stored here and used by the first layout.
    if (newGeometry.height() != oldGeometry.height()) {
        m_measures.height = newGeometry.height();
        layOut();
    }
}

void CloudIssueTableRow::readCells()
{
    // A view's row is given its model, its index and its measures one by one as it is made:
    // the cells are read once it is complete.
    if (!isComponentComplete())
        return;
    // An index outside the model yields no cells, which leaves just the outline to paint.
    m_cells = m_rows ? m_rows->cellViews(m_row) : QList<CellView>();
    layOut();
    // Comes after the layout because it walks the laid parts for their addresses and sizes.
    takePictures();
}

void CloudIssueTableRow::layOut()
{
    if (!isComponentComplete())
        return;
    m_laid = table_row_layout::layOut(m_cells, m_measures);
    Q_EMIT laidOut();
    update();
}

QSize CloudIssueTableRow::pictureSize(const Part &part) const
{
    // As a picture item of the same size asks for it, so that both share the loader's copy.
    const qreal ratio = window() ? window()->devicePixelRatio() : 1;
    // A box of 24 by 24 on a screen of ratio 1.5 asks for 36 by 36 pixels; without a window the
    // ratio counts as 1.
    return (part.box.size() * ratio).toSize();
}

// Takes what the loader already holds at once, so that a cached picture is there in the first
// paint, and leaves the rest to loadPictures().
void CloudIssueTableRow::takePictures()
{
    // Requests still under way carry the older number, and their answers are ignored when they
    // come.
    ++m_generation;
    // A wait set up for the former contents would otherwise start a second round of requests.
    QObject::disconnect(m_frameWait);
    QHash<QString, Picture> pictures;
    const QQmlEngine *engine = qmlEngine(this);
    const ImageLoader *loader = engine ? &scopeOf(engine).get<CoreWidgetServices>()->imageLoader() : nullptr;
    bool missing = false;
    for (const table_row_layout::Cell &cell : std::as_const(m_laid)) {
        for (const Part &part : cell.parts) {
            // An address shown by several cells gets one entry, at the size of the first part that
            // shows it.
            if (part.kind != Part::Kind::Picture || part.text.isEmpty() || pictures.contains(part.text))
                continue;
            Picture picture;
            if (const auto held = loader ? loader->cached(part.text, pictureSize(part)) : std::nullopt)
                picture.image = *held;
            else
                picture.loading = missing = loader != nullptr;
            pictures.insert(part.text, picture);
        }
    }
    m_pictures = std::move(pictures);
    if (!missing)
        return;
    // The frame that shows the row carries no network work: the requests go once it is out.
    QQuickWindow *shown = window();
    // A window that is not exposed may swap no frame, and the requests would wait for it; they go
    // out directly then.
    if (shown && shown->isExposed())
        m_frameWait = connect(shown, &QQuickWindow::frameSwapped, this, &CloudIssueTableRow::loadPictures,
                              Qt::SingleShotConnection);
    else
        loadPictures();
}

void CloudIssueTableRow::loadPictures()
{
    const QQmlEngine *engine = qmlEngine(this);
    if (!engine)
        return;
    ImageLoader &loader = scopeOf(engine).get<CoreWidgetServices>()->imageLoader();
    // Captured by value, so each answer can be held against the generation current when it
    // arrives.
    const int generation = m_generation;
    QSet<QString> asked;
    for (const table_row_layout::Cell &cell : std::as_const(m_laid)) {
        for (const Part &part : cell.parts) {
            // Asked for once however many cells show it.
            if (part.kind != Part::Kind::Picture || !m_pictures.value(part.text).loading || asked.contains(part.text))
                continue;
            const QString url = part.text;
            asked.insert(url);
            m_tasks.run(loader.load(url, pictureSize(part)), [this, generation, url](std::optional<QImage> image) {
                // The item shows other contents by now, and the address may no longer belong to
                // it.
                if (generation != m_generation)
                    return;
                m_pictures[url] = Picture{image.value_or(QImage()), false};
                update();
            });
        }
    }
}

QRectF CloudIssueTableRow::cellRect(int column) const
{
    return column >= 0 && column < m_laid.size() ? m_laid.at(column).box : QRectF();
}

// Looks the colour up by its property name in ThemeColors. A name that matches no property, or a
// property holding an invalid colour, gives the fallback.
QColor CloudIssueTableRow::colorNamed(const QString &key, const QColor &fallback) const
{
    const int index = ThemeColors::staticMetaObject.indexOfProperty(key.toLatin1().constData());
    const QColor color = index >= 0 ? ThemeColors::staticMetaObject.property(index).readOnGadget(&m_colors).value<QColor>()
                                    : QColor();
    return color.isValid() ? color : fallback;
}

QColor CloudIssueTableRow::textColor(int column, const Part &part) const
{
    // Only a badge takes its colour from the cell; the column comes from m_laid and is used on
    // m_cells unchecked.
    if (part.kind == Part::Kind::Badge)
        return colorNamed(m_cells.at(column).statusForeground(), m_colors.PrimaryText);
    return m_colors.PrimaryText;
}

QVariantList CloudIssueTableRow::parts(int column) const
{
    QVariantList described;
    if (column < 0 || column >= m_laid.size())
        return described;
    for (const Part &part : m_laid.at(column).parts) {
        QVariantMap entry{{QStringLiteral("kind"), kindName(part.kind)},
                          {QStringLiteral("box"), part.box},
                          {QStringLiteral("text"), part.text}};
        if (part.kind == Part::Kind::Picture) {
            entry.insert(QStringLiteral("round"), part.round);
            // False both while the picture loads and after it failed to.
            entry.insert(QStringLiteral("ready"), !m_pictures.value(part.text).image.isNull());
        } else {
            entry.insert(QStringLiteral("color"), textColor(int(column), part));
        }
        described << entry;
    }
    return described;
}

// Used for painting and for drawnTexts() alike, so that the reported boxes fit the text as
// painted.
QFont CloudIssueTableRow::fontOf(const Part &part) const
{
    switch (part.kind) {
    case Part::Kind::Badge:
        return table_row_layout::smallFont(m_measures.font, true);
    case Part::Kind::Chip:
    case Part::Kind::MoreChip:
        return table_row_layout::smallFont(m_measures.font, false);
    default:
        return m_measures.font;
    }
}

QVariantList CloudIssueTableRow::drawnTexts() const
{
    QVariantList texts;
    for (qsizetype column = 0; column < m_laid.size(); ++column) {
        for (const Part &part : m_laid.at(column).parts) {
            if (part.kind == Part::Kind::Picture || part.text.isEmpty())
                continue;
            const QFont font = fontOf(part);
            const QFontMetricsF metrics(font);
            // The text origin lies on the baseline, so the box starts one ascent above it: a
            // baseline at 30 with ascent 12 and height 15 gives a box from 18 to 33.
            const QRectF line(part.textOrigin.x(), part.textOrigin.y() - metrics.ascent(),
                              metrics.horizontalAdvance(part.text), metrics.height());
            // The size is asked of QFontInfo because a font set in points reports -1 as its own
            // pixel size.
            texts << QVariantMap{{QStringLiteral("text"), part.text},
                                 {QStringLiteral("box"), line},
                                 {QStringLiteral("color"), textColor(int(column), part)},
                                 {QStringLiteral("pixelSize"), QFontInfo(font).pixelSize()},
                                 {QStringLiteral("bold"), font.bold()}};
        }
    }
    return texts;
}

void CloudIssueTableRow::paintPicture(QPainter *painter, const Part &part) const
{
    const Picture picture = m_pictures.value(part.text);
    if (picture.image.isNull()) {
        // The loader's stand-in: small while the picture comes, the whole square when there is none.
        static thread_local QHash<QString, std::shared_ptr<QSvgRenderer>> standIns;
        // The colours are part of the SVG text that serves as the key, so a new theme gets its own
        // renderer, while rows in the same colours share one. The map is kept per thread, as
        // painting may happen on the render thread.
        const QString svg = PelmoraSVGIcons::svg(PelmoraSVGIcons::Icon::projectsSVG, m_colors.AccentColor, m_colors.ActionsGray);
        std::shared_ptr<QSvgRenderer> &renderer = standIns[svg];
        if (!renderer)
            renderer = std::make_shared<QSvgRenderer>(svg.toUtf8());
        const qreal side = picture.loading ? 8 : part.box.width();
        renderer->render(painter, QRectF(part.box.center() - QPointF(side / 2, side / 2), QSizeF(side, side)));
        return;
    }
    // The picture is fitted whole and centred: 100 by 50 in a box of 24 by 24 becomes 24 by 12,
    // with 6 pixels free above and below.
    const QSizeF target = QSizeF(picture.image.size()).scaled(part.box.size(), Qt::KeepAspectRatio);
    const QRectF rect(part.box.center() - QPointF(target.width() / 2, target.height() / 2), target);
    // Saved so that the round clip ends with this picture and does not cut the parts painted after
    // it.
    painter->save();
    if (part.round) {
        QPainterPath circle;
        circle.addEllipse(part.box);
        painter->setClipPath(circle);
    }
    painter->drawImage(rect, picture.image);
    painter->restore();
}

void CloudIssueTableRow::paint(QPainter *painter)
{
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    // The row's outline, one pixel inside its edges.
    const QRectF outline(0, 0, width(), height());
    painter->setPen(Qt::NoPen);
    painter->setBrush(m_colors.TableBorder);
    // A path fills by the odd-even rule, so the inner rectangle cuts a hole: for a row of 300 by
    // 40, only the ring around the inner 298 by 38 is painted.
    QPainterPath edge;
    edge.addRect(outline);
    edge.addRect(outline.adjusted(1, 1, -1, -1));
    painter->drawPath(edge);

    for (qsizetype column = 0; column < m_laid.size(); ++column) {
        for (const Part &part : m_laid.at(column).parts) {
            // The text of the part before left its pen set, which would draw an outline around the
            // next badge or chip.
            painter->setPen(Qt::NoPen);
            switch (part.kind) {
            case Part::Kind::Picture:
                paintPicture(painter, part);
                // Goes on to the next part, as a picture has no text; the cases that break get
                // theirs drawn below the switch.
                continue;
            case Part::Kind::Badge:
                painter->setBrush(colorNamed(m_cells.at(column).statusBackground(), m_colors.SecondaryColor));
                painter->drawRoundedRect(part.box, 6, 6);
                break;
            case Part::Kind::Chip:
            case Part::Kind::MoreChip:
                painter->setBrush(part.kind == Part::Kind::Chip ? m_colors.SelectedChip : m_colors.UnselectedChip);
                painter->drawRoundedRect(part.box, 4, 4);
                break;
            case Part::Kind::Text:
                break;
            }
            painter->setFont(fontOf(part));
            painter->setPen(textColor(int(column), part));
            painter->drawText(part.textOrigin, part.text);
        }
    }
}

void CloudIssueTableRow::mousePressEvent(QMouseEvent *event)
{
    const int column = table_row_layout::columnAt(m_laid, event->position());
    // A cell that opens nothing leaves the press to the table, as an empty place does.
    if (column < 0 || !m_cells.at(column).tappable()) {
        // An ignored press does not make this item the mouse grabber, so no release follows here.
        event->ignore();
        return;
    }
    m_pressed = column;
    event->accept();
}

void CloudIssueTableRow::mouseReleaseEvent(QMouseEvent *event)
{
    // Cleared before anything else, so the press is over whether or not it becomes a tap.
    const int pressed = std::exchange(m_pressed, -1);
    // The cells may have been read again since the press: a press on column 4 of a table that now
    // has three columns is dropped. So is a release outside the pressed cell.
    if (pressed >= 0 && pressed < m_cells.size() && m_laid.at(pressed).box.contains(event->position()))
        Q_EMIT tapped(pressed, m_cells.at(pressed).fieldId);
}

void CloudIssueTableRow::mouseUngrabEvent()
{
    // The table took the press for a flick: no tap.
    m_pressed = -1;
}
