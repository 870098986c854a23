#pragma once

#include "theme/epic_colors.h"

#include <QColor>
#include <QString>

#include <optional>

/// A card colour text, "#RRGGBB" (opaque) or "#AARRGGBB"; none for any other text, so that a
/// card with a colour the board cannot read shows no stripe.
std::optional<QColor> hexToColor(const QString &text);
