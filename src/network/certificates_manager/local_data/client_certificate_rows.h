#pragma once

#include "network/certificates_manager/client_certificate.h"

#include <QList>

#include <QCoroTask>

/// The certificate rows of the app database as the certificate manager uses
/// them. The database implements it; its failures reach the caller unchanged.
class ClientCertificateRows
{
public:
    virtual ~ClientCertificateRows() = default;

    /// Every row in table order, each with its password from the secure store.
    virtual QCoro::Task<QList<ClientCertificate>> getAllCertificates() = 0;
    /// Inserts the row; gives the new id.
    virtual QCoro::Task<qint64> insertClientCertificate(ClientCertificate certificate) = 0;
    /// Replaces every column of the row with the same id.
    virtual QCoro::Task<> updateClientCertificate(ClientCertificate certificate) = 0;
    /// Deletes the row with the same id and its secure-store entry.
    virtual QCoro::Task<> deleteClientCertificate(ClientCertificate certificate) = 0;
};
