#pragma once

#include "model/boards/board_data/board_data_reads.h"
#include "model/extra_fields.h"

#include <QList>

#include <optional>

// The records of the older board REST's issues, namesakes of the shared records: they live in a
// namespace of their own.
namespace model::board_data {

struct EpicField
{
    OptString id;
    OptString label;
    OptBool editable;
    OptString renderer;
    OptInt issueId;
    OptString summary;
    OptString epicKey;
    OptString epicColor;
    OptString color;
    OptString text;
    OptString issueTypeId;
    OptString issueTypeIconUrl;
    OptBool canRemoveEpic;

    static EpicField fromJson(const boost::json::value &json);
    boost::json::object toJson() const;
};

struct StatFieldValue
{
    OptDouble value;
    OptString text;

    static StatFieldValue fromJson(const boost::json::value &json);
    boost::json::object toJson() const;
};

struct ColumnStatistic
{
    OptString statFieldId;
    std::optional<StatFieldValue> statFieldValue;

    static ColumnStatistic fromJson(const boost::json::value &json);
    boost::json::object toJson() const;
};

struct TimeInColumn
{
    OptInt enteredStatus;
    OptInt durationPreviously;

    static TimeInColumn fromJson(const boost::json::value &json);
    boost::json::object toJson() const;
};

/// One issue of the whole-board or backlog data: its card colour, extra lines and flag.
struct Issue
{
    OptInt id;
    OptString key;
    OptBool hidden;
    OptString typeId;
    OptString summary;
    OptString priorityId;
    OptString priorityUrl;
    OptBool done;
    OptString assignee;
    std::optional<EpicField> epicField;
    OptString typeUrl;
    OptBool flagged;
    OptString color;
    OptString assigneeName;
    OptString avatarUrl;
    OptBool hasCustomUserAvatar;
    std::optional<ColumnStatistic> columnStatistic;
    OptBool estimateStatisticRequired;
    OptString statusId;
    std::optional<TimeInColumn> timeInColumn;
    OptInt projectId;
    std::optional<QList<ExtraFields>> extraFields;

    static Issue fromJson(const boost::json::value &json);
    /// Leaves out "flagged".
    boost::json::object toJson() const;
};

} // namespace model::board_data
