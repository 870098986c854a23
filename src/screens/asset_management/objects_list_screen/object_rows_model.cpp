/*
 * Turns successive object lists into the smallest model change that fits, so a QML list view need
 * not rebuild rows it already has. Each new list goes through `show`, which compares it with the
 * stored one and then inserts, ignores or resets. `data` and `rowCount` read only the stored list.
 */
#include "screens/asset_management/objects_list_screen/object_rows_model.h"

#include "screens/asset_management/common_widgets/common_assets_widgets.h"

void ObjectRowsModel::show(const QList<model::assets::AssetObject> &objects)
{
    if (objects.size() > m_objects.size() && startsWithShown(objects)) {
        // Qt wants the first and last new row, inclusive: growing from 50 objects to 75 inserts
        // rows 50 to 74.
        beginInsertRows({}, int(m_objects.size()), int(objects.size()) - 1);
        m_objects = objects;
        endInsertRows();
        return;
    }
    if (objects.size() == m_objects.size() && startsWithShown(objects))
        return;
    beginResetModel();
    m_objects = objects;
    endResetModel();
}

bool ObjectRowsModel::startsWithShown(const QList<model::assets::AssetObject> &objects) const
{
    // The same list handed on (each state carries it) needs no walk; a grown one is told by
    // its ids, as the rows of a later page never change the earlier ones.
    if (objects.constData() == m_objects.constData())
        return true;
    // `objects` must be at least as long as the shown list, or `at(i)` would run past its end;
    // both callers compare sizes first.
    for (qsizetype i = 0; i < m_objects.size(); ++i) {
        if (objects.at(i).id != m_objects.at(i).id || objects.at(i).objectKey != m_objects.at(i).objectKey)
            return false;
    }
    return true;
}

int ObjectRowsModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_objects.size());
}

QVariant ObjectRowsModel::data(const QModelIndex &index, int role) const
{
    // Past this check the row lies within `m_objects`, so `at` needs no test of its own.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const model::assets::AssetObject &object = m_objects.at(index.row());
    switch (role) {
    case Title: return CommonAssetsWidgets::objectTitle(object);
    case Icon: return CommonAssetsWidgets::objectAvatar(object);
    default: return {};
    }
}

QHash<int, QByteArray> ObjectRowsModel::roleNames() const
{
    return {{Title, "title"}, {Icon, "icon"}};
}
