#pragma once

#include "platform/url_opener.h"

#include <QList>
#include <QUrl>

/// Keeps the addresses the code asked the desktop to open, and opens them,
/// or, with `opens` cleared, finds nothing that can.
class RecordingUrlOpener final : public UrlOpener
{
public:
    bool open(const QUrl &url) override
    {
        opened.append(url);
        return opens;
    }

    bool opens = true;
    QList<QUrl> opened;
};
