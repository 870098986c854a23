/*
 * Converts the building blocks of a view, such as fields, filters, sorts, axes and column sizes,
 * between JSON and records. Larger records read smaller ones through recordOf and optionalList,
 * and the toJson methods pass them back to a Writer under the same keys. Members whose JSON type
 * is left open are carried as raw values. Several records also have a hash, built from one
 * identifying member, and the filter records have a text form.
 */
#include "model/jira_product_discovery/jpd_view_parts.h"

#include "model/jira_product_discovery/jpd_writing.h"
#include "model/json_reader.h"

#include <QHash>

namespace model::jpd_views {

using jpd_writing::Writer;
using jpd_writing::raw;
using jpd_writing::recordOf;

// The values in the braces are matched to members by position. All four are texts, so a swapped
// pair would still compile and silently mix up the formula's parameters; the same care applies to
// the other readers written this way.
PolarisFieldsFormulaParameters PolarisFieldsFormulaParameters::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "PolarisFieldsFormulaParameters");
    return {r.text("rollup"), r.text("agg"), r.text("play"), r.text("aspect")};
}

boost::json::object PolarisFieldsFormulaParameters::toJson() const
{
    return Writer().text("rollup", rollup).text("agg", agg).text("play", play).text("aspect", aspect).take();
}

PolarisFieldsFormula PolarisFieldsFormula::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "PolarisFieldsFormula");
    return {r.text("template"), recordOf<PolarisFieldsFormulaParameters>(r, "parameters")};
}

// The member is called templateText because "template" is a C++ keyword; "operator" is likewise
// held as op in the records below.
boost::json::object PolarisFieldsFormula::toJson() const
{
    return Writer().text("template", templateText).record("parameters", parameters).take();
}

Parameters Parameters::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "Parameters");
    return {r.integer("maxSpend")};
}

boost::json::object Parameters::toJson() const
{
    return Writer().integer("maxSpend", maxSpend).take();
}

// The parameters form an optional record of their own, so a play can lack them while its other
// members are set.
Play Play::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "Play");
    return {r.text("id"), r.text("kind"), r.text("label"), recordOf<Parameters>(r, "parameters"), r.text("__typename")};
}

boost::json::object Play::toJson() const
{
    return Writer()
        .text("id", id)
        .text("kind", kind)
        .text("label", label)
        .record("parameters", parameters)
        .text("__typename", typeName)
        .take();
}

Options Options::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "Options");
    return {r.text("id"), r.text("label"), r.integer("weight"), r.text("__typename")};
}

boost::json::object Options::toJson() const
{
    // Keeps only what follows the last slash: "x/y/12" is written as "12", and "12" stays "12". An
    // id that ends in a slash becomes empty text, and a missing id stays missing. Writing an
    // option and reading it again may therefore give a different id from the one first read.
    const OptString shortId = id ? OptString(id->section(QLatin1Char('/'), -1)) : OptString();
    return Writer().text("id", shortId).text("label", label).integer("weight", weight).text("__typename", typeName).take();
}

// A missing id and an empty one give the same text hash; the XOR flips the lowest bit for a
// present id, so the two still differ. Options that compare equal must hash equally, so a change
// to their equality has to be matched here.
size_t qHash(const Options &option, size_t seed)
{
    return ::qHash(option.id.value_or(QString()), seed) ^ size_t(option.id.has_value());
}

Presentation Presentation::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "Presentation");
    return {r.text("type"), r.text("__typename")};
}

boost::json::object Presentation::toJson() const
{
    return Writer().text("type", type).text("__typename", typeName).take();
}

// The operator is read as text here, whereas Values below keeps its operator as raw JSON.
ValueRules ValueRules::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "ValueRules");
    return {r.text("value"), r.text("operator"), r.text("__typename")};
}

boost::json::object ValueRules::toJson() const
{
    return Writer().text("value", value).text("operator", op).text("__typename", typeName).take();
}

PolarisValueDecoration PolarisValueDecoration::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "PolarisValueDecoration");
    return {r.text("emoji"), r.text("backgroundColor"), r.flag("highlightContainer"), r.text("__typename")};
}

