#pragma once

#include "platform/share_service.h"

#include <functional>

/// The desktop has no share sheet: the text goes to the clipboard (a
/// picture file as its picture, any other file as its address), and `shared`
/// tells the user so (the app shows a toast).
class DesktopShareService final : public ShareService
{
public:
    explicit DesktopShareService(std::function<void()> shared);

    void shareText(const QString &text) override;
    void shareFile(const QString &path) override;

private:
    std::function<void()> m_shared;
};
