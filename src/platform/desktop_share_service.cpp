#include "platform/desktop_share_service.h"

#include <QClipboard>
#include <QGuiApplication>

DesktopShareService::DesktopShareService(std::function<void()> shared)
    : m_shared(std::move(shared))
{
}

void DesktopShareService::shareText(const QString &text)
{
    if (QClipboard *clipboard = QGuiApplication::clipboard())
        clipboard->setText(text);
    if (m_shared)
        m_shared();
}
