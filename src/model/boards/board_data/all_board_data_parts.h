/*
 * Holds the data shapes for the parts of a whole-board answer that surround its issues, from
 * columns and swimlanes to ranking and etags. The records follow one pattern: public optional or
 * list fields, a static fromJson that builds the record from a JSON value, and a const toJson that
 * gives an object back. Smaller records sit by value inside larger ones, as Columns does in
 * ColumnsData, so copying a parent copies its children too.
 */
#pragma once

#include "model/boards/board_data/board_data_issue.h"

namespace model::board_data {

struct Columns
{
    OptInt id;
    OptString name;
    // A plain list, so this field cannot tell a missing list from an empty one;
    // ColumnsData::columns, being optional, can.
    QList<QString> statusIds;
    OptDouble statisticsFieldValue;

    static Columns fromJson(const boost::json::value &json);
    boost::json::object toJson() const;
};

struct ColumnsData
{
    OptInt rapidViewId;
    std::optional<QList<Columns>> columns;

    static ColumnsData fromJson(const boost::json::value &json);
    boost::json::object toJson() const;
};

struct Swimlanes
{
    OptInt id;
    OptString name;
    OptString query;
    OptString description;
    QList<qint64> issueIds;
    OptBool maxIssuesExceeded;
    OptBool defaultSwimlane;

    static Swimlanes fromJson(const boost::json::value &json);
    boost::json::object toJson() const;
};

struct CustomSwimlanesData
{
    std::optional<QList<Swimlanes>> swimlanes;

    static CustomSwimlanesData fromJson(const boost::json::value &json);
    boost::json::object toJson() const;
};

struct SwimlanesData
{
    OptInt rapidViewId;
    OptString swimlaneStrategy;
    // Optional at two levels: check this field and then its swimlanes before walking the list,
    // since either may be empty on its own.
    std::optional<CustomSwimlanesData> customSwimlanesData;

    static SwimlanesData fromJson(const boost::json::value &json);
    boost::json::object toJson() const;
};

/// A project of the whole-board data; a namesake of the shared project records.
struct Projects
{
    OptInt id;

    static Projects fromJson(const boost::json::value &json);
    boost::json::object toJson() const;
};

struct IssuesData
{
    OptInt rapidViewId;
    // Inside this namespace Issue means board_data::Issue, so a shared record of the same name
    // does not fit here.
    std::optional<QList<Issue>> issues;
    std::optional<QList<Projects>> projects;
    OptBool canRelease;
    OptBool hasBulkChangePermission;
    OptBool issueArchivingEnabled;

    static IssuesData fromJson(const boost::json::value &json);
    boost::json::object toJson() const;
};

struct CanRankPerProject
{
    OptInt projectId;
    OptString projectKey;
    OptBool canRank;

    static CanRankPerProject fromJson(const boost::json::value &json);
    boost::json::object toJson() const;
};

/// Read from "canRankProject", written as "canRankPerProject", as the server's two forms have it.
struct OrderData
{
    OptInt rapidViewId;
    OptBool rankable;
    OptInt rankCustomFieldId;
    std::optional<QList<CanRankPerProject>> canRankPerProject;

    static OrderData fromJson(const boost::json::value &json);
    boost::json::object toJson() const;
};

struct SprintsData
{
    OptInt rapidViewId;
    OptBool canManageSprints;

    static SprintsData fromJson(const boost::json::value &json);
    boost::json::object toJson() const;
};

struct EtagData
{
    OptInt rapidViewId;
    OptInt issueCount;
    OptInt lastUpdated;
    OptString quickFilters;
    OptString sprints;
    OptString etag;
    OptBool emptyFilterBoard;

    static EtagData fromJson(const boost::json::value &json);
    boost::json::object toJson() const;
};

struct EpicData
{
    OptInt epicsCount;

    static EpicData fromJson(const boost::json::value &json);
    boost::json::object toJson() const;
};

} // namespace model::board_data
