#pragma once

#include "platform/file_opener.h"

/// Opens local files with the desktop's handler for their type.
class DesktopFileOpener final : public FileOpener
{
public:
    std::optional<QString> open(const QString &path) override;
};
