#pragma once

#include <QString>
#include <QVariantMap>

/// One screen on the navigation stack: its registered name and arguments.
struct ScreenEntry
{
    quint64 id = 0;
    QString name;
    QVariantMap arguments;

    bool operator==(const ScreenEntry &) const = default;
};
