#pragma once

#include "core/bloc/owned_tasks.h"
#include "screens/cloud_issue_list_project_view_mode/view/table_row_layout.h"
#include "theme/theme_colors.h"

#include <QFont>
#include <QHash>
#include <QImage>
#include <QMetaObject>
#include <QPointer>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

#include <optional>

class CloudIssueTableModel;

/// One row of the issue table drawn as one item: its outline, and per cell the text, the
/// status badge, the picture before a name or the chips, placed as the cells' own views place
/// them. A screen of rows scrolled in is a screen of these, each one drawing, rather than a
/// dozen items a cell. Pictures come through the scope's image loader: one it holds shows at
/// once, any other is asked for once the frame is out, with the loader's stand-in until it
/// comes. A tap on a cell that opens something is told with the cell's column.
class CloudIssueTableRow : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(CloudIssueTableModel *rows READ rows WRITE setRows NOTIFY rowsChanged)
    Q_PROPERTY(int row READ row WRITE setRow NOTIFY rowChanged)
    Q_PROPERTY(qreal columnWidth READ columnWidth WRITE setColumnWidth NOTIFY columnWidthChanged)
    /// The texts' font; badges and chips draw it at 12 pixels.
    Q_PROPERTY(QFont font READ font WRITE setFont NOTIFY fontChanged)
    Q_PROPERTY(ThemeColors colors READ colors WRITE setColors NOTIFY colorsChanged)
    /// Right to left: the first column at the right.
    Q_PROPERTY(bool mirrored READ mirrored WRITE setMirrored NOTIFY mirroredChanged)
    /// The texts the row draws, for the checks that read a window's texts: each "text",
    /// "box" (its line, in the row), "color", "pixelSize" and "bold".
    Q_PROPERTY(QVariantList drawnTexts READ drawnTexts NOTIFY laidOut)

public:
    explicit CloudIssueTableRow(QQuickItem *parent = nullptr);
    ~CloudIssueTableRow() override;

    CloudIssueTableModel *rows() const { return m_rows; }
    void setRows(CloudIssueTableModel *rows);
    int row() const { return m_row; }
    void setRow(int row);
    qreal columnWidth() const { return m_measures.columnWidth; }
    void setColumnWidth(qreal width);
    QFont font() const { return m_measures.font; }
    void setFont(const QFont &font);
    ThemeColors colors() const { return m_colors; }
    void setColors(const ThemeColors &colors);
    bool mirrored() const { return m_measures.mirrored; }
    void setMirrored(bool mirrored);

    /// The area of the column's cell in the row; empty for no such column.
    Q_INVOKABLE QRectF cellRect(int column) const;
    /// What the column's cell draws, in order: each part's "kind" ("text", "badge",
    /// "picture", "chip", "more"), "box" (a rect in the row), "text" as drawn (a picture's
    /// address), "color" (its text's, or a picture's "round" and "ready").
    Q_INVOKABLE QVariantList parts(int column) const;
    QVariantList drawnTexts() const;

    void paint(QPainter *painter) override;

Q_SIGNALS:
    void rowsChanged();
    void rowChanged();
    void columnWidthChanged();
    void fontChanged();
    void colorsChanged();
    void mirroredChanged();
    void laidOut();
    /// A tap on a cell whose value opens something: its column and field.
    void tapped(int column, const QString &fieldId);

protected:
    void componentComplete() override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseUngrabEvent() override;

private:
    /// A cell's picture: drawn once it is there, the stand-in until then.
    struct Picture
    {
        QImage image;
        /// Asked for and not come yet; a picture neither there nor coming failed.
        bool loading = false;
    };

    /// The row's cells read again from the model and laid out.
    void readCells();
    void layOut();
    /// The cells' pictures the loader holds, and the others asked for after the frame.
    void takePictures();
    void loadPictures();
    QSize pictureSize(const table_row_layout::Part &part) const;
    QColor colorNamed(const QString &key, const QColor &fallback) const;
    /// The colour a part's text is drawn in.
    QColor textColor(int column, const table_row_layout::Part &part) const;
    /// The font a part's text is drawn in.
    QFont fontOf(const table_row_layout::Part &part) const;
    void paintPicture(QPainter *painter, const table_row_layout::Part &part) const;

    QPointer<CloudIssueTableModel> m_rows;
    QMetaObject::Connection m_changed;
    QMetaObject::Connection m_reset;
    int m_row = -1;
    table_row_layout::Measures m_measures;
    ThemeColors m_colors;
    QList<CellView> m_cells;
    QList<table_row_layout::Cell> m_laid;
    /// By address, the pictures of the row's cells.
    QHash<QString, Picture> m_pictures;
    /// Each set of pictures' number; an answer for a row shown before is dropped.
    int m_generation = 0;
    QMetaObject::Connection m_frameWait;
    /// The pressed cell's column, -1 for none.
    int m_pressed = -1;
    OwnedTasks m_tasks;
};
