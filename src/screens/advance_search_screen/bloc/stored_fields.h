#pragma once

#include "model/advanced_search/list_save_model.h"

#include <QList>
#include <QString>

/// The extra fields each account keeps on its search form, as stored.
namespace StoredFields {

using model::advanced_search::ListSaveModel;
using model::advanced_search::SaveFieldModel;

/// The stored text read as entries; an absent or unreadable text counts as none.
QList<ListSaveModel> readable(const std::optional<QString> &stored);
/// The entries with the field added to the account's entry (a new entry when
/// the account has none).
QList<ListSaveModel> added(QList<ListSaveModel> entries, const QString &accountKey, const SaveFieldModel &field);
/// The entries without the first stored field of this JQL name in the
/// account's entries (the last entry that holds one). Unchanged when none.
QList<ListSaveModel> removed(QList<ListSaveModel> entries, const QString &accountKey, const QString &value);
/// The account's stored fields, in order.
QList<SaveFieldModel> fieldsOf(const QList<ListSaveModel> &entries, const QString &accountKey);

} // namespace StoredFields
