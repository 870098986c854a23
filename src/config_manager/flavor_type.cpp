/*
 * Converts flavours to and from their text forms; parsing falls back to the main brand instead of
 * failing.
 */
#include "config_manager/flavor_type.h"

#include <array>
#include <utility>

namespace {
// Indexed by the enum's value, so the order must follow the enum: position 3 is "talpen" in both.
constexpr std::array<const char *, FlavorType::count> kNames = {
    "trelliq", "brisel", "desktop", "talpen", "mervane", "torvale", "wenlo", "zephra"};
}

FlavorType FlavorType::fromStringToEnum(const QString &flavor)
{
    // Compared in this order; the first equal string wins.
    static const std::array<std::pair<const char *, Value>, 7> table = {{
        {"talpen", talpen},
        {"brisel", brisel},
        {"desktop", desktop},
        {"mervane", mervane},
        {"torvale", torvale},
        {"wenlo", wenlo},
        {"zephra", zephra},
    }};
    for (const auto &[text, value] : table) {
        if (flavor == QLatin1String(text))
            return value;
    }
    // The main brand has no table entry because this return already covers it.
    return trelliq;
}

QString FlavorType::name() const
{
    return QString::fromLatin1(kNames[m_value]);
}

QString FlavorType::toString() const
{
    return QStringLiteral("FlavorType.") + name();
}
