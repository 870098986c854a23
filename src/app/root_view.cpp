#include "app/root_view.h"

#include "app/app_components.h"
#include "app/app_screens.h"
#include "app/injections/component_scope.h"
#include "app/injections/get_it.h"
#include "app/navigation/navigator.h"
#include "app/app_bloc.h"
#include "theme/theme.h"
#include "theme_manager/theme_cubit.h"

#include <QQmlApplicationEngine>
#include <QUrl>

void showRootView(QQmlApplicationEngine &engine)
{
    registerAppComponents(ComponentScope::instance(), getIt());
    registerAppScreens(navigatorKey());
    Theme::instance().setSource(AppBloc::themeManager(), &ComponentScope::instance().get<ThemeCubit>());
    // Our modules live in the resources under their URI path.
    engine.addImportPath(QStringLiteral("qrc:/"));
    engine.load(QUrl(QStringLiteral("qrc:/Trelliq/App/qml/Main.qml")));
}
