/*
 * Builds the App Store review address from a store id and hands it to the URL opener; an unusable
 * id opens nothing.
 */
#include "platform/store_review.h"

#include "platform/url_opener.h"

#include <algorithm>

DesktopStoreReview::DesktopStoreReview(UrlOpener &opener)
    : m_opener(opener)
{
}

QUrl DesktopStoreReview::reviewPage(const QString &iosAppStoreId)
{
    // The identifier comes from the brand settings; only a number makes a page address.
    const bool isNumber = !iosAppStoreId.isEmpty() && std::all_of(iosAppStoreId.cbegin(), iosAppStoreId.cend(), [](QChar c) {
        // Compared with ASCII digits only, since QChar::isDigit would also accept the digits of
        // other scripts.
        return c >= QLatin1Char('0') && c <= QLatin1Char('9');
    });
    if (!isNumber)
        return {};
    return QUrl(QStringLiteral("https://apps.apple.com/app/id") + iosAppStoreId + QStringLiteral("?action=write-review"));
}

void DesktopStoreReview::openStoreListing(const QString &iosAppStoreId, const QString &)
{
    const QUrl page = reviewPage(iosAppStoreId);
    if (!page.isEmpty())
        m_opener.open(page);
}
