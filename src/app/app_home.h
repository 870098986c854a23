#pragma once

#include "app/app_state.h"

#include <QString>
#include <QVariantMap>

class DeviceFlags;
class Navigator;

/// The first screen of the app for AppBloc's state.
struct FirstScreen
{
    /// The navigator's screen name; empty for an empty view.
    QString name;
    QVariantMap arguments;

    bool operator==(const FirstScreen &) const = default;
};

/// Follows AppBloc's states below the root view and picks the first screen.
class AppHome
{
public:
    /// The screen of a state for a brand: the main brand's first start shows
    /// the welcome pages, every other brand's the URL screen; Mervane shows
    /// nothing while the state is being read, the others the splash.
    static FirstScreen screenFor(AppStateKind state, const QString &brandKey);

    /// Runs at every build: sets the large-layout flag from the screen's
    /// shortest side (logical pixels), then answers the screen of the state.
    static FirstScreen build(DeviceFlags &flags, AppStateKind state, const QString &brandKey, double shortestSide);

    /// Replaces the whole stack by the root view showing the screen.
    static void showRootView(Navigator &navigator, const FirstScreen &screen);
    /// A new state changes the root view under the screens shown over it;
    /// a login, a switch or the greeting then replaces them itself. A stack
    /// that no longer starts with the root view (the greeting, a re-login
    /// prompt, a required update) stays as it is.
    static void followState(Navigator &navigator, const FirstScreen &screen);
    /// Whether the screen is one the root view shows for a state.
    static bool isRootViewScreen(const QString &name);
};
