/*
 * Edits lists of per-account entries as plain values: each function takes the entries and returns
 * a result, and the caller stores what comes back.
 */
#include "screens/advance_search_screen/bloc/stored_fields.h"

namespace StoredFields {

QList<ListSaveModel> readable(const std::optional<QString> &stored)
{
    if (!stored)
        return {};
    try {
        return ListSaveModel::decode(*stored);
    } catch (const std::exception &) {
        return {};
    }
}

QList<ListSaveModel> added(QList<ListSaveModel> entries, const QString &accountKey, const SaveFieldModel &field)
{
    for (ListSaveModel &entry : entries) {
        if (entry.key == accountKey) {
            // The first entry with the key takes the field, even if its list was absent until now;
            // duplicates are not looked for.
            if (!entry.saveFieldModel)
                entry.saveFieldModel.emplace();
            entry.saveFieldModel->append(field);
            return entries;
        }
    }
    entries.append(ListSaveModel{accountKey, QList<SaveFieldModel>{field}});
    return entries;
}

QList<ListSaveModel> removed(QList<ListSaveModel> entries, const QString &accountKey, const QString &value)
{
    // With entries [a, b] and [b, c] for one account, removing b leaves [a, b] and [c]. The
    // pointer stays valid because the list does not change size before the removal.
    ListSaveModel *holder = nullptr;
    qsizetype at = -1;
    for (ListSaveModel &entry : entries) {
        if (entry.key != accountKey || !entry.saveFieldModel)
            continue;
        const QList<SaveFieldModel> &fields = *entry.saveFieldModel;
        const auto found = std::find_if(fields.begin(), fields.end(),
                                        [&](const SaveFieldModel &field) { return field.value == value; });
        if (found != fields.end()) {
            holder = &entry;
            at = found - fields.begin();
        }
    }
    if (holder)
        holder->saveFieldModel->removeAt(at);
    return entries;
}

QList<SaveFieldModel> fieldsOf(const QList<ListSaveModel> &entries, const QString &accountKey)
{
    QList<SaveFieldModel> fields;
    for (const ListSaveModel &entry : entries) {
        if (entry.key == accountKey && entry.saveFieldModel)
            fields << *entry.saveFieldModel;
    }
    return fields;
}

} // namespace StoredFields
