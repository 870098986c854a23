/*
 * Passes the address to Qt's desktop services and returns their answer unchanged.
 */
#include "platform/desktop_url_opener.h"

#include <QDesktopServices>

bool DesktopUrlOpener::open(const QUrl &url)
{
    return QDesktopServices::openUrl(url);
}
