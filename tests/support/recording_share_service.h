#pragma once

#include "platform/share_service.h"

#include <QString>
#include <QStringList>

/// A share sheet that keeps every text it is handed.
class RecordingShareService final : public ShareService
{
public:
    void shareText(const QString &text) override { shared.append(text); }
    void shareFile(const QString &path) override { sharedFiles.append(path); }

    QStringList shared;
    QStringList sharedFiles;
};
