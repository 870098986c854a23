#pragma once

#include <QString>
#include <QUrl>

/// How the user is asked when a web page wants the camera or the
/// microphone: the page's frames may ask for these two, and the user
/// decides each time; anything else a page asks for is refused unasked.
class WebPermissionQuestion
{
public:
    /// The question for a page at `origin` wanting the devices; the empty
    /// text when it wants neither (refuse without asking).
    static QString forDevices(const QUrl &origin, bool camera, bool microphone);
};
