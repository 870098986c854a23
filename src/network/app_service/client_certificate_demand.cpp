/*
 * Searches the error text for OpenSSL's alert wording, ignoring case; an empty text or one with
 * neither phrase gives false.
 */
#include "network/app_service/client_certificate_demand.h"

namespace ClientCertificateDemand {

bool isDemand(const QString &errorText, bool certificateSent)
{
    if (errorText.contains(QLatin1String("alert certificate required"), Qt::CaseInsensitive))
        return true;
    return !certificateSent && errorText.contains(QLatin1String("alert handshake failure"), Qt::CaseInsensitive);
}

} // namespace ClientCertificateDemand
