#pragma once

#include <boost/json/object.hpp>

#include <QDateTime>
#include <QString>
#include <QVariantList>

#include <optional>

struct TableDefinition;

/// The page an account chose as its first screen; one row per account.
struct HomePageItem
{
    std::optional<qint64> userId;
    std::optional<QString> homePageId;
    std::optional<QString> homePageKey;
    std::optional<QString> homePageTitle;

    static const TableDefinition &table();
    /// The fields in column order, null as an invalid QVariant.
    QVariantList values() const;
    static HomePageItem fromValues(const QVariantList &values);
    /// The text form, without secret fields.
    QString toString() const;
    /// The JSON form, without secret fields.
    boost::json::object toJson() const;

    bool operator==(const HomePageItem &) const = default;
};

size_t qHash(const HomePageItem &row, size_t seed = 0);
