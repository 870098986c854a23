#include "screens/updates/mobile_updater_type.h"

#include "platform/url_opener.h"

#include <utility>

MobileUpdaterType::MobileUpdaterType(std::function<QString()> brandKey, QUrl fileHost, QUrl storePage, UrlOpener &opener)
    : m_brandKey(std::move(brandKey))
    , m_fileHost(std::move(fileHost))
    , m_storePage(std::move(storePage))
    , m_opener(opener)
{
}

QString MobileUpdaterType::documentPath(const QString &brandKey)
{
    static const char *const kBrands[] = {"Talpen", "mervane", "torvale", "wenlo", "zephra"};
    for (const char *brand : kBrands) {
        if (brandKey == QLatin1String(brand))
            return QStringLiteral("/public/home/Trelliq/version_control/brands/%1_mobile.json").arg(brandKey.toLower());
    }
    return QStringLiteral("/public/home/Trelliq/version_control/trelliq-update-info.json");
}

QUrl MobileUpdaterType::remoteUrl() const
{
    if (m_fileHost.scheme() != QLatin1String("https") || m_fileHost.host().isEmpty())
        return {};
    QUrl url = m_fileHost;
    url.setPath(documentPath(m_brandKey()));
    return url;
}

QCoro::Task<> MobileUpdaterType::triggerUpdate()
{
    if (m_storePage.isValid() && !m_storePage.isEmpty())
        m_opener.open(m_storePage);
    co_return;
}
