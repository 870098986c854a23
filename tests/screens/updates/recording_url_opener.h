#pragma once

#include "platform/url_opener.h"

#include <QList>

/// Keeps the addresses the code asked the desktop to open.
class RecordingUrlOpener final : public UrlOpener
{
public:
    bool open(const QUrl &url) override
    {
        opened.append(url);
        return true;
    }

    QList<QUrl> opened;
};
