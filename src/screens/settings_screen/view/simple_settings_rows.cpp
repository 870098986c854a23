#include "screens/settings_screen/view/simple_settings_rows.h"

#include "core/injections/engine_scope.h"
#include "core/injections/get_it.h"
#include "screens/settings_screen/services/common_settings.h"
#include "screens/settings_screen/services/settings_services.h"

#include <QQmlEngine>

SimpleSettingsRows::SimpleSettingsRows(QObject *parent)
    : QAbstractListModel(parent)
{
}

SimpleSettingsRows::SimpleSettingsRows(SettingsServices &services, QObject *parent)
    : QAbstractListModel(parent)
{
    fill(services);
}

void SimpleSettingsRows::componentComplete()
{
    if (QQmlEngine *engine = qmlEngine(this))
        fill(*scopeOf(engine).get<SettingsServices>());
}

std::vector<SingleSettingsRow> SimpleSettingsRows::rowsFor(SettingsServices &services)
{
    std::vector<SingleSettingsRow> rows{
        CommonSettings::shakeFeedback(services),
        CommonSettings::buildThemeToggleItem(services),
        CommonSettings::contactSupportViaEmail(services, true),
        // Outside the tab the languages always open as a page.
        CommonSettings::changeLanguage(services),
    };
    if (CommonSettings::offersBrandedApp(services))
        rows.push_back(CommonSettings::getBrandedApp(services));
    rows.push_back(CommonSettings::about(services));
    return rows;
}

void SimpleSettingsRows::fill(SettingsServices &services)
{
    beginResetModel();
    m_rows = rowsFor(services);
    endResetModel();
}

void SimpleSettingsRows::tap(int row)
{
    if (row < 0 || row >= rowCount())
        return;
    // A copy: the action may change what the sheet shows.
    const std::function<void()> action = m_rows.at(std::size_t(row)).onTap;
    if (action)
        action();
}

int SimpleSettingsRows::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant SimpleSettingsRows::data(const QModelIndex &index, int role) const
{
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

QHash<int, QByteArray> SimpleSettingsRows::roleNames() const
{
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
