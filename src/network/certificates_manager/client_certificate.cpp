/*
 * Converts the linked URLs between a list and the JSON text that is stored.
 */
#include "network/certificates_manager/client_certificate.h"

#include <boost/json.hpp>

QStringList ClientCertificate::baseUrls() const
{
    QStringList urls;
    if (!baseUrlsEncoded || baseUrlsEncoded->isEmpty())
        return urls;
    // With an error code the parser reports bad text instead of throwing; such text, like JSON
    // that is no array, gives an empty list.
    boost::system::error_code error;
    const auto json = boost::json::parse(baseUrlsEncoded->toStdString(), error);
    if (error || !json.is_array())
        return urls;
    for (const auto &item : json.get_array()) {
        if (item.is_string())
            urls.append(QString::fromUtf8(item.get_string().data(), qsizetype(item.get_string().size())));
        else
            urls.append(QString::fromStdString(boost::json::serialize(item)));
    }
    return urls;
}

ClientCertificate ClientCertificate::withBaseUrls(const QStringList &urls) const
{
    boost::json::array array;
    for (const QString &url : urls)
        array.emplace_back(url.toStdString());
    // The original stays unchanged.
    ClientCertificate copy = *this;
    copy.baseUrlsEncoded = QString::fromStdString(boost::json::serialize(array));
    return copy;
}
