/*
 * Applies one rule to two kinds of rows: a row is shown when its type passes typeShown and its
 * name or key contains the search text. The two public functions differ only in the fields they
 * hand to the shared template.
 */
#include "screens/projects_list_screen/bloc/projects_filter.h"

namespace projects_filter {

namespace {

bool textMatches(const QString &text, const std::optional<QString> &name, const std::optional<QString> &key)
{
    // An empty text passes all rows. Otherwise the text "ab" finds the key "ABC", and an absent
    // name or key counts as empty and cannot match.
    return text.isEmpty() || name.value_or(QString()).contains(text, Qt::CaseInsensitive)
           || key.value_or(QString()).contains(text, Qt::CaseInsensitive);
}

template<typename Row, typename TypeOf>
QList<Row> filtered(const QList<Row> &all, const QList<model::ProjectType> &types, const QString &text, TypeOf typeOf,
                    auto nameOf, auto keyOf)
{
    QList<Row> shown;
    // The full size is the upper bound, so appending does not reallocate.
    shown.reserve(all.size());
    for (const Row &row : all) {
        if (typeShown(types, typeOf(row).value_or(QString())) && textMatches(text, nameOf(row), keyOf(row)))
            shown.append(row);
    }
    return shown;
}

} // namespace

bool typeShown(const QList<model::ProjectType> &types, const QString &typeKey)
{
    for (const model::ProjectType &type : types) {
        // The first type with this key decides, and one without a selected flag counts as not
        // selected. An absent key is compared as an empty string on both sides.
        if (type.key.value_or(QString()) == typeKey)
            return type.isSelected.value_or(false);
    }
    return true;
}

QList<model::Project> projects(const QList<model::Project> &all, const QList<model::ProjectType> &types,
                               const QString &text)
{
    return filtered(
        all, types, text, [](const model::Project &p) { return p.projectTypeKey; },
        [](const model::Project &p) { return p.name; }, [](const model::Project &p) { return p.key; });
}

QList<RecentProjects> recentProjects(const QList<RecentProjects> &all, const QList<model::ProjectType> &types,
                                     const QString &text)
{
    // A recent row has its project type in priorityKey, where project_tap::recentRowFor puts it.
    return filtered(
        all, types, text, [](const RecentProjects &r) { return r.priorityKey; },
        [](const RecentProjects &r) { return r.projectName; }, [](const RecentProjects &r) { return r.projectKey; });
}

} // namespace projects_filter
