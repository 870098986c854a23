#pragma once

#include <QList>
#include <QObject>

/// Deletes objects that QML views may still read while they are taken down.
/// A view let go of in this turn of the event loop is deleted at the next
/// one; these objects go after it, so its bindings never read them gone.
void deleteAfterViews(const QList<QObject *> &objects);
