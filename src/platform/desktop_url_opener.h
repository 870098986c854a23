#pragma once

#include "platform/url_opener.h"

/// Opens addresses with the desktop's handler for their scheme.
class DesktopUrlOpener final : public UrlOpener
{
public:
    bool open(const QUrl &url) override;
};
