#pragma once

#include <QString>

#include <optional>

/// Hands a local file to the application the desktop chooses for it.
class FileOpener
{
public:
    virtual ~FileOpener() = default;
    /// The failure text when the desktop could not take the file, else nothing.
    virtual std::optional<QString> open(const QString &path) = 0;
};
