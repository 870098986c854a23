/*
 * Builds a field description from one metadata entry. The constructor reads simple values into
 * members, while `allowedValues` and the schema() and issuetypes() results refer into the entry
 * that `data` holds. Copies of a description share that entry, and offering() gives its result an
 * entry of its own.
 */
#include "model/field_meta/single_issue_field.h"

#include "model/json_answer.h"
#include "model/json_reader.h"

#include <boost/json/serialize.hpp>

namespace model::field_meta {

SingleIssueField::SingleIssueField(JsonObjectPtr entry)
    : data(std::move(entry))
{
    if (!data)
        throw ReadError("SingleIssueField: expected an object");
    const JsonReader r(*data, "SingleIssueField");
    const boost::json::value *schemaValue = r.find("schema");
    const boost::json::value *jiraSchema = r.find("jiraSchema");
    if (schemaValue && !schemaValue->is_object())
        r.fail("schema", "an object");
    // A "jiraSchema" is checked only when no "schema" was found, because otherwise it is not used.
    if (!schemaValue && jiraSchema && !jiraSchema->is_object())
        r.fail("jiraSchema", "an object");
    if (const boost::json::value *source = schemaValue ? schemaValue : jiraSchema) {
        const JsonReader s(*source, "SingleIssueField schema");
        // For {"system": "labels", "type": "array"} `schemaKey` becomes "labels" and `type`
        // "array"; without "system" the key comes from "custom".
        schemaKey = s.has("system") ? s.text("system") : s.text("custom");
        type = s.text("type");
    }
    if (const boost::json::value *values = r.find("allowedValues")) {
        if (!values->is_array())
            r.fail("allowedValues", "an array");
        const boost::json::array &offered = values->get_array();
        // The span owns nothing. It stays valid in copies of this description because they copy
        // `data` along with it.
        allowedValues = {offered.data(), offered.size()};
    }
    autoCompleteUrl = r.text("autoCompleteUrl");
    defaultValue = r.anyValue("defaultValue");
    fieldId = r.text("fieldId");
    hasDefaultValue = r.flag("hasDefaultValue");
    required = r.flag("required");
    name = r.text("name");
}

namespace {
const boost::json::value &entryOrNull(const boost::json::object &entry, std::string_view key)
{
    // Static, so that the returned reference outlives the call when the key is missing.
    static const boost::json::value none;
    const boost::json::value *found = entry.if_contains(key);
    return found ? *found : none;
}
} // namespace

const boost::json::value &SingleIssueField::schema() const
{
    const boost::json::value *own = data->if_contains("schema");
    return own ? *own : entryOrNull(*data, "jiraSchema");
}

const boost::json::value &SingleIssueField::issuetypes() const
{
    return entryOrNull(*data, "issuetypes");
}

SingleIssueField SingleIssueField::offering(boost::json::array values) const
{
    // Copies the entry first, as other descriptions may share the original. The copy uses the
    // default storage and does not depend on the storage of the answer.
    auto entry = std::make_shared<boost::json::object>(*data, boost::json::storage_ptr());
    // Refers to the array as stored in the new entry, not to `values`. Moving the shared_ptr below
    // leaves the object where it is, so the span stays good.
    const boost::json::array &offered = ((*entry)["allowedValues"] = std::move(values)).get_array();
    SingleIssueField field = *this;
    field.data = std::move(entry);
    field.allowedValues = {offered.data(), offered.size()};
    return field;
}

QString SingleIssueField::toString() const
{
    return QStringLiteral("FieldLabel : ") + name.value_or(QStringLiteral("null")) + QStringLiteral(" data: ")
        + QString::fromStdString(boost::json::serialize(*data)) + QStringLiteral(" ");
}

} // namespace model::field_meta
