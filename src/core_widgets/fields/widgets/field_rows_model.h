#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QtQml/qqmlregistration.h>

class FieldRow;

/// The rows of a form for its view: one role, "modelData", the row. Rows come
/// in a whole list or added at the end, so a view makes only the new ones.
class FieldRowsModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ANONYMOUS

public:
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    const QList<FieldRow *> &rows() const { return m_rows; }
    /// Puts these rows in place of all; returns the ones they replace.
    QList<FieldRow *> replace(QList<FieldRow *> rows);
    void append(const QList<FieldRow *> &rows);

private:
    QList<FieldRow *> m_rows;
};
