#pragma once

#include "core/bloc_adapter/bloc_adapter.h"
#include "screens/accounts/manage_accounts_state.h"

#include <QCoroTask>
#include <QQmlParserStatus>


class ManageAccountsBloc;
struct ManageAccountsServices;

/// The accounts screen's logic over its own ManageAccountsBloc, made with the
/// screen and closed with it: the listed rows, switching to an account,
/// deleting one, adding one and the ways back. What awaits runs in the bloc,
/// which outlives the screen until that work has ended.
class ManageAccountsAdapter : public BlocAdapter, public QQmlParserStatus
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    /// The screen may lead back to the home shell's settings page. Both
    /// options are read when the screen is built.
    Q_PROPERTY(bool canGoBack READ canGoBack WRITE setCanGoBack NOTIFY optionsChanged)
    /// Only accounts whose base URL contains this text are listed.
    Q_PROPERTY(QString hostFilter READ hostFilter WRITE setHostFilter NOTIFY optionsChanged)
public:
    static const QString urlScreen;

    /// For QML: the services come from the engine's scope once the screen is
    /// built, after its options have been set.
    explicit ManageAccountsAdapter(QObject *parent = nullptr);
    ManageAccountsAdapter(ManageAccountsServices &services, bool canGoBack, QString hostFilter = {},
                          QObject *parent = nullptr);
    ~ManageAccountsAdapter() override;

    void classBegin() override {}
    void componentComplete() override;

    bool canGoBack() const { return m_canGoBack; }
    void setCanGoBack(bool canGoBack);
    QString hostFilter() const { return m_hostFilter; }
    void setHostFilter(const QString &hostFilter);

    /// The accounts the screen lists: those of the host filter, last used first.
    static QList<User> listed(const QList<User> &users, const QString &hostFilter);

    /// Logs that the screen is shown.
    Q_INVOKABLE void pageShown();
    /// A tap on a listed row: an account marked signed out opens the login,
    /// any other becomes the active one.
    Q_INVOKABLE void tapRow(int row);
    /// The row's cancel icon: asks, then deletes the account.
    Q_INVOKABLE void deleteRow(int row);
    /// The "+" button: the server URL screen in its add-account mode.
    Q_INVOKABLE void addAccount();
    /// The back arrow.
    Q_INVOKABLE void back();
    /// The system back: the back arrow's step where it is offered; false
    /// means the app closes.
    Q_INVOKABLE bool systemBack();

    /// Both complete when the bloc's work has ended, also after the screen
    /// has gone.
    QCoro::Task<> switchAccountTo(User user);
    /// Deletes the account without asking.
    QCoro::Task<> deleteAccount(User user);

Q_SIGNALS:
    void optionsChanged();

private:
    void start(ManageAccountsServices &services);
    void react(const ManageAccountsState &state);
    StateView viewOf(const ManageAccountsState &state) const;
    std::optional<User> listedAt(int row) const;
    bool showsBackButton() const;

    ManageAccountsServices *m_services = nullptr;
    BlocPtr<ManageAccountsBloc> m_bloc;
    bool m_canGoBack = false;
    QString m_hostFilter;
};
