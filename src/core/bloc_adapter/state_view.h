#pragma once

#include <QString>
#include <QVariantMap>

/// What QML sees of a bloc state: the state's kind name and its data.
struct StateView
{
    QString kind;
    QVariantMap data;

    bool operator==(const StateView &) const = default;
};
