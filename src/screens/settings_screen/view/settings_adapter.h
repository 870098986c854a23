#pragma once

#include "core/bloc_adapter/bloc_adapter.h"
#include "screens/settings_screen/settings_bloc/settings_state.h"
#include "screens/settings_screen/view/settings_rows_model.h"

#include <QQmlParserStatus>

struct SettingsTabServices;

/// The settings tab over the app-wide SettingsBloc: the account's header,
/// the rows of the layout in force, the detail pane's screen on a tablet
/// (shortest side above 600 points), and the header's two buttons.
class SettingsAdapter : public BlocAdapter, public QQmlParserStatus
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(bool tablet READ tablet NOTIFY tabletChanged)
    Q_PROPERTY(SettingsRowsModel *rows READ rows CONSTANT)
public:
    explicit SettingsAdapter(QObject *parent = nullptr);
    explicit SettingsAdapter(SettingsTabServices &services, QObject *parent = nullptr);
    ~SettingsAdapter() override;

    void classBegin() override {}
    void componentComplete() override;

    bool tablet() const { return m_tablet; }
    SettingsRowsModel *rows() const { return m_rows; }

    /// The profile page: in the pane on a tablet, else in place of the shell.
    Q_INVOKABLE void editProfile();
    /// The accounts screen with its back button, in place of the shell.
    Q_INVOKABLE void manageAccounts();
    /// A row's tap.
    Q_INVOKABLE void tap(int row);

    /// The header's avatar: a PNG address of the largest size.
    static QString avatarAddress(const QString &avatarUrl);
    /// The header's site: the Cloud custom domain when there is one.
    static QString siteOf(const RefreshSettingsDone &done);

Q_SIGNALS:
    void tabletChanged();

private:
    void start(SettingsTabServices &services);
    void followLayout();
    void rebuildRows();
    StateView viewOf(const SettingsState &state) const;

    SettingsTabServices *m_services = nullptr;
    SettingsRowsModel *m_rows = nullptr;
    bool m_tablet = false;
};
