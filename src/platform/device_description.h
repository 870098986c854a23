#pragma once

#include <QString>

/// What the device says about itself, for support mails and comments.
struct DeviceDescription
{
    /// The operating system's short name ("linux").
    QString osName;
    QString systemVersion;
    QString model;

    /// This machine's description.
    static DeviceDescription current();
};
