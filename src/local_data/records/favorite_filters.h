#pragma once

#include <boost/json/object.hpp>

#include <QDateTime>
#include <QString>
#include <QVariantList>

#include <optional>

struct TableDefinition;

/// A favourite filter of one account.
struct FavoriteFilters
{
    std::optional<qint64> currentClickTimesStamp;
    std::optional<QString> filterURL;
    std::optional<QString> filterName;
    std::optional<qint64> userID;

    static const TableDefinition &table();
    /// The fields in column order, null as an invalid QVariant.
    QVariantList values() const;
    static FavoriteFilters fromValues(const QVariantList &values);
    /// The text form, without secret fields.
    QString toString() const;
    /// The JSON form, without secret fields.
    boost::json::object toJson() const;

    bool operator==(const FavoriteFilters &) const = default;
};

size_t qHash(const FavoriteFilters &row, size_t seed = 0);
