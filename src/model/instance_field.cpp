/*
 * Reads a field of the site's list, makes changed copies of it, and hashes it by `id`.
 */
#include "model/instance_field.h"

#include "model/json_reader.h"
#include "model/props_hash.h"

namespace model {

InstanceField InstanceField::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "InstanceField");
    InstanceField field;
    field.id = r.text("id");
    field.name = r.text("name");
    field.custom = r.flag("custom");
    field.orderable = r.flag("orderable");
    field.searchable = r.flag("searchable");
    field.navigable = r.flag("navigable");
    field.clauseNames = r.textList("clauseNames");
    const boost::json::value *schema = r.find("schema");
    if (schema && !schema->is_object())
        r.fail("schema", "an object");
    // Without a "schema" the member gets a default-made schema, so after fromJson it holds a value
    // either way.
    field.schema = schema ? InstanceFieldSchema::fromJson(*schema) : InstanceFieldSchema{};
    // These three start with definite values; `isSelected`, `value` and `renderedValue` are left
    // unset by this reading.
    field.order = 0;
    field.chosen = false;
    field.asc = false;
    return field;
}

// Arguments not given keep the current values: copyWith(false) changes `asc` alone. It can
// therefore replace a value but not clear one.
InstanceField InstanceField::copyWith(OptBool asc, OptBool chosen, OptBool isSelected, OptInt order,
                                      const std::optional<boost::json::value> &value) const
{
    InstanceField copy(*this);
    if (asc)
        copy.asc = asc;
    if (chosen)
        copy.chosen = chosen;
    if (isSelected)
        copy.isSelected = isSelected;
    if (order)
        copy.order = order;
    if (value && !value->is_null())
        copy.value = *value;
    return copy;
}

// Must cover the same members as props(), since equal fields have to hash alike.
std::size_t qHash(const InstanceField &field, std::size_t seed)
{
    return propsHash(seed, field.id);
}

} // namespace model
