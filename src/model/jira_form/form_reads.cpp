/*
 * Reads text lists and raw objects from form answers without failing on a member of the wrong
 * kind, and compares the kept objects by content.
 */
#include "model/jira_form/form_reads.h"

#include "model/json_answer.h"

#include <algorithm>

namespace model {

std::optional<QList<QString>> formTexts(const JsonReader &r, std::string_view key)
{
    const boost::json::value *value = r.find(key);
    // No array gives no list at all, which differs from an empty array, whose result is an empty
    // list.
    if (!value || !value->is_array())
        return std::nullopt;
    QList<QString> texts;
    for (const boost::json::value &element : value->get_array()) {
        // Dropped nulls shift what follows: ["a", null, "b"] gives two texts with "b" at index 1.
        if (!element.is_null())
            texts.append(JsonReader::textForm(element));
    }
    return texts;
}

JsonObjectPtr formObject(const JsonReader &r, std::string_view key)
{
    const boost::json::value *value = r.find(key);
    if (!value || !value->is_object())
        return nullptr;
    return keepObject(value->get_object());
}

std::optional<QList<JsonObjectPtr>> formObjects(const JsonReader &r, std::string_view key)
{
    const boost::json::value *value = r.find(key);
    if (!value || !value->is_array())
        return std::nullopt;
    QList<JsonObjectPtr> objects;
    for (const boost::json::value &element : value->get_array()) {
        // Elements of other kinds are skipped, so an index here need not match the array's.
        if (element.is_object())
            objects.append(keepObject(element.get_object()));
    }
    return objects;
}

bool sameJson(const JsonObjectPtr &a, const JsonObjectPtr &b)
{
    // The same pointer, or two null ones, settles it without comparing content; null never equals
    // an object.
    return a == b || (a && b && *a == *b);
}

bool sameJson(const std::optional<QList<JsonObjectPtr>> &a, const std::optional<QList<JsonObjectPtr>> &b)
{
    // Two absent lists are equal, but an absent list differs from an empty one.
    if (!a || !b)
        return !a && !b;
    // Passing both ends makes lists of different lengths unequal instead of running past the
    // shorter one; order counts.
    return std::equal(a->begin(), a->end(), b->begin(), b->end(),
                      [](const JsonObjectPtr &x, const JsonObjectPtr &y) { return sameJson(x, y); });
}

} // namespace model
