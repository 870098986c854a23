#pragma once

#include <QColor>
#include <QHash>
#include <QString>

/// Jira's epic colour keys ("color_1" to "color_14") and the colour texts they stand for.
const QHash<QString, QString> &jiraEpicColors();

/// The opaque colour of an epic colour key; blue for a key the table does not hold.
QColor getColorFromKey(const QString &key);

/// The key of an epic colour field's value: Jira Software stores the colour as "ghx-label-N",
/// the agile answers name the same colour "color_N".
QString epicColorKeyOf(const QString &value);
