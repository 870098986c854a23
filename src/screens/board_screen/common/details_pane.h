#pragma once

#include <QString>
#include <QVariantMap>

class Navigator;

/// The second pane of the board and backlog screens on a wide window: the details screen of
/// the issue a card opened, as { identity, source, properties } for the view's loader (a new
/// identity makes the view anew). Empty without an issue.
QVariantMap issueDetailsPane(const Navigator &navigator, const QString &issueKey);
