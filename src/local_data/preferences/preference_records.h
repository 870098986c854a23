#pragma once

#include <boost/json/value.hpp>

#include <QString>
#include <QStringList>

#include <optional>

// The least of the board records that the preference store reads and writes.
// They stand in until the board screens' records exist; then the wrapper takes
// those instead (the list view's and the queues' records come from the model). Their JSON forms
// are the stored ones, read and written by the model's JsonReader and
// JsonWriter (a mistyped member fails with model::ReadError).
namespace stored {

/// The issue list's density, stored by its name.
enum class IssueListViewEnum { roomy, cozy, compact };

/// The map kind of the location picker, stored by its position.
enum class MapKind { none, normal, satellite, terrain, hybrid };

struct Project
{
    QString id;
    QString key;
};

struct Board
{
    std::optional<qint64> id;
    QString type;
};

struct Sprint
{
    std::optional<qint64> id;
    bool isSelected = false;
    bool operator==(const Sprint &) const = default;
};

struct BoardQuickFilter
{
    std::optional<qint64> id;
    std::optional<qint64> boardId;
    std::optional<QString> description;
    std::optional<QString> jql;
    std::optional<QString> name;
    std::optional<qint64> position;
    bool isSelected = false;
    bool operator==(const BoardQuickFilter &) const = default;

    /// "id", "jql" and "name"; a filter read back is selected.
    static BoardQuickFilter fromJson(const boost::json::value &json);
    boost::json::object toJson() const;
};

} // namespace stored
