/*
 * Works out where a brand's update information is read and where its App Store page is, and opens
 * that page on request. Both addresses depend on the brand key, asked for at each call, and come
 * out as an empty QUrl when the host or identifier does not fit.
 */
#include "screens/updates/mobile_updater_type.h"

#include "app_util/common_functions.h"
#include "platform/url_opener.h"

#include <algorithm>
#include <utility>

MobileUpdaterType::MobileUpdaterType(std::function<QString()> brandKey, QUrl fileHost, UrlOpener &opener)
    : m_brandKey(std::move(brandKey))
    , m_fileHost(std::move(fileHost))
    , m_opener(opener)
{
}

QString MobileUpdaterType::documentPath(const QString &brandKey)
{
    static const char *const kBrands[] = {"Talpen", "mervane", "torvale", "wenlo", "zephra"};
    for (const char *brand : kBrands) {
        // The match is case-sensitive but the file name is lower-cased: "Talpen" leads to
        // talpen_mobile.json, while an unlisted key gets the general document.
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
    // Replaces any path the configured host address carried.
    url.setPath(documentPath(m_brandKey()));
    return url;
}

QUrl MobileUpdaterType::storePage(const QString &appStoreId)
{
    // The identifier comes from the brand settings; only a number makes a page address.
    const bool isNumber = !appStoreId.isEmpty() && std::all_of(appStoreId.cbegin(), appStoreId.cend(), [](QChar c) {
        // Compares with ASCII digits: "123" passes, "id123" does not.
        return c >= QLatin1Char('0') && c <= QLatin1Char('9');
    });
    if (!isNumber)
        return {};
    return QUrl(QStringLiteral("https://apps.apple.com/app/id") + appStoreId);
}

QCoro::Task<> MobileUpdaterType::triggerUpdate()
{
    const QUrl page = storePage(CommonFunctions::getBrandId(m_brandKey()).value(QStringLiteral("ios")));
    if (!page.isEmpty())
        m_opener.open(page);
    co_return;
}
