#include "app/root_view.h"

#include "app/app_components.h"
#include "app/app_screens.h"
#include "core/injections/component_scope.h"
#include "core/injections/get_it.h"
#include "core/navigation/navigator.h"
#include "app/app_bloc.h"
#include "app/main_app.h"
#include "theme/theme.h"
#include "theme_manager/theme_cubit.h"

#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QUrl>

void showRootView(QQmlApplicationEngine &engine, const FlavorConfig &config, const QString &savedLanguage)
{
    registerAppComponents(ComponentScope::instance(), getIt());
    registerAppScreens(navigatorKey());
    Theme::instance().setSource(AppBloc::themeManager(), &ComponentScope::instance().get<ThemeCubit>());
    // Our modules live in the resources under their URI path.
    engine.addImportPath(QStringLiteral("qrc:/"));
    // Lives as long as the engine, which is the life of the process.
    auto *mainApp = new MainApp(config, savedLanguage, ComponentScope::instance().get<AppBloc>(), navigatorKey(), &engine);
    mainApp->initState();
    engine.load(QUrl(QStringLiteral("qrc:/Trelliq/App/qml/Main.qml")));
    const auto roots = engine.rootObjects();
    mainApp->attachWindow(roots.isEmpty() ? nullptr : qobject_cast<QQuickWindow *>(roots.first()));
}
