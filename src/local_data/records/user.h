#pragma once

#include <boost/json/object.hpp>

#include <QDateTime>
#include <QString>
#include <QVariantList>

#include <optional>

struct TableDefinition;

/// A signed-in account: one row of "user_table". The two secret fields live in
/// the secure store, never in the file; rows read from the database carry them.
struct User
{
    std::optional<qint64> userId;
    std::optional<QString> baseUrl;
    std::optional<QString> key;
    std::optional<QString> tempoCloudAuthenticationToken;
    std::optional<QString> username;
    std::optional<QString> authentication;
    std::optional<QString> authenticationType;
    std::optional<QString> emailAddress;
    std::optional<QString> accountId;
    std::optional<QString> displayName;
    std::optional<QString> timeZone;
    std::optional<QString> avatarURL;
    std::optional<QString> jiraVersion;
    std::optional<QDateTime> timeDate;
    std::optional<QString> signature;
    bool isCloud = false;
    bool isLoggedIn = true;
    std::optional<QString> cloudCustomDomainUrl;

    static const TableDefinition &table();
    /// The fields in column order, null as an invalid QVariant.
    QVariantList values() const;
    static User fromValues(const QVariantList &values);
    /// The text form, without secret fields.
    QString toString() const;
    /// The JSON form, without secret fields.
    boost::json::object toJson() const;

    bool operator==(const User &) const = default;
};

size_t qHash(const User &row, size_t seed = 0);
