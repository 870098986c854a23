#pragma once

#include "core/bloc_adapter/bloc_adapter.h"
#include "screens/login/validate_url/validate_url_state.h"

class Dialogs;
class Navigator;
class QJSEngine;
class QQmlEngine;
class Toasts;
class ValidateUrlBloc;

/// The server URL screen's view of ValidateUrlBloc: sends what the user did
/// and turns each state into the next screen, a toast or an alert.
class ValidateUrlAdapter : public BlocAdapter
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    ValidateUrlAdapter(ValidateUrlBloc &bloc, Navigator &navigator, Toasts &toasts, Dialogs &dialogs,
                       QObject *parent = nullptr);

    /// The app's adapter from the engine's service scope; QML does not own it.
    static ValidateUrlAdapter *create(QQmlEngine *engine, QJSEngine *);

    Q_INVOKABLE void basicLogin(const QString &url);
    Q_INVOKABLE void ssoLogin(const QString &url);
    Q_INVOKABLE void validateGivenUrl(const QString &url);
    Q_INVOKABLE void reset();

private:
    void react(const ValidateUrlState &state);

    ValidateUrlBloc &m_bloc;
    Navigator &m_navigator;
    Toasts &m_toasts;
    Dialogs &m_dialogs;
    quint64 m_handled = 0;
};
