/*
 * Resolves epic colours in two steps: epicColorKeyOf() brings a field's value to the table's form
 * of key, and getColorFromKey() turns the text stored under that key into a colour.
 */
#include "theme/epic_colors.h"

const QHash<QString, QString> &jiraEpicColors()
{
    static const QHash<QString, QString> colors{
        {QStringLiteral("color_1"), QStringLiteral("#243859")},  {QStringLiteral("color_2"), QStringLiteral("#FA9920")},
        {QStringLiteral("color_3"), QStringLiteral("#FAC304")},  {QStringLiteral("color_4"), QStringLiteral("#2A53CC")},
        {QStringLiteral("color_5"), QStringLiteral("#2AA3BF")},  {QStringLiteral("color_6"), QStringLiteral("#58D8A4")},
        {QStringLiteral("color_7"), QStringLiteral("#8677D9")},  {QStringLiteral("color_8"), QStringLiteral("#5244AA")},
        {QStringLiteral("color_9"), QStringLiteral("#FA7353")},  {QStringLiteral("color_10"), QStringLiteral("#3884FF")},
        {QStringLiteral("color_11"), QStringLiteral("#34C7E6")}, {QStringLiteral("color_12"), QStringLiteral("#6B778C")},
        {QStringLiteral("color_13"), QStringLiteral("#128759")}, {QStringLiteral("color_14"), QStringLiteral("#DD350D")},
    };
    return colors;
}

QColor getColorFromKey(const QString &key)
{
    const auto found = jiraEpicColors().constFind(key);
    if (found == jiraEpicColors().constEnd())
        return QColor::fromRgba(0xFF2196F3);
    // The text after "#" holds no alpha, so full alpha is added: "#FA9920" becomes 0xFFFA9920.
    // Without it the colour would be fully transparent.
    return QColor::fromRgba(0xFF000000u | found->mid(1).toUInt(nullptr, 16));
}

QString epicColorKeyOf(const QString &value)
{
    static const QString stored = QStringLiteral("ghx-label-");
    // "ghx-label-4" becomes "color_4". The rest is not checked, so a number outside the table ends
    // as the fallback blue in getColorFromKey().
    if (value.startsWith(stored))
        return QStringLiteral("color_") + value.mid(stored.size());
    return value;
}
