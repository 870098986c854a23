#pragma once

#include "model/assets/asset_object.h"

#include <QAbstractListModel>

/// The rows of an objects list ("title", "icon"). A list that only grew by a page (the same
/// objects first) inserts that page's rows, so the view keeps the rows it built; any other
/// list replaces them all.
class ObjectRowsModel : public QAbstractListModel
{
    Q_OBJECT
public:
    enum Role { Title = Qt::UserRole + 1, Icon };

    using QAbstractListModel::QAbstractListModel;

    void show(const QList<model::assets::AssetObject> &objects);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    bool startsWithShown(const QList<model::assets::AssetObject> &objects) const;

    QList<model::assets::AssetObject> m_objects;
};
