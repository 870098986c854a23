#pragma once

#include "screens/login/common/login_screen_adapter.h"
#include "screens/login/validate_url/validate_url_state.h"

class QJSEngine;
class QQmlEngine;
class ValidateUrlBloc;

/// The server URL screen's view of ValidateUrlBloc: sends what the user did
/// and turns each state into the next screen, a toast or an alert.
class ValidateUrlAdapter : public LoginScreenAdapter
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    ValidateUrlAdapter(ValidateUrlBloc &bloc, Navigator &navigator, Toasts &toasts, Dialogs &dialogs,
                       QObject *parent = nullptr);

    /// The app's adapter from the engine's service scope; QML does not own it.
    static ValidateUrlAdapter *create(QQmlEngine *, QJSEngine *engine);

    Q_INVOKABLE void basicLogin(const QString &url);
    Q_INVOKABLE void ssoLogin(const QString &url);
    Q_INVOKABLE void validateGivenUrl(const QString &url);
    Q_INVOKABLE void reset();

private:
    void react(const ValidateUrlState &state);

    ValidateUrlBloc &m_bloc;
};
