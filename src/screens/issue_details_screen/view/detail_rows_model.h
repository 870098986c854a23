#pragma once

#include <QAbstractListModel>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

/// The details' field rows for their list. A new set of rows changes only the rows that
/// differ (a field updated in place, a field that came or went), so that the list keeps
/// its place when a vote, a watch or an assignment changes one field.
class DetailRowsModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the details screen's adapter")
public:
    enum Role { FieldRole = Qt::UserRole + 1 };

    using QAbstractListModel::QAbstractListModel;

    /// The rows in display order, each a map with the field's "id".
    void setRows(const QVariantList &rows);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    QVariantList m_rows;
};
