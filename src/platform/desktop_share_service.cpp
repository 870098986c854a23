/*
 * Puts shared text or a shared file on the clipboard, then runs the callback given at
 * construction, if there is one.
 */
#include "platform/desktop_share_service.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QUrl>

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

void DesktopShareService::shareFile(const QString &path)
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    if (!clipboard)
        return;
    // The clipboard takes ownership of this object, so it is not deleted here.
    auto *data = new QMimeData;
    data->setUrls({QUrl::fromLocalFile(path)});
    // A file that does not decode as an image gives a null picture and goes as its URL alone.
    if (const QImage picture(path); !picture.isNull())
        data->setImageData(picture);
    clipboard->setMimeData(data);
    if (m_shared)
        m_shared();
}
