#include "app_util/color_helper.h"

std::optional<QColor> ColorHelper::parseColor(const QString &text)
{
    QString digits = text;
    const qsizetype hash = digits.indexOf(QLatin1Char('#'));
    if (hash >= 0)
        digits.remove(hash, 1);
    bool ok = false;
    // "FF" in front makes six digits opaque; above eight digits the prefix
    // falls off the top, so AARRGGBB keeps its own alpha.
    const qulonglong value = (QStringLiteral("FF") + digits).toULongLong(&ok, 16);
    if (!ok || digits.isEmpty())
        return std::nullopt;
    return QColor::fromRgba(QRgb(value & 0xFFFFFFFFu));
}
