#pragma once

#include "platform/file_opener.h"

#include <QStringList>

/// Records the files handed to the desktop; fails when told to.
class RecordingFileOpener final : public FileOpener
{
public:
    std::optional<QString> open(const QString &path) override
    {
        opened << path;
        return failure;
    }

    QStringList opened;
    std::optional<QString> failure;
};
