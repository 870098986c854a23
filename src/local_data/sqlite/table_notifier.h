#pragma once

#include <QObject>
#include <QString>

/// Tells the watched queries of one database object that a write to a table has landed.
class TableNotifier : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

Q_SIGNALS:
    void tableWritten(const QString &table);
};
