#pragma once

#include "screens/updates/updater_abstract_type.h"

#include <QString>

#include <functional>

class UrlOpener;

/// The update source of this build: the brand's document on the maker's file
/// host, and the brand's store page opened through the desktop.
class MobileUpdaterType final : public UpdaterAbstractType
{
public:
    /// `brandKey` gives the running brand; `fileHost` is the https origin of the documents, `storePage` the
    /// brand's store address (both brand settings). A host that is not https
    /// gives no document address.
    MobileUpdaterType(std::function<QString()> brandKey, QUrl fileHost, QUrl storePage, UrlOpener &opener);

    /// The document path of a brand key (exact match; other keys get the main document).
    static QString documentPath(const QString &brandKey);

    QUrl remoteUrl() const override;
    QCoro::Task<> triggerUpdate() override;

private:
    std::function<QString()> m_brandKey;
    QUrl m_fileHost;
    QUrl m_storePage;
    UrlOpener &m_opener;
};
