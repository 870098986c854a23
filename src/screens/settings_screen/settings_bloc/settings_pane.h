#pragma once

#include <QString>
#include <QVariantMap>

/// What the settings tab's detail pane shows: a screen by its navigator name
/// with the arguments it is opened with.
struct SettingsPane
{
    QString screen;
    QVariantMap arguments;

    bool operator==(const SettingsPane &) const = default;
};
