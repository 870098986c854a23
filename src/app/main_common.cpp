#include "app/main_common.h"

#include "app/app_bloc.h"
#include "app/root_view.h"

#include <QCoroTask>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickStyle>

int mainCommon(int argc, char **argv, FlavorConfig config)
{
    QGuiApplication app(argc, argv);
    QQuickStyle::setStyle(QStringLiteral("Material"));
    QQmlApplicationEngine engine;

    auto start = [&]() -> QCoro::Task<> {
        co_await AppBloc::checkApp(config);
        showRootView(engine);
    };
    auto task = start();
    return app.exec();
}
