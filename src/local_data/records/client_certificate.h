#pragma once

#include <boost/json/object.hpp>

#include <QDateTime>
#include <QString>
#include <QVariantList>

#include <optional>
#include <QStringList>

struct TableDefinition;

/// A client TLS certificate (a PKCS #12 file) and the base URLs it is linked
/// to. The password lives in the secure store, never in the file.
struct ClientCertificate
{
    std::optional<qint64> id;
    std::optional<QString> tag;
    std::optional<QString> path;
    std::optional<QString> password;
    std::optional<QString> baseUrlsEncoded;

    static const TableDefinition &table();
    /// The fields in column order, null as an invalid QVariant.
    QVariantList values() const;
    static ClientCertificate fromValues(const QVariantList &values);
    /// The text form, without secret fields.
    QString toString() const;
    /// The JSON form, without secret fields.
    boost::json::object toJson() const;

    /// The linked base URLs; none for a NULL or empty column. Throws
    /// std::runtime_error when the column holds no JSON array.
    QStringList baseUrls() const;
    /// The column text for a list of base URLs: a JSON array of strings.
    static QString encodeBaseUrls(const QStringList &urls);

    bool operator==(const ClientCertificate &) const = default;
};

size_t qHash(const ClientCertificate &row, size_t seed = 0);
