/*
 * Helpers over lists of field pointers: membership, clause-name matching, ordering, search and
 * conversion to row maps. Searching copies the pointers and not the records, so a result refers to
 * the same fields as the list it came from.
 */
#include "screens/jira_product_discovery_screen/bloc/utilities_bloc/sheet_fields.h"

#include "screens/jira_product_discovery_screen/bloc/utilities_bloc/jpd_utilities.h"

#include <algorithm>

namespace jpd_sheets {

bool holds(const QList<FieldPtr> &list, const FieldPtr &field)
{
    // Both sides are dereferenced for the comparison, so a null field counts as held by no list
    // and null entries are skipped.
    return field && std::any_of(list.begin(), list.end(), [&](const FieldPtr &entry) { return entry && *entry == *field; });
}

bool hasClause(const model::jpd_fields::JiraProductDiscoveryField &field, const QStringList &names)
{
    const QStringList clauses = field.clauseNames.value_or(QStringList());
    return std::any_of(names.begin(), names.end(), [&](const QString &name) { return clauses.contains(name); });
}

void sortByName(QList<FieldPtr> &fields)
{
    // Entries are dereferenced unchecked here, so the list must hold no null pointer. A missing
    // name compares as empty and sorts first; "Zeta" comes before "alpha" because upper-case code
    // units are smaller.
    std::stable_sort(fields.begin(), fields.end(), [](const FieldPtr &a, const FieldPtr &b) {
        return QString::compare(a->name.value_or(QString()), b->name.value_or(QString()), Qt::CaseSensitive) < 0;
    });
}

QList<FieldPtr> searchFieldsFunc(const QList<FieldPtr> &fields, const QString &text)
{
    const QString needle = text.toLower();
    QList<FieldPtr> shown;
    for (const FieldPtr &field : fields)
        if (field->name.value_or(QString()).toLower().contains(needle))
            shown.append(field);
    return shown;
}

QVariantMap fieldRow(const model::jpd_fields::JiraProductDiscoveryField &field)
{
    return {{QStringLiteral("key"), field.key.value_or(QString())},
            {QStringLiteral("name"), field.name.value_or(QString())},
            {QStringLiteral("icon"), JPDUtilities::getIconOfField(field)}};
}

QVariantList fieldRows(const QList<FieldPtr> &fields)
{
    QVariantList rows;
    for (const FieldPtr &field : fields)
        rows.append(fieldRow(*field));
    return rows;
}

} // namespace jpd_sheets
