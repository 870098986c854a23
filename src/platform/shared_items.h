#pragma once

#include <QObject>
#include <QStringList>

/// Files handed to the app from outside: those it was started with, taken
/// once, and each later delivery while it runs.
class SharedItems : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    /// The files of the start; empty on every later call.
    virtual QStringList takeInitialFiles() = 0;

Q_SIGNALS:
    void delivered(const QStringList &files);
};
