/*
 * Translates between a view's saved filters and the filter choices held on the project's field
 * records. read() finds the record for each saved filter by key and hands the values to a reader
 * for the field's kind, which sets the choice members. filterInput() goes the other way and builds
 * the JSON for one field from those members. Both sides share operatorIndex as a position in the
 * operator lists, so a change to one side needs the matching change in the other.
 */
#include "screens/jira_product_discovery_screen/bloc/view_filters.h"

#include "model/json_reader.h"
#include "model/json_writer.h"
#include "model/model_log.h"

#include <boost/json.hpp>

using namespace model;
using Kind = jpd_fields::JiraProductDiscoveryFieldFactoryType;
using jpd_fields::FieldPtr;
using jpd_fields::JiraProductDiscoveryField;
using jpd_views::PolarisFilteringField;

namespace view_filters {

namespace {

// operatorIndex stores a position in this list, for example 2 for "GT", so reordering changes the
// meaning of choices already held. Ratings also use 4 for a range and 5 for an empty value, so a
// fifth entry here would collide with the range.
const QStringList numericOperators{"EQ", "NEQ", "GT", "LT"};
// Positions are stored in operatorIndex in the same way, but 0 to 3 here mean other operators than
// they do for ratings; the field's kind decides which list applies.
const QStringList intervalOperators{"START_BEFORE_NOW", "END_BEFORE_NOW", "START_AFTER_NOW", "END_AFTER_NOW"};

// The saved side holds in the field's id what the project side holds in its key; this text is what
// both are matched on. A filter without a field or an id gives an empty text.
QString savedKey(const PolarisFilteringField &filter)
{
    return filter.field ? filter.field->id.value_or(QString()) : QString();
}

boost::json::object numeric(double value, const QString &op)
{
    return {{"value", value}, {"operator", JsonWriter::toValue(op)}};
}

boost::json::object identity(const QString &key, boost::json::array values)
{
    return {{"kind", "FIELD_IDENTITY"}, {"field", JsonWriter::toValue(key)}, {"values", std::move(values)}};
}

boost::json::object withKind(const char *kind, const QString &key, boost::json::array values)
{
    return {{"kind", kind}, {"field", JsonWriter::toValue(key)}, {"values", std::move(values)}};
}

// Builds the values of an identity filter, with textOf picking the text of each entry. A choice
// that was never made and an empty list both give an empty array.
template <class T, class F>
boost::json::array texts(const std::optional<QList<T>> &chosen, F textOf)
{
    boost::json::array values;
    for (const T &entry : chosen.value_or(QList<T>()))
        values.push_back(boost::json::object{{"text", JsonWriter::toValue(textOf(entry))}});
    return values;
}

// Chooses the form by operatorIndex. With filterNumber 2 and filterUpperNumber 8, index 2 gives
// the single value 2 with "GT", while index 4 gives two values, 2 with "GTE" and 8 with "LTE".
// Index 5 ignores both numbers and writes null with "EQ".
boost::json::array ratingValues(const JiraProductDiscoveryField &choice)
{
    // An unset index becomes -1, which passes all three tests and ends in the last return with a
    // null operator text.
    const int index = int(choice.operatorIndex.value_or(-1));
    if (index >= 0 && index < numericOperators.size())
        return {numeric(choice.filterNumber, numericOperators[index])};
    if (index == 4)
        return {numeric(choice.filterNumber, "GTE"), numeric(choice.filterUpperNumber, "LTE")};
    if (index == 5)
        return {boost::json::object{{"value", nullptr}, {"operator", "EQ"}}};
    return {numeric(choice.filterNumber, QString())};
}

// A saved filter in the written form: values with text as {"text"}, the others as {"value", "operator"}.
boost::json::object passThrough(const PolarisFilteringField &filter)
{
    // Numbers and operators are copied as raw JSON and not through numberOf and operatorOf, so a
    // null or an unexpected type goes back as it came.
    boost::json::array values;
    for (const jpd_views::Values &value : filter.values.value_or(QList<jpd_views::Values>()))
        if (value.stringValue)
            values.push_back(boost::json::object{{"text", JsonWriter::toValue(value.stringValue)}});
        else
            values.push_back(boost::json::object{{"value", value.numericValue}, {"operator", value.op}});
    return {{"kind", JsonWriter::toValue(filter.type)}, {"field", JsonWriter::toValue(savedKey(filter))},
            {"values", std::move(values)}};
}

// The operator is raw JSON and may be something other than a string. It then reads as a null text,
// which is in neither operator list, so the lookups give -1.
QString operatorOf(const jpd_views::Values &value)
{
    return value.op.is_string() ? QString::fromStdString(std::string(value.op.as_string())) : QString();
}

// Anything that is not a JSON number, null included, reads as 0; asking such a value for a number
// directly would fail.
double numberOf(const jpd_views::Values &value)
{
    return value.numericValue.is_number() ? value.numericValue.to_number<double>() : 0.0;
}

void readOptions(JiraProductDiscoveryField &field, const QList<jpd_views::Values> &values)
{
    const QList<jpd_fields::Option> options = field.options.value_or(QList<jpd_fields::Option>());
    QList<jpd_fields::Option> chosen;
    for (const jpd_views::Values &value : values) {
        const QString text = value.stringValue.value_or(QString());
        // Ids are tried over the whole list before any display value. With the saved text "10", an
        // option whose id is 10 wins over an earlier one that merely reads "10". textForm is also
        // what filterInput writes, so ids are compared in their written form.
        auto match = std::find_if(options.begin(), options.end(), [&](const jpd_fields::Option &option) {
            return JsonReader::textForm(option.id) == text;
        });
        if (match == options.end())
            match = std::find_if(options.begin(), options.end(),
                                 [&](const jpd_fields::Option &option) { return option.value == text; });
        chosen.append(match == options.end() ? jpd_fields::Option{} : *match);
    }
    field.selectedOptions = chosen;
}

void readLabels(JiraProductDiscoveryField &field, const QList<jpd_views::Values> &values)
{
    // A field without configuration or decorations gives an empty list, so all its saved labels
    // take the bare form below.
    const auto decorations = field.configuration ? field.configuration->valueDecorations.value_or(QList<jpd_fields::ValueDecoration>())
                                                 : QList<jpd_fields::ValueDecoration>();
    QList<jpd_fields::ValueDecoration> chosen;
    for (const jpd_views::Values &value : values) {
        const QString label = value.stringValue.value_or(QString());
        auto match = std::find_if(decorations.begin(), decorations.end(),
                                  [&](const jpd_fields::ValueDecoration &d) { return d.matchingValue() == label; });
        if (match != decorations.end()) {
            chosen.append(*match);
            continue;
        }
        jpd_fields::ValueDecoration bare;
        // The label is wrapped in a rule, so "Later" becomes {"==": ["Later"]}, because
        // filterInput writes a label through matchingValue() and has no plain text member to take
        // it from.
        bare.logic = boost::json::object{{"==", boost::json::array{JsonWriter::toValue(label)}}};
        chosen.append(bare);
    }
    field.selectedLabels = chosen;
}

void readUsers(JiraProductDiscoveryField &field, const QList<jpd_views::Values> &values,
               const QList<std::optional<jpd_search::JPDUsers>> &users)
{
    QList<std::optional<jpd_search::JPDUsers>> chosen;
    for (const jpd_views::Values &value : values) {
        const QString accountId = value.stringValue.value_or(QString());
        // An empty account id stands for a choice of no person. It is kept as an entry without a
        // user, which filterInput writes back as a value with no text.
        if (accountId.isEmpty()) {
            chosen.append(std::nullopt);
            continue;
        }
        // The list of users can hold empty entries, so each is tested before its account id is
        // read.
        auto match = std::find_if(users.begin(), users.end(),
                                  [&](const auto &user) { return user && user->accountId == accountId; });
        if (match != users.end()) {
            chosen.append(*match);
            continue;
        }
        jpd_search::JPDUsers bare;
        bare.accountId = accountId;
        chosen.append(bare);
    }
    field.selectedUsers = chosen;
}

void readStatuses(JiraProductDiscoveryField &field, const QList<jpd_views::Values> &values,
                  const QList<jpd_search::JPDStatus> &statuses)
{
    QList<jpd_search::JPDStatus> chosen;
    for (const jpd_views::Values &value : values) {
        const OptString id = value.stringValue;
        // Both sides may be unset, so a saved value without text matches only a status without an
        // id.
        auto match = std::find_if(statuses.begin(), statuses.end(), [&](const auto &status) { return status.id == id; });
        if (match != statuses.end()) {
            chosen.append(*match);
            continue;
        }
        jpd_search::JPDStatus bare;
        bare.id = id;
        chosen.append(bare);
    }
    field.selectedStatuses = chosen;
}

// The number of values decides the form: one is a number with its operator, two are a lower and an
// upper bound taken by position. A saved 3 with "LT" gives filterNumber 3 and index 3. With no
// values, or more than two, the choice members stay as they were, so they need to be reset
// beforehand.
void readRating(JiraProductDiscoveryField &field, const QList<jpd_views::Values> &values)
{
    if (values.size() == 1) {
        field.filterNumber = numberOf(values[0]);
        const qsizetype index = numericOperators.indexOf(operatorOf(values[0]));
        field.operatorIndex = index < 0 ? 5 : index;
    } else if (values.size() == 2) {
        field.filterNumber = numberOf(values[0]);
        field.filterUpperNumber = numberOf(values[1]);
        field.operatorIndex = 4;
    }
}

// Only the first value counts. A saved 3 with "START_AFTER_NOW" gives filterMonths 3 and index 2.
// An unknown or missing operator leaves the index unset, so no -1 is stored.
void readInterval(JiraProductDiscoveryField &field, const QList<jpd_views::Values> &values)
{
    field.filterMonths = values.isEmpty() ? 0.0 : numberOf(values[0]);
    const qsizetype index = values.isEmpty() ? -1 : intervalOperators.indexOf(operatorOf(values[0]));
    field.operatorIndex = index < 0 ? OptInt() : OptInt(index);
}

// Only the operator is looked at, not the number, because both states are written with the value
// 1: "EQ" for checked and "NEQ" for unchecked. No value, or another operator, reads as unchecked.
void readBoolean(JiraProductDiscoveryField &field, const QList<jpd_views::Values> &values)
{
    const bool checked = !values.isEmpty() && operatorOf(values[0]) == u"EQ";
    field.filterMonths = checked ? 1.0 : 0.0;
    field.operatorIndex = checked ? 0 : 1;
}

} // namespace

// The choices live on the project's own field records, which outlast one view. read() leaves
// fields that the saved filters do not name untouched, so without this step choices from the view
// read before would remain on them.
void resetFilterChoices(JiraProductDiscoveryField &field)
{
    field.filterMonths = 0.0;
    field.filterNumber = 0.0;
    field.filterUpperNumber = 0.0;
    field.operatorIndex.reset();
    field.selectedOptions.reset();
    field.selectedLabels.reset();
    field.selectedUsers.reset();
    field.selectedStatuses.reset();
}

// The field's kind picks the written form: lists of chosen entries become identity filters,
// ratings, sliders and booleans numeric ones, and intervals their own. The members used must be
// those that the reader for the same kind sets, so a new kind needs a case both here and in
// read().
std::optional<boost::json::value> filterInput(const JiraProductDiscoveryField &choice,
                                              const QList<PolarisFilteringField> &saved)
{
    const QString key = choice.key.value_or(QString());
    switch (choice.kind()) {
    case Kind::multicheckboxes:
    case Kind::select:
        return identity(key, texts(choice.selectedOptions, [](const jpd_fields::Option &o) { return JsonReader::textForm(o.id); }));
    case Kind::labels:
        return identity(key, texts(choice.selectedLabels, [](const jpd_fields::ValueDecoration &d) { return d.matchingValue(); }));
    case Kind::status:
        return identity(key, texts(choice.selectedStatuses, [](const jpd_search::JPDStatus &s) { return s.id; }));
    case Kind::people:
        return identity(key, texts(choice.selectedUsers, [](const std::optional<jpd_search::JPDUsers> &u) {
                            return u ? u->accountId : OptString();
                        }));
    case Kind::rating:
    case Kind::slider: {
        boost::json::object filter = withKind("FIELD_NUMERIC", key, ratingValues(choice));
        qCDebug(lcModel).noquote() << "filter :" << QString::fromStdString(boost::json::serialize(filter));
        return filter;
    }
    case Kind::boolean:
        // An unset index does not equal 0, so a boolean field whose choice was never made is
        // written as "NEQ".
        return withKind("FIELD_NUMERIC", key, {numeric(1, choice.operatorIndex == 0 ? "EQ" : "NEQ")});
    case Kind::interval: {
        // The range test keeps an unset index, turned into -1, from reaching outside the operator
        // list; the value then gets a null operator text.
        const int index = int(choice.operatorIndex.value_or(-1));
        return withKind("INTERVAL", key,
                        {numeric(choice.filterMonths, index >= 0 && index < intervalOperators.size() ? intervalOperators[index] : QString())});
    }
    default:
        // With several saved filters of the same key, the first one is written back.
        for (const PolarisFilteringField &filter : saved)
            if (savedKey(filter) == key)
                return passThrough(filter);
        return std::nullopt;
    }
}

// The pointers returned are the project's own records, changed in place, so the choices show
// wherever those records are held. The project's fields are dereferenced unchecked and must not be
// null.
QList<FieldPtr> read(const QList<PolarisFilteringField> &saved, const QList<FieldPtr> &projectFields,
                     const QList<std::optional<jpd_search::JPDUsers>> &users, const QList<jpd_search::JPDStatus> &statuses)
{
    QList<FieldPtr> result;
    for (const PolarisFilteringField &filter : saved) {
        const QString key = savedKey(filter);
        auto match = std::find_if(projectFields.begin(), projectFields.end(),
                                  [&](const FieldPtr &field) { return field->key.value_or(QString()) == key; });
        // A filter on a field the project does not have is left out of the result, so nothing
        // stands for it among the choices.
        if (match == projectFields.end())
            continue;
        JiraProductDiscoveryField &field = **match;
        // Missing values become an empty list, so the readers handle both cases alike.
        const QList<jpd_views::Values> values = filter.values.value_or(QList<jpd_views::Values>());
        switch (field.kind()) {
        case Kind::multicheckboxes:
        case Kind::select:
            readOptions(field, values);
            break;
        case Kind::labels:
            readLabels(field, values);
            break;
        case Kind::rating:
        case Kind::slider:
            readRating(field, values);
            break;
        case Kind::interval:
            readInterval(field, values);
            break;
        case Kind::people:
            readUsers(field, values, users);
            break;
        case Kind::boolean:
            readBoolean(field, values);
            break;
        case Kind::status:
            readStatuses(field, values, statuses);
            break;
        default:
            // Kept as it is: the save writes its saved filter back.
            break;
        }
        result.append(*match);
    }
    return result;
}

} // namespace view_filters
