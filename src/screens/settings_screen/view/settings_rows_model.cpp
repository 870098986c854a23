/*
 * Holds the settings rows for the QML views and changes them with as little disturbance as it can.
 * setRows() compares the new list with the old by name and order: a different list resets the
 * model, while the same one is swapped in and announced row by row where something visible
 * changed. data() turns a row's fields into roles, and tap() runs the action stored with the row.
 */
#include "screens/settings_screen/view/settings_rows_model.h"

#include <algorithm>

namespace {

// Leaves out the name, which setRows() has already found equal, and onTap, which has no role and
// cannot be compared. A new field with a role belongs here too, or its change would not reach the
// views.
bool sameShown(const SingleSettingsRow &a, const SingleSettingsRow &b)
{
    return a.icon == b.icon && a.title == b.title && a.notificationSwitch == b.notificationSwitch
           && a.shakeSwitch == b.shakeSwitch && a.iconSize == b.iconSize && a.titleColor == b.titleColor
           && a.trailing == b.trailing;
}

} // namespace

void SettingsRowsModel::setRows(std::vector<SingleSettingsRow> rows)
{
    // The sizes are compared first because std::equal reads as many old rows as there are new
    // ones. From a, b to a, c, b the sizes 2 and 3 differ, so the model resets; b, a instead of a,
    // b resets as well.
    const bool sameRows = rows.size() == m_rows.size()
                          && std::equal(rows.begin(), rows.end(), m_rows.begin(),
                                        [](const SingleSettingsRow &a, const SingleSettingsRow &b) { return a.name == b.name; });
    if (!sameRows) {
        beginResetModel();
        m_rows = std::move(rows);
        endResetModel();
        return;
    }
    // The same rows with new texts (another language): the views keep their rows, and with
    // them their switches' state, and take the changed roles.
    std::vector<bool> changed(rows.size());
    for (std::size_t row = 0; row < rows.size(); ++row)
        changed[row] = !sameShown(rows[row], m_rows[row]);
    // Moved in after the comparison, which needs the old rows, and before the signals, since views
    // answer those by reading data(). Unchanged rows get their new tap actions here too.
    m_rows = std::move(rows);
    for (std::size_t row = 0; row < m_rows.size(); ++row) {
        if (!changed[row])
            continue;
        const QModelIndex at = index(int(row));
        Q_EMIT dataChanged(at, at);
    }
}

int SettingsRowsModel::rowOf(const QString &name) const
{
    for (std::size_t row = 0; row < m_rows.size(); ++row)
        if (m_rows[row].name == name)
            return int(row);
    return -1;
}

void SettingsRowsModel::tap(int row)
{
    // The number comes from the view; one outside the list, such as the -1 of rowOf(), is ignored.
    if (row < 0 || row >= rowCount())
        return;
    // A copy: the action may change what the sheet shows.
    const std::function<void()> action = m_rows.at(std::size_t(row)).onTap;
    // A row may have no action, and calling an empty std::function would throw.
    if (action)
        action();
}

int SettingsRowsModel::rowCount(const QModelIndex &parent) const
{
    // A flat list: a valid parent is a row, and rows have no children.
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant SettingsRowsModel::data(const QModelIndex &index, int role) const
{
    // Turns away invalid indexes, those of another model and rows past the end, so at() below
    // stays in range.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const SingleSettingsRow &row = m_rows.at(std::size_t(index.row()));
    switch (role) {
    case NameRole:
        return row.name;
    case IconRole:
        return row.icon;
    case TitleRole:
        return row.title;
    case NotificationSwitchRole:
        return row.notificationSwitch;
    case ShakeSwitchRole:
        return row.shakeSwitch;
    case IconSizeRole:
        return row.iconSize.value_or(-1);
    case TitleColorRole:
        return row.titleColor.value_or(QColor());
    case ThemeToggleRole:
        return row.trailing == SingleSettingsRow::TrailingView::ThemeToggle;
    default:
        return {};
    }
}

QHash<int, QByteArray> SettingsRowsModel::roleNames() const
{
    // Delegates bind to these names, so a change here needs the same change in the QML.
    return {
        {NameRole, "name"},
        {IconRole, "iconSvg"},
        {TitleRole, "title"},
        {NotificationSwitchRole, "notificationSwitch"},
        {ShakeSwitchRole, "shakeSwitch"},
        {IconSizeRole, "iconSize"},
        {TitleColorRole, "titleColor"},
        {ThemeToggleRole, "themeToggle"},
    };
}
