#pragma once

#include <QCoroTask>
#include <QNetworkAccessManager>
#include <QString>
#include <QStringList>

#include <functional>

/// Asks the signed-in site for the link behind a scanned code. Its own client:
/// no account header, no cookies, and a redirect is read, never followed.
class QrCodeResolver
{
public:
    explicit QrCodeResolver(std::function<QStringList()> siteHosts);

    /// The link the code stands for; the code's own text when it is not on
    /// the site or the site gives no redirect.
    QCoro::Task<QString> resolve(QString code);

private:
    std::function<QStringList()> m_siteHosts;
    QNetworkAccessManager m_network;
};
