/*
 * Reads the site-wide board settings from JSON and writes them back. GlobalConfig is the root: its
 * fromJson asks the reader for the epic, sprint, time tracking and user records, and
 * TimeTrackingConfig asks for Symbols one level further down. Each toJson adds its keys under the
 * same names that its fromJson reads, so the two must be changed as a pair. The functions keep no
 * state beyond the record they build or write.
 */
#include "model/boards/board_global_config.h"

#include "model/json_reader.h"
#include "model/json_writer.h"

namespace model::board_list {

SprintConfig SprintConfig::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "SprintConfig");
    return SprintConfig{r.text("sprintFieldId")};
}

boost::json::object SprintConfig::toJson() const
{
    return JsonWriter(1).add("sprintFieldId", sprintFieldId).take();
}

EpicConfig EpicConfig::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "EpicConfig");
    EpicConfig config;
    // The fields are assigned by name, so the order of these lines does not decide which field
    // gets which value, unlike the positional form in Symbols.
    config.storyIssueTypeId = r.text("storyIssueTypeId");
    config.storyIssueTypeName = r.text("storyIssueTypeName");
    config.epicIssueTypeId = r.text("epicIssueTypeId");
    config.epicIssueTypeName = r.text("epicIssueTypeName");
    config.epicLabelFieldId = r.text("epicLabelFieldId");
    config.epicStatusFieldId = r.text("epicStatusFieldId");
    // The one id of this record read as an integer; the other ids, such as epicStatusFieldId, are
    // texts.
    config.epicStatusDoneValueId = r.integer("epicStatusDoneValueId");
    config.epicColorFieldId = r.text("epicColorFieldId");
    config.epicLinkFieldId = r.text("epicLinkFieldId");
    config.epicLinkFieldName = r.text("epicLinkFieldName");
    return config;
}

boost::json::object EpicConfig::toJson() const
{
    // The number given to the writer equals the number of keys added, here 10. A new field needs a
    // read above, an add below and a higher number.
    return JsonWriter(10)
        .add("storyIssueTypeId", storyIssueTypeId)
        .add("storyIssueTypeName", storyIssueTypeName)
        .add("epicIssueTypeId", epicIssueTypeId)
        .add("epicIssueTypeName", epicIssueTypeName)
        .add("epicLabelFieldId", epicLabelFieldId)
        .add("epicStatusFieldId", epicStatusFieldId)
        .add("epicStatusDoneValueId", epicStatusDoneValueId)
        .add("epicColorFieldId", epicColorFieldId)
        .add("epicLinkFieldId", epicLinkFieldId)
        .add("epicLinkFieldName", epicLinkFieldName)
        .take();
}

Symbols Symbols::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "Symbols");
    // Filled by position in the order week, day, hour, minute. All four are texts, so the compiler
    // would not notice if two were swapped.
    return Symbols{r.text("week"), r.text("day"), r.text("hour"), r.text("minute")};
}

boost::json::object Symbols::toJson() const
{
    return JsonWriter(4).add("week", week).add("day", day).add("hour", hour).add("minute", minute).take();
}

TimeTrackingConfig TimeTrackingConfig::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "TimeTrackingConfig");
    TimeTrackingConfig config;
    // anyValue keeps the JSON kind instead of forcing one: a sent 8 stays a number and a sent "8"
    // stays a text. Code that uses these two fields has to handle both.
    config.hoursPerDay = r.anyValue("hoursPerDay");
    config.daysPerWeek = r.anyValue("daysPerWeek");
    config.timeFormat = r.text("timeFormat");
    config.symbols = r.record<Symbols>("symbols");
    return config;
}

boost::json::object TimeTrackingConfig::toJson() const
{
    JsonWriter writer(4);
    writer.add("hoursPerDay", hoursPerDay).add("daysPerWeek", daysPerWeek).add("timeFormat", timeFormat);
    // Only symbols is guarded. The three keys above go to the writer even when they hold null or
    // nothing, so a record without symbols adds three keys where 4 were announced.
    if (symbols)
        writer.add("symbols", symbols);
    return writer.take();
}

