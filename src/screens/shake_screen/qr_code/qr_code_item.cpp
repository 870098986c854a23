/*
 * Paints a link's QR code and repaints it when the text or colour changes. setText() encodes
 * before it signals, so encodable is already current for listeners, while paint() renders the
 * stored matrix at the item's present size.
 */
#include "screens/shake_screen/qr_code/qr_code_item.h"

#include <QPainter>

QrCodeItem::QrCodeItem(QQuickItem *parent)
    : QQuickPaintedItem(parent)
    , m_center(qr_code_image::centerPicture())
{
}

void QrCodeItem::setText(const QString &text)
{
    if (text == m_text)
        return;
    m_text = text;
    m_matrix = QrCodeMatrix::encode(text);
    Q_EMIT textChanged();
    update();
}

void QrCodeItem::setColor(const QColor &color)
{
    if (color == m_color)
        return;
    m_color = color;
    Q_EMIT colorChanged();
    update();
}

void QrCodeItem::paint(QPainter *painter)
{
    // The shorter side counts: an item of 300 by 200 gets a code 200 square at its top left.
    const int side = int(std::min(width(), height()));
    if (!m_matrix || side <= 0)
        return;
    painter->drawImage(0, 0, qr_code_image::render(*m_matrix, side, m_color, m_center));
}
