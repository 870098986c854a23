#pragma once

#include <QList>
#include <QObject>
#include <QtQml/qqmlregistration.h>

/// Where a draggable bottom sheet settles when a drag on its handle ends.
class SheetSnaps : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    explicit SheetSnaps(QObject *parent = nullptr);

    /// The snap point (a fraction of the available height) nearest to where
    /// the drag let go; 0, which closes the sheet, once it was pulled below
    /// half of the lowest point.
    Q_INVOKABLE static qreal settle(const QList<qreal> &snaps, qreal fraction);
};
