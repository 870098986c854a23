#pragma once

#include <QString>

#include <optional>

/// The kind of one copied item; its number is what the hand-off's JSON holds.
enum class SharedMediaType { image = 0, video = 1, file = 2 };

/// The form of a hand-off's stored value, named by the opening URL's fragment:
/// `media` and `file` hold a JSON array of media records, `text` a list of texts.
enum class RedirectType { media, text, file };

namespace ShareKinds {
QString redirectName(RedirectType type);
/// The case of a fragment, exactly as written; none for any other text.
std::optional<RedirectType> redirectFromName(const QString &name);
} // namespace ShareKinds
