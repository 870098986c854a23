#pragma once

#include <QQuickPaintedItem>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <memory>

class QSvgRenderer;

/// Draws an SVG document given as text, scaled to the item's size; the
/// document's own size is the implicit size (none for a "100%" document).
class SvgImage : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString svg READ svg WRITE setSvg NOTIFY svgChanged)
    Q_PROPERTY(bool valid READ valid NOTIFY svgChanged)

public:
    explicit SvgImage(QQuickItem *parent = nullptr);
    ~SvgImage() override;

    QString svg() const { return m_svg; }
    void setSvg(const QString &svg);
    bool valid() const;

    void paint(QPainter *painter) override;

Q_SIGNALS:
    void svgChanged();

private:
    QString m_svg;
    /// Shared by every item that draws the same document text.
    std::shared_ptr<QSvgRenderer> m_renderer;
};
