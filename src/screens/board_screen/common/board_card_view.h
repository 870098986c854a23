#pragma once

#include "model/issue.h"

#include <QVariantMap>

/// What a board card shows of its issue: "key", "id", "summary", "lines" (the extra fields),
/// "flagged", "stripe" (the card colour, empty for none or one that cannot be read), "hasEpic",
/// "epicName", "epicColor", "epicBold" (on Cloud), "typeIcon", "priorityIcon", "avatar",
/// "isSubTask" and "parentLine".
QVariantMap boardCardView(const model::Issue &issue, bool cloud);
