#pragma once

#include "core/bloc_adapter/bloc_adapter.h"
#include "screens/login/common/login_common_functions.h"

#include <functional>

class AnalyticsManager;
class Dialogs;
class Navigator;
class Toasts;

/// What the login screens' adapters share: the services they show their
/// answers through, and each new state of their bloc handled once, also
/// when the screen is shown again.
class LoginScreenAdapter : public BlocAdapter
{
    Q_OBJECT
    QML_ANONYMOUS
public:
    /// The key's text in the app's language, else the English text given.
    using Translate = std::function<QString(const QString &key, const QString &english)>;

    LoginScreenAdapter(Navigator &navigator, Toasts &toasts, Dialogs &dialogs, AnalyticsManager &analytics,
                       Translate translate, QObject *parent)
        : BlocAdapter(parent)
        , m_navigator(navigator)
        , m_toasts(toasts)
        , m_dialogs(dialogs)
        , m_analytics(analytics)
        , m_translate(std::move(translate))
    {
    }

    /// The key's text in the app's language, for what the adapters show
    /// themselves (dialogs, toasts); the views read theirs through Texts.
    QString text(const QString &key, const QString &english) const { return m_translate(key, english); }

    /// The help pages the login screens link to, under their titles by key.
    Q_INVOKABLE void showLoginSteps()
    {
        LoginCommonFunctions::showLoginStepsWebView(m_navigator, text(QStringLiteral("loginSteps"), QStringLiteral("login Steps")));
    }
    Q_INVOKABLE void showTokenHelp()
    {
        LoginCommonFunctions::showGenerateTokenWebView(m_navigator,
                                                       text(QStringLiteral("generateToken"), QStringLiteral("Generate Token")));
    }

protected:
    /// Shows the bloc's states through `viewOf` and hands each new one to
    /// `react` while the page on top of the stack is `screen`: the adapter
    /// lives as long as the app, its screen does not, and an answer that
    /// comes after the screen has gone is dropped, not acted on over another
    /// screen. The state the bloc has now counts as handled.
    template<typename B, typename ToView, typename React>
    void followStates(B &bloc, const QString &screen, ToView viewOf, React react)
    {
        m_handled = bloc.state().serial;
        follow(bloc, viewOf);
        connect(&bloc, &BlocBase::stateChanged, this, [this, &bloc, screen, react] {
            const auto &state = bloc.state();
            if (state.serial == m_handled)
                return;
            m_handled = state.serial;
            if (isShown(screen))
                react(state);
        });
    }

    Navigator &m_navigator;
    Toasts &m_toasts;
    Dialogs &m_dialogs;
    AnalyticsManager &m_analytics;
    Translate m_translate;

private:
    bool isShown(const QString &screen) const;

    quint64 m_handled = 0;
};
