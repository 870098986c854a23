/*
 * Serves the form's rows to a view as a flat list, announcing each change as a full reset or as an
 * insertion at the end. The model never deletes rows: those replaced go back to the caller.
 */
#include "core_widgets/fields/widgets/field_rows_model.h"

#include "core_widgets/fields/widgets/field_row.h"

#include <utility>

int FieldRowsModel::rowCount(const QModelIndex &parent) const
{
    // Rows have no children, so a valid parent has none.
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant FieldRowsModel::data(const QModelIndex &index, int role) const
{
    if (role != Qt::UserRole || !checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    return QVariant::fromValue(m_rows.at(index.row()));
}

QHash<int, QByteArray> FieldRowsModel::roleNames() const
{
    return {{Qt::UserRole, QByteArrayLiteral("modelData")}};
}

QList<FieldRow *> FieldRowsModel::replace(QList<FieldRow *> rows)
{
    beginResetModel();
    QList<FieldRow *> old = std::exchange(m_rows, std::move(rows));
    endResetModel();
    return old;
}

void FieldRowsModel::append(const QList<FieldRow *> &rows)
{
    if (rows.isEmpty())
        return;
    // Both ends are inclusive: 40 rows added to 80 are announced as 80 to 119.
    beginInsertRows({}, int(m_rows.size()), int(m_rows.size() + rows.size()) - 1);
    m_rows << rows;
    endInsertRows();
}
