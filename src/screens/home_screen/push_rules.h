#pragma once

#include "platform/push_messages.h"

#include <QString>

#include <optional>

/// The issue a push message or a local notification opens, and on which tab.
struct PushTarget
{
    QString issueKey;
    /// 1 the comments tab, 0 the details tab.
    int tab = 0;
    bool operator==(const PushTarget &) const = default;
};

namespace PushRules {
/// A message opens its "issueKey" on the comments tab when its title names
/// a comment action; a message without a key opens nothing.
std::optional<PushTarget> targetOf(const PushMessage &message);
/// A local notification's payload: three levels of JSON, each inner one a
/// JSON text; anything else opens nothing.
std::optional<PushTarget> targetOfPayload(const QString &payload);
} // namespace PushRules
