#pragma once

#include "screens/login/common/login_screen_adapter.h"
#include "screens/login/credentials/credentials_state.h"

class CredentialsBloc;
class QJSEngine;
class QQmlEngine;
class UrlOpener;

/// The password screen's view of CredentialsBloc; a success opens the greeting.
class CredentialsAdapter : public LoginScreenAdapter
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    CredentialsAdapter(CredentialsBloc &bloc, Navigator &navigator, Toasts &toasts, Dialogs &dialogs,
                       AnalyticsManager &analytics, Translate translate, UrlOpener &urls,
                       QObject *parent = nullptr);

    static CredentialsAdapter *create(QQmlEngine *, QJSEngine *engine);

    Q_INVOKABLE void login(const QString &username, const QString &password, const QString &siteUrl);
    /// The screen was built and shown.
    Q_INVOKABLE void opened();
    /// "How to login?": the login steps help.
    Q_INVOKABLE void howToLogin();

    /// The customer app's sign-in link; both values go in unencoded, as that app reads them.
    static QString customerAppLink(const QString &siteUrl, const QString &userName);

private:
    void react(const CredentialsState &state);

    CredentialsBloc &m_bloc;
    UrlOpener &m_urls;
};
