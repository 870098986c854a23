#pragma once

#include "model/json_types.h"

#include <boost/json/object.hpp>
#include <boost/json/value.hpp>

#include <QList>

#include <optional>

/// The view and view-set records of product discovery as the GraphQL gateway sends them. Every
/// member is optional; a value of another JSON kind fails the whole read. Writing gives the keys
/// in table order: scalars and raw values always (empty as null), nested records and lists only
/// when present.
namespace model::jpd_views {

struct PolarisFieldsFormulaParameters
{
    OptString rollup;
    OptString agg;
    OptString play;
    OptString aspect;
    static PolarisFieldsFormulaParameters fromJson(const boost::json::value &json);
    boost::json::object toJson() const;
};

struct PolarisFieldsFormula
{
    OptString templateText;
    std::optional<PolarisFieldsFormulaParameters> parameters;
    static PolarisFieldsFormula fromJson(const boost::json::value &json);
    boost::json::object toJson() const;
};

struct Parameters
{
    OptInt maxSpend;
    static Parameters fromJson(const boost::json::value &json);
    boost::json::object toJson() const;
};

struct Play
{
    OptString id;
    OptString kind;
    OptString label;
    std::optional<Parameters> parameters;
    OptString typeName;
    static Play fromJson(const boost::json::value &json);
    boost::json::object toJson() const;
};

/// One option of a field; equal by id.
struct Options
{
    OptString id;
    OptString label;
    OptInt weight;
    OptString typeName;
    static Options fromJson(const boost::json::value &json);
    /// The id is written as its part after the last "/".
    boost::json::object toJson() const;
    bool operator==(const Options &other) const { return id == other.id; }
};

size_t qHash(const Options &option, size_t seed = 0);

struct Presentation
{
    OptString type;
    OptString typeName;
    static Presentation fromJson(const boost::json::value &json);
    boost::json::object toJson() const;
};

struct ValueRules
{
    OptString value;
    OptString op;
    OptString typeName;
    static ValueRules fromJson(const boost::json::value &json);
    boost::json::object toJson() const;
};

struct PolarisValueDecoration
{
    OptString emoji;
    OptString backgroundColor;
    OptBool highlightContainer;
    OptString typeName;
    static PolarisValueDecoration fromJson(const boost::json::value &json);
    boost::json::object toJson() const;
};

struct Decorations
{
    OptString id;
    std::optional<QList<ValueRules>> valueRules;
    std::optional<PolarisValueDecoration> valueDecoration;
    OptString typeName;
    static Decorations fromJson(const boost::json::value &json);
    boost::json::object toJson() const;
};

/// A field: a key reference inside a view, or a full field of the project configuration.
/// Equal (and hashed) by its Jira key; two empty keys are equal.
struct PolarisField
{
    OptString typeName;
    /// From "id", else from "key"; written under "id".
    OptString id;
    OptString builtin;
    boost::json::value fieldId;
    OptString jiraFieldKey;
    OptString label;
    OptBool editable;
    OptBool sortable;
    std::optional<PolarisFieldsFormula> formula;
    OptString description;
    boost::json::value emoji;
    std::optional<QList<Decorations>> decorations;
    std::optional<Presentation> presentation;
    std::optional<QList<Options>> options;
    std::optional<Options> archivedOption;
    boost::json::value configuration;
    std::optional<Play> play;

    static PolarisField fromJson(const boost::json::value &json);
    boost::json::object toJson() const;
    bool operator==(const PolarisField &other) const { return jiraFieldKey.value_or(QString()) == other.jiraFieldKey.value_or(QString()); }
};

size_t qHash(const PolarisField &field, size_t seed = 0);

/// One value of a saved filter.
struct Values
{
    OptString stringValue;
    boost::json::value numericValue;
    boost::json::value op;
    OptString typeName;
    static Values fromJson(const boost::json::value &json);
    boost::json::object toJson() const;
    /// "stringValue : ... \n numericValue : ... \n operator : ... \n __typename : ...".
    QString toString() const;
};

/// One entry of a view's saved filter; equal by its field's Jira key.
struct PolarisFilteringField
{
    OptString type;
    std::optional<PolarisField> field;
    std::optional<QList<Values>> values;
    OptString typeName;
    static PolarisFilteringField fromJson(const boost::json::value &json);
    boost::json::object toJson() const;
    QString toString() const;
    QString fieldKey() const { return field ? field->jiraFieldKey.value_or(QString()) : QString(); }
    bool operator==(const PolarisFilteringField &other) const { return fieldKey() == other.fieldKey(); }
};

size_t qHash(const PolarisFilteringField &filter, size_t seed = 0);

/// One sort key; equal by its field's Jira key.
struct PolarisSortingField
{
    OptString order;
    std::optional<PolarisField> field;
    OptString typeName;
    static PolarisSortingField fromJson(const boost::json::value &json);
    boost::json::object toJson() const;
    QString fieldKey() const { return field ? field->jiraFieldKey.value_or(QString()) : QString(); }
    bool operator==(const PolarisSortingField &other) const { return fieldKey() == other.fieldKey(); }
};

size_t qHash(const PolarisSortingField &sort, size_t seed = 0);

struct Axes
{
    OptString dimension;
    std::optional<PolarisField> field;
    boost::json::value fieldOptions;
    boost::json::value reversed;
    OptString typeName;
    static Axes fromJson(const boost::json::value &json);
    boost::json::object toJson() const;
};

struct MatrixConfig
{
    std::optional<QList<Axes>> axes;
    OptString typeName;
    static MatrixConfig fromJson(const boost::json::value &json);
    boost::json::object toJson() const;
    /// {"axes": each axis in full}, without the record's own type name.
    boost::json::object toGraphQLJson() const;
};

struct TimelineConfig
{
    std::optional<PolarisField> startDateField;
    std::optional<PolarisField> dueDateField;
    OptString mode;
    OptString startTimestamp;
    OptString endTimestamp;
    OptString typeName;
    static TimelineConfig fromJson(const boost::json::value &json);
    boost::json::object toJson() const;
};

struct TableColumnSizes
{
    std::optional<PolarisField> field;
    OptInt size;
    OptString typeName;
    static TableColumnSizes fromJson(const boost::json::value &json);
    boost::json::object toJson() const;
    /// {"field": the column's key, when it has a field; "size"}.
    boost::json::object toGrapQLJson() const;
};

} // namespace model::jpd_views
