#pragma once

#include "screens/updates/updater_abstract_type.h"

#include <QString>

#include <functional>

class UrlOpener;

/// The update source of this build: the brand's document on the maker's file
/// host, and the App Store page of the brand's app opened through the desktop.
class MobileUpdaterType final : public UpdaterAbstractType
{
public:
    /// `brandKey` gives the running brand; `fileHost` is the https origin of the documents (a brand setting).
    /// A host that is not https gives no document address.
    MobileUpdaterType(std::function<QString()> brandKey, QUrl fileHost, UrlOpener &opener);

    /// The document path of a brand key (exact match; other keys get the main document).
    static QString documentPath(const QString &brandKey);
    /// The App Store page of an App Store identifier; empty unless the identifier is a number.
    static QUrl storePage(const QString &appStoreId);

    QUrl remoteUrl() const override;
    QCoro::Task<> triggerUpdate() override;

private:
    std::function<QString()> m_brandKey;
    QUrl m_fileHost;
    UrlOpener &m_opener;
};
