#pragma once

#include <boost/json/object.hpp>

#include <QDateTime>
#include <QString>
#include <QVariantList>

#include <optional>

struct TableDefinition;

/// A recently opened project of one account.
struct RecentProjects
{
    std::optional<qint64> currentClickTimesStamp;
    std::optional<QString> projectURL;
    std::optional<QString> projectName;
    std::optional<QString> iconPath;
    std::optional<QString> projectImageUrl;
    std::optional<QString> priorityKey;
    std::optional<QString> leaderName;
    std::optional<QString> projectKey;
    std::optional<qint64> userID;
    std::optional<qint64> projectID;

    static const TableDefinition &table();
    /// The fields in column order, null as an invalid QVariant.
    QVariantList values() const;
    static RecentProjects fromValues(const QVariantList &values);
    /// The text form, without secret fields.
    QString toString() const;
    /// The JSON form, without secret fields.
    boost::json::object toJson() const;

    bool operator==(const RecentProjects &) const = default;
};

size_t qHash(const RecentProjects &row, size_t seed = 0);
