#pragma once

#include "theme_manager/contrast.h"

#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QQuickItem>
#include <QRect>
#include <QString>
#include <QStringList>

#include <algorithm>

namespace testing_support {

/// The item's box in the shot of its window.
inline QRect sceneBox(const QQuickItem &item)
{
    return item.mapRectToScene(QRectF(0, 0, item.width(), item.height())).toAlignedRect();
}

/// How well what is drawn in `box` of a shot reads: the most common colour
/// there is taken as the background, the pixel furthest from it as the ink.
inline double inkContrast(const QImage &shot, const QRect &box)
{
    const QRect inside = box.intersected(shot.rect());
    QHash<QRgb, int> counts;
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            ++counts[shot.pixel(x, y) | 0xFF000000u];
    if (counts.isEmpty())
        return 1;
    QRgb background = counts.constBegin().key();
    for (auto it = counts.constBegin(); it != counts.constEnd(); ++it)
        if (it.value() > counts.value(background))
            background = it.key();
    double best = 1;
    for (auto it = counts.constBegin(); it != counts.constEnd(); ++it)
        best = std::max(best, Contrast::ratio(QColor::fromRgb(it.key()), QColor::fromRgb(background)));
    return best;
}

/// The first item under `from` (itself included) with this object name.
inline QQuickItem *itemNamed(QQuickItem *from, const QString &objectName)
{
    if (!from)
        return nullptr;
    if (from->objectName() == objectName)
        return from;
    for (QQuickItem *child : from->childItems())
        if (QQuickItem *found = itemNamed(child, objectName))
            return found;
    return nullptr;
}

/// Every symbol (past the letters and punctuation of U+2000) of a visible
/// text under `from` that no installed font can draw, as "U+XXXX in <text>":
/// those show as empty boxes.
inline QStringList missingGlyphs(QQuickItem *from)
{
    QStringList out;
    if (!from || !from->isVisible())
        return out;
    const QVariant text = from->property("text");
    const QVariant font = from->property("font");
    if (text.typeId() == QMetaType::QString && font.canConvert<QFont>()) {
        const QString value = text.toString();
        const QFontMetricsF metrics(font.value<QFont>());
        for (const char32_t ucs4 : value.toUcs4()) {
            if (ucs4 >= 0x2000 && ucs4 != 0x202F && !metrics.inFontUcs4(ucs4))
                out << QStringLiteral("U+%1 in \"%2\"").arg(uint(ucs4), 4, 16, QLatin1Char('0')).arg(value);
        }
    }
    for (QQuickItem *child : from->childItems())
        out << missingGlyphs(child);
    return out;
}

} // namespace testing_support
