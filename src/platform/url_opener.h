#pragma once

#include <QUrl>

/// Hands an address to the desktop (a store page, a map link).
class UrlOpener
{
public:
    virtual ~UrlOpener() = default;
    /// False when nothing could open it.
    virtual bool open(const QUrl &url) = 0;
};
