#pragma once

#include <QColor>
#include <QHash>
#include <QString>

#include <optional>

/// Jira's epic colour keys and the colour texts they stand for.
const QHash<QString, QString> &jiraEpicColors();

/// The opaque colour of an epic colour key; blue for a key the table does not hold.
QColor getColorFromKey(const QString &key);

/// A card colour text, "#RRGGBB" (opaque) or "#AARRGGBB"; none for any other text, so that a
/// card with a colour the board cannot read shows no stripe.
std::optional<QColor> hexToColor(const QString &text);
