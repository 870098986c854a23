/*
 * Maps each hand-off form to its URL fragment and back through one table.
 */
#include "platform/share_handoff/shared_media_type.h"

#include <array>

namespace {
// Indexed by RedirectType's number, so the order must follow the enum.
constexpr std::array kNames{"media", "text", "file"};
} // namespace

QString ShareKinds::redirectName(RedirectType type)
{
    return QString::fromLatin1(kNames.at(std::size_t(type)));
}

std::optional<RedirectType> ShareKinds::redirectFromName(const QString &name)
{
    for (std::size_t i = 0; i < kNames.size(); ++i)
        if (name == QLatin1String(kNames[i]))
            return RedirectType(i);
    return std::nullopt;
}
