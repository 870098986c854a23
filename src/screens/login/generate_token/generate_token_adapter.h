#pragma once

#include "screens/login/common/login_screen_adapter.h"
#include "screens/login/generate_token/generate_token_state.h"

class GenerateTokenBloc;
class QJSEngine;
class QQmlEngine;

/// The token screen's view of GenerateTokenBloc.
class GenerateTokenAdapter : public LoginScreenAdapter
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    GenerateTokenAdapter(GenerateTokenBloc &bloc, Navigator &navigator, Toasts &toasts, Dialogs &dialogs,
                         AnalyticsManager &analytics, Translate translate, QObject *parent = nullptr);

    static GenerateTokenAdapter *create(QQmlEngine *, QJSEngine *engine);

    Q_INVOKABLE void login(const QString &siteUrl, const QString &name, const QString &token,
                           bool personalAccessToken, const QString &customDomainUrl);
    /// Opens the page where the user makes a token: the profile's token tab
    /// of a Data Center site, else the Atlassian account's API-token page.
    Q_INVOKABLE void openTokenPage(const QString &siteUrl, const QString &name, bool personalAccessToken);

    static const QString apiTokenPageUrl;

private:
    void react(const GenerateTokenState &state);

    GenerateTokenBloc &m_bloc;
    bool m_tokenPageOfSite = false;
};
