#pragma once

#include <QString>
#include <QUrl>

class UrlOpener;

/// Opens the app store's page of this brand's app in its write-a-review mode.
class StoreReview
{
public:
    virtual ~StoreReview() = default;
    /// Nothing opens without a store identifier of the platform's.
    virtual void openStoreListing(const QString &iosAppStoreId, const QString &androidPackageName) = 0;
};

/// The desktop has no store of its own: the App Store's page of the app in
/// review mode opens in the browser.
class DesktopStoreReview final : public StoreReview
{
public:
    explicit DesktopStoreReview(UrlOpener &opener);

    void openStoreListing(const QString &iosAppStoreId, const QString &androidPackageName) override;

    /// The review page of an App Store id; empty unless the id is a number.
    static QUrl reviewPage(const QString &iosAppStoreId);

private:
    UrlOpener &m_opener;
};
