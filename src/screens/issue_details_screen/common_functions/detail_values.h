#pragma once

#include "model/json_types.h"

#include <QList>

#include <memory>
#include <optional>

/// The values the detail rows read from Jira's JSON. Every listed key is read: a key holding
/// another kind of value fails the whole record (model::ReadError); an absent or null key is
/// accepted. Keys the rows do not use are checked and dropped.
namespace detail_values {

/// A duration as Jira words it ("2h 30m"); the milliseconds are checked, not kept.
struct GoalDuration
{
    model::OptString friendly;
    static GoalDuration fromJson(const boost::json::value &json);
};

struct OngoingCycle
{
    model::OptBool breached;
    model::OptBool paused;
    std::optional<GoalDuration> goal;
    std::optional<GoalDuration> remaining;
    static OngoingCycle fromJson(const boost::json::value &json);
};

struct CompletedCycle
{
    model::OptBool breached;
    std::optional<GoalDuration> goal;
    std::optional<GoalDuration> remaining;
    static CompletedCycle fromJson(const boost::json::value &json);
};

struct SlaValues
{
    model::OptString id;
    model::OptString name;
    std::optional<OngoingCycle> ongoingCycle;
    std::optional<QList<CompletedCycle>> completedCycles;
    static SlaValues fromJson(const boost::json::value &json);
};

/// The service-level agreements of a request.
struct SlaResponse
{
    model::OptInt size;
    std::optional<QList<SlaValues>> values;
    static SlaResponse fromJson(const boost::json::value &json);
};

struct RelatedArticle
{
    model::OptString id;
    model::OptString title;
    model::OptString url;
    static RelatedArticle fromJson(const boost::json::value &json);
};

struct RelatedArticlesResponse
{
    QList<RelatedArticle> results;
    static RelatedArticlesResponse fromJson(const boost::json::value &json);
};

/// A select option.
struct CustomField
{
    model::OptString id;
    model::OptString value;
    static CustomField fromJson(const boost::json::value &json);
};

/// A cascading option; its child is read by the same rule, to any depth.
struct OptionWithChild
{
    model::OptString value;
    model::OptString id;
    std::shared_ptr<const OptionWithChild> child;
    static OptionWithChild fromJson(const boost::json::value &json);
};

struct Security
{
    model::OptString id;
    model::OptString name;
    static Security fromJson(const boost::json::value &json);
};

struct TempoAccountField
{
    model::OptString id;
    model::OptString key;
    model::OptString name;
    static TempoAccountField fromJson(const boost::json::value &json);
};

} // namespace detail_values
