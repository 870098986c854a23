#pragma once

#include <boost/json/object.hpp>

#include <QDateTime>
#include <QString>
#include <QVariantList>

#include <optional>

struct TableDefinition;

/// A recently opened item (issue, project, board, dashboard) of one account.
struct RecentlyViewed
{
    std::optional<qint64> currentClickTimesStamp;
    std::optional<QString> itemURL;
    std::optional<QString> itemIconURL;
    std::optional<QString> itemType;
    std::optional<QString> itemKeys;
    std::optional<QString> itemName;
    std::optional<QString> projectType;
    std::optional<qint64> userID;
    std::optional<qint64> projectID;
    std::optional<bool> sprintSupportEnabled;

    static const TableDefinition &table();
    /// The fields in column order, null as an invalid QVariant.
    QVariantList values() const;
    static RecentlyViewed fromValues(const QVariantList &values);
    /// The text form, without secret fields.
    QString toString() const;
    /// The JSON form, without secret fields.
    boost::json::object toJson() const;

    bool operator==(const RecentlyViewed &) const = default;
};

size_t qHash(const RecentlyViewed &row, size_t seed = 0);
