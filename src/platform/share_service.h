#pragma once

class QString;

/// The system's share sheet for what the user hands to another app.
class ShareService
{
public:
    virtual ~ShareService() = default;

    virtual void shareText(const QString &text) = 0;
    /// Hands one file (a picture, say) to the share sheet.
    virtual void shareFile(const QString &path) = 0;
};