boost::json::object PolarisValueDecoration::toJson() const
{
    return Writer()
        .text("emoji", emoji)
        .text("backgroundColor", backgroundColor)
        .flag("highlightContainer", highlightContainer)
        .text("__typename", typeName)
        .take();
}

// Pairs a list of rules with the look they lead to. Either part may be absent, and an absent rule
// list is kept apart from an empty one.
Decorations Decorations::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "Decorations");
    return {r.text("id"), r.optionalList<ValueRules>("valueRules"),
            recordOf<PolarisValueDecoration>(r, "valueDecoration"), r.text("__typename")};
}

boost::json::object Decorations::toJson() const
{
    return Writer()
        .text("id", id)
        .list("valueRules", valueRules)
        .record("valueDecoration", valueDecoration)
        .text("__typename", typeName)
        .take();
}

// Members are assigned by name instead of by position, which keeps this long record from depending
// on the order of its declaration.
PolarisField PolarisField::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "PolarisField");
    PolarisField field;
    field.typeName = r.text("__typename");
    // References to a field may carry their identifier under "key" instead of "id". Both end up in
    // id, which keyOf uses when a view is saved.
    field.id = r.has("id") ? r.text("id") : r.text("key");
    field.builtin = r.text("builtin");
    // Kept as raw JSON, as are the emoji and the configuration below, so a number, text or object
    // passes through unconverted.
    field.fieldId = raw(r, "fieldId");
    field.jiraFieldKey = r.text("jiraFieldKey");
    field.label = r.text("label");
    field.editable = r.flag("editable");
    field.sortable = r.flag("sortable");
    field.formula = recordOf<PolarisFieldsFormula>(r, "formula");
    field.description = r.text("description");
    field.emoji = raw(r, "emoji");
    field.decorations = r.optionalList<Decorations>("decorations");
    field.presentation = recordOf<Presentation>(r, "presentation");
    field.options = r.optionalList<Options>("options");
    field.archivedOption = recordOf<Options>(r, "archivedOption");
    field.configuration = raw(r, "configuration");
    field.play = recordOf<Play>(r, "play");
    return field;
}

// The identifier goes out under "id" even if it was read from "key", so {"key": "a"} is written
// with "id": "a".
boost::json::object PolarisField::toJson() const
{
    return Writer()
        .text("__typename", typeName)
        .text("id", id)
        .text("builtin", builtin)
        .raw("fieldId", fieldId)
        .text("jiraFieldKey", jiraFieldKey)
        .text("label", label)
        .flag("editable", editable)
        .flag("sortable", sortable)
        .record("formula", formula)
        .text("description", description)
        .raw("emoji", emoji)
        .list("decorations", decorations)
        .record("presentation", presentation)
        .list("options", options)
        .record("archivedOption", archivedOption)
        .raw("configuration", configuration)
        .record("play", play)
        .take();
}

// Uses jiraFieldKey, not id. Fields without that key hash like fields with an empty one, which
// costs only a collision.
size_t qHash(const PolarisField &field, size_t seed)
{
    return ::qHash(field.jiraFieldKey.value_or(QString()), seed);
}

// The number and the operator stay raw, so their JSON type survives a round trip; only stringValue
// and the type name are read as texts.
Values Values::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "Values");
    return {r.text("stringValue"), raw(r, "numericValue"), raw(r, "operator"), r.text("__typename")};
}

boost::json::object Values::toJson() const
{
    return Writer()
        .text("stringValue", stringValue)
        .raw("numericValue", numericValue)
        .raw("operator", op)
        .text("__typename", typeName)
        .take();
}

namespace {

// Prints a missing text as the word null, so it looks the same as a text that really reads "null".
QString shown(const OptString &text)
{
    return text.value_or(QStringLiteral("null"));
}

// The overload for raw members; JSON null is caught first so that both overloads print it alike.
QString shown(const boost::json::value &value)
{
    return value.is_null() ? QStringLiteral("null") : JsonReader::textForm(value);
}

} // namespace

// With stringValue "a" and the other members empty, the result is "stringValue : a", "numericValue
// : null", "operator : null" and "__typename : null", joined by a space, a newline and a space.
// Changing a separator changes the text of each filter that holds values.
QString Values::toString() const
{
    return QStringLiteral("stringValue : ") + shown(stringValue) + QStringLiteral(" \n numericValue : ")
           + shown(numericValue) + QStringLiteral(" \n operator : ") + shown(op) + QStringLiteral(" \n __typename : ")
           + shown(typeName);
}

