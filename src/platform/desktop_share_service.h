#pragma once

#include "platform/share_service.h"

#include <functional>

/// The desktop has no share sheet: the text goes to the clipboard, and
/// `shared` tells the user so (the app shows a toast).
class DesktopShareService final : public ShareService
{
public:
    explicit DesktopShareService(std::function<void()> shared);

    void shareText(const QString &text) override;

private:
    std::function<void()> m_shared;
};