UserConfig UserConfig::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "UserConfig");
    UserConfig config;
    // Each flag is an optional bool, so a permission that was not sent stays empty and differs
    // from an explicit false. Callers choose what an empty one means.
    config.canCreateBoard = r.flag("canCreateBoard");
    config.canCreateIssue = r.flag("canCreateIssue");
    config.hasProjectsAccessible = r.flag("hasProjectsAccessible");
    config.hasFiltersAccessible = r.flag("hasFiltersAccessible");
    config.canCreateProject = r.flag("canCreateProject");
    config.name = r.text("name");
    config.displayName = r.text("displayName");
    config.avatarUrl = r.text("avatarUrl");
    config.isGlobalAdmin = r.flag("isGlobalAdmin");
    return config;
}

boost::json::object UserConfig::toJson() const
{
    return JsonWriter(9)
        .add("canCreateBoard", canCreateBoard)
        .add("canCreateIssue", canCreateIssue)
        .add("hasProjectsAccessible", hasProjectsAccessible)
        .add("hasFiltersAccessible", hasFiltersAccessible)
        .add("canCreateProject", canCreateProject)
        .add("name", name)
        .add("displayName", displayName)
        .add("avatarUrl", avatarUrl)
        .add("isGlobalAdmin", isGlobalAdmin)
        .take();
}

GlobalConfig GlobalConfig::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "GlobalConfig");
    GlobalConfig config;
    config.parallelSprints = r.flag("parallelSprints");
    config.daysInColumn = r.flag("daysInColumn");
    // The nested settings are optional records: one that is absent leaves its field empty, and the
    // rest of the configuration is still read.
    config.epicConfig = r.record<EpicConfig>("epicConfig");
    config.sprintConfig = r.record<SprintConfig>("sprintConfig");
    config.dateFormat = r.text("dateFormat");
    config.userTimeZoneLabel = r.text("userTimeZoneLabel");
    config.numberGroupingSeparator = r.text("numberGroupingSeparator");
    config.numberDecimalSeparator = r.text("numberDecimalSeparator");
    config.timeTrackingConfig = r.record<TimeTrackingConfig>("timeTrackingConfig");
    config.dateTimePickerFormat = r.text("dateTimePickerFormat");
    config.quickCreateDefaultIssueTypeId = r.text("quickCreateDefaultIssueTypeId");
    config.userConfig = r.record<UserConfig>("userConfig");
    config.isSampleDataAvailable = r.flag("isSampleDataAvailable");
    config.kanPlanLabEnabled = r.flag("kanPlanLabEnabled");
    return config;
}

boost::json::object GlobalConfig::toJson() const
{
    // All 14 fields are handed over, nested records included. They are not checked for presence
    // first, so an empty epicConfig is left to the writer, whereas TimeTrackingConfig skips its
    // empty symbols itself.
    return JsonWriter(14)
        .add("parallelSprints", parallelSprints)
        .add("daysInColumn", daysInColumn)
        .add("epicConfig", epicConfig)
        .add("sprintConfig", sprintConfig)
        .add("dateFormat", dateFormat)
        .add("userTimeZoneLabel", userTimeZoneLabel)
        .add("numberGroupingSeparator", numberGroupingSeparator)
        .add("numberDecimalSeparator", numberDecimalSeparator)
        .add("timeTrackingConfig", timeTrackingConfig)
        .add("dateTimePickerFormat", dateTimePickerFormat)
        .add("quickCreateDefaultIssueTypeId", quickCreateDefaultIssueTypeId)
        .add("userConfig", userConfig)
        .add("isSampleDataAvailable", isSampleDataAvailable)
        .add("kanPlanLabEnabled", kanPlanLabEnabled)
        .take();
}

} // namespace model::board_list
