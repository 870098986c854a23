#pragma once

#include "screens/settings_screen/view/single_settings_row.h"

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

#include <vector>

/// Settings rows as a list for the views: each row's description by role,
/// and its tap action.
class SettingsRowsModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ANONYMOUS
public:
    enum Role {
        NameRole = Qt::UserRole + 1,
        IconRole,
        TitleRole,
        NotificationSwitchRole,
        ShakeSwitchRole,
        /// -1: the icon's own size.
        IconSizeRole,
        /// Invalid: the theme's colour.
        TitleColorRole,
        ThemeToggleRole,
    };

    using QAbstractListModel::QAbstractListModel;

    void setRows(std::vector<SingleSettingsRow> rows);
    const std::vector<SingleSettingsRow> &rows() const { return m_rows; }

    /// Runs the row's tap action.
    Q_INVOKABLE void tap(int row);
    /// The place of the row of this name; -1 when none is shown.
    int rowOf(const QString &name) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    std::vector<SingleSettingsRow> m_rows;
};
