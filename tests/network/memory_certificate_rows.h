#pragma once

#include "network/certificates_manager/local_data/client_certificate_rows.h"

/// Certificate rows held in memory, numbered like an auto-increment column.
class MemoryCertificateRows final : public ClientCertificateRows
{
public:
    QCoro::Task<QList<ClientCertificate>> getAllCertificates() override
    {
        // A copy: GCC 12 moves from a member named in co_return.
        const QList<ClientCertificate> copy = rows;
        co_return copy;
    }
    QCoro::Task<qint64> insertClientCertificate(ClientCertificate certificate) override
    {
        certificate.id = ++lastId;
        rows.append(certificate);
        co_return certificate.id;
    }
    QCoro::Task<> updateClientCertificate(ClientCertificate certificate) override
    {
        for (auto &row : rows) {
            if (row.id == certificate.id)
                row = certificate;
        }
        co_return;
    }
    QCoro::Task<> deleteClientCertificate(ClientCertificate certificate) override
    {
        rows.removeIf([&](const ClientCertificate &row) { return row.id == certificate.id; });
        co_return;
    }

    QList<ClientCertificate> rows;
    qint64 lastId = 0;
};
