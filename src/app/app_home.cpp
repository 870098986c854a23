/*
 * Maps the app's state and brand to a first screen and places it at the bottom of the navigator's
 * stack. The choice itself is a plain lookup without side effects; build also updates the layout
 * flag, and showRootView and followState apply a screen to the navigator.
 */
#include "app/app_home.h"

#include "app/device_flags.h"
#include "core/navigation/navigator.h"

namespace {
const QVariantMap kNoBackButton{{QStringLiteral("showBackButton"), false}};

QString rootScreenName(const FirstScreen &screen)
{
    return screen.name.isEmpty() ? QStringLiteral("empty") : screen.name;
}
} // namespace

FirstScreen AppHome::screenFor(AppStateKind state, const QString &brandKey)
{
    switch (state) {
    case AppStateKind::LoggedIn:
        return {QStringLiteral("home"), {}};
    case AppStateKind::MultiAccount:
        return {QStringLiteral("accountList"), {{QStringLiteral("canGoBack"), false}}};
    case AppStateKind::FirstTime:
        // With the key "trelliq" a first start gives "welcome"; with another key it gives "url"
        // without a back button.
        if (brandKey == QLatin1String("trelliq"))
            return {QStringLiteral("welcome"), {}};
        return {QStringLiteral("url"), kNoBackButton};
    case AppStateKind::LogOut:
        return {QStringLiteral("url"), kNoBackButton};
    case AppStateKind::AppStateInitial:
        if (brandKey == QLatin1String("mervane"))
            return {QString(), {}};
        return {QStringLiteral("splash"), {}};
    }
    // A state without a case would end here in undefined behaviour, so a new state needs its own
    // return above.
    Q_UNREACHABLE();
}

FirstScreen AppHome::build(DeviceFlags &flags, AppStateKind state, const QString &brandKey, double shortestSide)
{
    flags.updateForShortestSide(shortestSide);
    return screenFor(state, brandKey);
}

void AppHome::showRootView(Navigator &navigator, const FirstScreen &screen)
{
    navigator.reset(rootScreenName(screen), screen.arguments);
}

bool AppHome::isRootViewScreen(const QString &name)
{
    // Has to list the names screenFor can give, with "empty" for the nameless one. If one were
    // missing, followState would take that root for a foreign screen and stop replacing it.
    static const QStringList names{QStringLiteral("splash"), QStringLiteral("empty"), QStringLiteral("welcome"),
                                   QStringLiteral("url"), QStringLiteral("home"), QStringLiteral("accountList")};
    return names.contains(name);
}

void AppHome::followState(Navigator &navigator, const FirstScreen &screen)
{
    const QList<ScreenEntry> &entries = navigator.entries();
    // Only the bottom entry counts: with "splash" there and other screens above it, the root is
    // still replaced. An empty stack passes too and goes on to replaceRoot.
    if (!entries.isEmpty() && !isRootViewScreen(entries.constFirst().name))
        return;
    navigator.replaceRoot(rootScreenName(screen), screen.arguments);
}
