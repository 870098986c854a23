#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QSslCertificate>
#include <QString>
#include <QStringList>

namespace fake_jira {

/// One request as the fake received it.
struct RecordedRequest {
    QByteArray method;            ///< "GET", "POST", ...
    QString path;                 ///< percent-decoded path, e.g. "/rest/api/3/issue/TRL-1"
    QByteArray rawQuery;          ///< the query exactly as sent, still encoded, without "?"
    /// The query decoded the way Jira (a servlet container) decodes it: split on "&" and the
    /// first "=", "+" read as a blank, then percent-decoded as UTF-8. Order and repeats kept.
    QList<QPair<QString, QString>> query;
    QList<QPair<QByteArray, QByteArray>> headers; ///< names as sent
    QByteArray body;
    bool encrypted = false;             ///< came over TLS
    QSslCertificate clientCertificate;  ///< null unless the client presented one

    /// First value of a query item, or a null QString when absent.
    QString queryValue(const QString &name) const;
    /// Every value of a repeated query item, in order.
    QStringList queryValues(const QString &name) const;
    bool hasQueryItem(const QString &name) const;
    /// Header value by case-insensitive name; null when absent.
    QByteArray header(const QByteArray &name) const;
    bool hasHeader(const QByteArray &name) const;
    /// True when the request carries any credential: an Authorization or Cookie header or a
    /// client certificate.
    bool carriesCredentials() const;

    /// Decodes a query string the way Jira does (see `query`).
    static QList<QPair<QString, QString>> decodeQuery(const QByteArray &rawQuery);
};

} // namespace fake_jira
