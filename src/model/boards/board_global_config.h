/*
 * Describes the board settings as value types, with GlobalConfig holding the others directly or,
 * for Symbols, through TimeTrackingConfig. Texts, numbers, flags and nested records are optional,
 * so a setting that was not sent can be told from one sent as empty text or false. The defaulted
 * comparisons go field by field and down into the nested records, which lets two whole
 * configurations be compared with a single ==.
 */
#pragma once

#include "model/json_types.h"

// The site's board settings that come with the older board list.

namespace model::board_list {

struct SprintConfig
{
    OptString sprintFieldId;

    static SprintConfig fromJson(const boost::json::value &json);
    boost::json::object toJson() const;
    bool operator==(const SprintConfig &) const = default;
};

struct EpicConfig
{
    OptString storyIssueTypeId;
    OptString storyIssueTypeName;
    OptString epicIssueTypeId;
    OptString epicIssueTypeName;
    OptString epicLabelFieldId;
    OptString epicStatusFieldId;
    OptInt epicStatusDoneValueId;
    OptString epicColorFieldId;
    OptString epicLinkFieldId;
    OptString epicLinkFieldName;

    static EpicConfig fromJson(const boost::json::value &json);
    boost::json::object toJson() const;
    bool operator==(const EpicConfig &) const = default;
};

struct Symbols
{
    OptString week;
    OptString day;
    OptString hour;
    OptString minute;

    static Symbols fromJson(const boost::json::value &json);
    boost::json::object toJson() const;
    bool operator==(const Symbols &) const = default;
};

struct TimeTrackingConfig
{
    /// Kept as sent (a number or a text); null when absent.
    boost::json::value hoursPerDay;
    // Like hoursPerDay this may hold any JSON kind, so check the kind before taking a number out
    // of it.
    boost::json::value daysPerWeek;
    OptString timeFormat;
    std::optional<Symbols> symbols;

    static TimeTrackingConfig fromJson(const boost::json::value &json);
    /// "symbols" is left out when there are none.
    boost::json::object toJson() const;
    // The two JSON values are compared by kind as well as content: 8 and "8" differ, and so do 8
    // and 8.0.
    bool operator==(const TimeTrackingConfig &) const = default;
};

struct UserConfig
{
    OptBool canCreateBoard;
    OptBool canCreateIssue;
    OptBool hasProjectsAccessible;
    OptBool hasFiltersAccessible;
    OptBool canCreateProject;
    OptString name;
    OptString displayName;
    OptString avatarUrl;
    OptBool isGlobalAdmin;

    static UserConfig fromJson(const boost::json::value &json);
    boost::json::object toJson() const;
    bool operator==(const UserConfig &) const = default;
};

struct GlobalConfig
{
    OptBool parallelSprints;
    OptBool daysInColumn;
    // An empty optional is not equal to a present record whose fields are all empty.
    std::optional<EpicConfig> epicConfig;
    std::optional<SprintConfig> sprintConfig;
    OptString dateFormat;
    OptString userTimeZoneLabel;
    OptString numberGroupingSeparator;
    OptString numberDecimalSeparator;
    std::optional<TimeTrackingConfig> timeTrackingConfig;
    OptString dateTimePickerFormat;
    OptString quickCreateDefaultIssueTypeId;
    std::optional<UserConfig> userConfig;
    OptBool isSampleDataAvailable;
    OptBool kanPlanLabEnabled;

    static GlobalConfig fromJson(const boost::json::value &json);
    boost::json::object toJson() const;
    // Needs == on every nested record, so a new member type must be comparable too.
    bool operator==(const GlobalConfig &) const = default;
};

} // namespace model::board_list
