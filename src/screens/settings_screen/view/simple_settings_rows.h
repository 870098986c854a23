#pragma once

#include "screens/settings_screen/view/single_settings_row.h"

#include <QAbstractListModel>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>

#include <vector>

struct SettingsServices;

/// The rows of the short settings sheet, offered outside the settings tab
/// (the login screens): shake feedback, dark mode, the support mail, the
/// languages, the branded edition (main brand only) and about.
class SimpleSettingsRows : public QAbstractListModel, public QQmlParserStatus
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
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

    /// For QML: the services come from the engine's scope once it is built.
    explicit SimpleSettingsRows(QObject *parent = nullptr);
    explicit SimpleSettingsRows(SettingsServices &services, QObject *parent = nullptr);

    void classBegin() override {}
    void componentComplete() override;

    /// The sheet's rows, in their order.
    static std::vector<SingleSettingsRow> rowsFor(SettingsServices &services);

    /// Runs the row's tap action.
    Q_INVOKABLE void tap(int row);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    void fill(SettingsServices &services);

    std::vector<SingleSettingsRow> m_rows;
};
