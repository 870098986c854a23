/*
 * Works on a table of chosen filters, keyed by attribute id. applied() gives the table after a
 * choice, firstPageFilters() and laterPageFilters() write it as JSON, and buildFiltersChips()
 * joins it with the attributes to make the chips. The functions share no state: each takes its
 * input and returns a new value.
 */
#include "screens/asset_management/objects_list_screen/object_filters.h"

#include <algorithm>
#include <limits>

using model::assets::ObjectSchemaAttribute;

namespace object_filters {

namespace {

boost::json::array texts(const QStringList &list)
{
    boost::json::array array;
    for (const QString &text : list)
        array.emplace_back(text.toStdString());
    return array;
}

// The pointer leads into the table and is valid only while that is unchanged; null means the
// attribute has no entry. Among entries with the same id the first wins.
const FilterEntry *entryFor(const QList<FilterEntry> &table, const QString &attributeId)
{
    const auto found = std::find_if(table.begin(), table.end(),
                                    [&](const FilterEntry &entry) { return entry.attributeId == attributeId; });
    return found == table.end() ? nullptr : &*found;
}

} // namespace

boost::json::array firstPageFilters(const QList<FilterEntry> &table)
{
    boost::json::array filters;
    for (const FilterEntry &entry : table)
        filters.emplace_back(boost::json::object{{"objectTypeAttributeId", entry.attributeId.toStdString()},
                                                 {"selectedValues", texts(entry.selectedValues)}});
    return filters;
}

// Unlike the first page's filters, these also carry the display values.
boost::json::array laterPageFilters(const QList<FilterEntry> &table)
{
    boost::json::array filters;
    for (const FilterEntry &entry : table)
        filters.emplace_back(boost::json::object{{"selectedValues", texts(entry.selectedValues)},
                                                 {"selectedDisplayValues", texts(entry.selectedDisplayValues)},
                                                 {"objectTypeAttributeId", entry.attributeId.toStdString()}});
    return filters;
}

QList<ObjectFilterChip> buildFiltersChips(QList<ObjectSchemaAttribute> attributes, const QList<FilterEntry> &table)
{
    // Without a position an attribute goes last, keeping the answer's order among those.
    std::stable_sort(attributes.begin(), attributes.end(), [](const auto &a, const auto &b) {
        return a.position.value_or(std::numeric_limits<qint64>::max()) <
               b.position.value_or(std::numeric_limits<qint64>::max());
    });
    QList<ObjectFilterChip> chips;
    for (const ObjectSchemaAttribute &attribute : attributes) {
        // A missing type or type name becomes an empty text, so the attribute is not taken for a
        // date and stays.
        const QString type = attribute.defaultType ? attribute.defaultType->name.value_or(QString()) : QString();
        if (type == QLatin1String("DateTime") || type == QLatin1String("Date"))
            continue;
        // Only a flag equal to false lets the attribute through; an optional without a value
        // compares unequal to false and is left out too.
        if (attribute.hidden != false)
            continue;
        ObjectFilterChip chip;
        chip.attributeId = attribute.id.value_or(QString());
        QStringList shown;
        if (const FilterEntry *entry = entryFor(table, chip.attributeId)) {
            // Either list alone marks the chip as selected, but only display values can change its
            // label.
            if (!entry->selectedValues.isEmpty()) {
                chip.selectedValues = entry->selectedValues;
                chip.selected = true;
            }
            if (!entry->selectedDisplayValues.isEmpty()) {
                shown = entry->selectedDisplayValues;
                chip.selected = true;
            }
        }
        // Three display values "Open", "Closed" and "New" give "Open +2", and a single one is
        // shown as it is. A chip selected without display values keeps the attribute's name.
        if (chip.selected && !shown.isEmpty())
            chip.label = shown.size() > 1 ? shown.first() + QStringLiteral(" +") + QString::number(shown.size() - 1)
                                          : shown.first();
        else
            chip.label = attribute.name.value_or(QString());
        chips.append(std::move(chip));
    }
    return chips;
}

QList<FilterEntry> applied(QList<FilterEntry> table, const QString &attributeId, const QStringList &values,
                           const QStringList &displayValues)
{
    const auto found = std::find_if(table.begin(), table.end(),
                                    [&](const FilterEntry &entry) { return entry.attributeId == attributeId; });
    const FilterEntry entry{attributeId, values, displayValues};
    // The end iterator must be ruled out first, since the other branches use the found entry. For
    // a known attribute, empty values remove its entry, while others replace it in place, so the
    // order of the table stays.
    if (found == table.end())
        table.append(entry);
    else if (values.isEmpty())
        table.erase(found);
    else
        *found = entry;
    return table;
}

} // namespace object_filters