PolarisFilteringField PolarisFilteringField::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "PolarisFilteringField");
    return {r.text("type"), recordOf<PolarisField>(r, "field"), r.optionalList<Values>("values"), r.text("__typename")};
}

boost::json::object PolarisFilteringField::toJson() const
{
    return Writer()
        .text("type", type)
        .record("field", field)
        .list("values", values)
        .text("__typename", typeName)
        .take();
}

// Shows the field by its id alone. The value texts follow one another with no separator, so a
// second value's "stringValue" starts right after the first one's type name. Missing values and an
// empty list both print as nothing, and the text ends with a space.
QString PolarisFilteringField::toString() const
{
    QString valueTexts;
    for (const Values &value : values.value_or(QList<Values>()))
        valueTexts += value.toString();
    const QString fieldText = field ? QStringLiteral("key : ") + shown(field->id) : QStringLiteral("null");
    return QStringLiteral("type : ") + shown(type) + QStringLiteral(" \n field : ") + fieldText
           + QStringLiteral(" \n values : ") + valueTexts + QStringLiteral(" \n __typename : ") + shown(typeName)
           + QLatin1Char(' ');
}

// Covers the field key only, so filters on one field share a hash even when their type or values
// differ; telling them apart is left to equality.
size_t qHash(const PolarisFilteringField &filter, size_t seed)
{
    return ::qHash(filter.fieldKey(), seed);
}

PolarisSortingField PolarisSortingField::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "PolarisSortingField");
    return {r.text("order"), recordOf<PolarisField>(r, "field"), r.text("__typename")};
}

boost::json::object PolarisSortingField::toJson() const
{
    return Writer().text("order", order).record("field", field).text("__typename", typeName).take();
}

// The order is not part of the hash: an ascending and a descending sort on one field get the same
// one.
size_t qHash(const PolarisSortingField &sort, size_t seed)
{
    return ::qHash(sort.fieldKey(), seed);
}

// The field is read as a full record, while its options and the reversed mark stay raw and are
// written back unchanged.
Axes Axes::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "Axes");
    return {r.text("dimension"), recordOf<PolarisField>(r, "field"), raw(r, "fieldOptions"), raw(r, "reversed"),
            r.text("__typename")};
}

boost::json::object Axes::toJson() const
{
    return Writer()
        .text("dimension", dimension)
        .record("field", field)
        .raw("fieldOptions", fieldOptions)
        .raw("reversed", reversed)
        .text("__typename", typeName)
        .take();
}

MatrixConfig MatrixConfig::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "MatrixConfig");
    return {r.optionalList<Axes>("axes"), r.text("__typename")};
}

// Writes the axes and the type name as read; toGraphQLJson is the form used when a view is saved.
boost::json::object MatrixConfig::toJson() const
{
    return Writer().list("axes", axes).text("__typename", typeName).take();
}

// Both dates are references to fields, not dates themselves; the start and end timestamps are kept
// as text without being parsed.
TimelineConfig TimelineConfig::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "TimelineConfig");
    return {recordOf<PolarisField>(r, "startDateField"), recordOf<PolarisField>(r, "dueDateField"), r.text("mode"),
            r.text("startTimestamp"), r.text("endTimestamp"), r.text("__typename")};
}

boost::json::object TimelineConfig::toJson() const
{
    return Writer()
        .record("startDateField", startDateField)
        .record("dueDateField", dueDateField)
        .text("mode", mode)
        .text("startTimestamp", startTimestamp)
        .text("endTimestamp", endTimestamp)
        .text("__typename", typeName)
        .take();
}

TableColumnSizes TableColumnSizes::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "TableColumnSizes");
    return {recordOf<PolarisField>(r, "field"), r.integer("size"), r.text("__typename")};
}

// Writes the whole field record, unlike toGrapQLJson, which sends only the field's key.
boost::json::object TableColumnSizes::toJson() const
{
    return Writer().record("field", field).integer("size", size).text("__typename", typeName).take();
}

} // namespace model::jpd_views
