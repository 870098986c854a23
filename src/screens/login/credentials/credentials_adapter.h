#pragma once

#include "core/bloc_adapter/bloc_adapter.h"
#include "screens/login/credentials/credentials_state.h"

class CredentialsBloc;
class Dialogs;
class Navigator;
class QJSEngine;
class QQmlEngine;
class Toasts;

/// The password screen's view of CredentialsBloc. A success needs no step
/// here: the stored account changes the app state, which the root view follows.
class CredentialsAdapter : public BlocAdapter
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    CredentialsAdapter(CredentialsBloc &bloc, Navigator &navigator, Toasts &toasts, Dialogs &dialogs,
                       QObject *parent = nullptr);

    static CredentialsAdapter *create(QQmlEngine *engine, QJSEngine *);

    Q_INVOKABLE void login(const QString &username, const QString &password, const QString &siteUrl);

    /// The customer app's sign-in link; both values go in unencoded, as that app reads them.
    static QString customerAppLink(const QString &siteUrl, const QString &userName);

private:
    void react(const CredentialsState &state);

    CredentialsBloc &m_bloc;
    Navigator &m_navigator;
    Toasts &m_toasts;
    Dialogs &m_dialogs;
    quint64 m_handled = 0;
};
