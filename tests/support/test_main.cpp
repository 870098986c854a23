#include <gtest/gtest.h>

#include <QGuiApplication>

// Every test binary runs with a real Qt application object on the offscreen
// platform, so network replies, timers and QML all run on a real event loop.
int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("QT_QUICK_CONTROLS_STYLE"))
        qputenv("QT_QUICK_CONTROLS_STYLE", "Material");
    QGuiApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("TrelliqTests"));
    QCoreApplication::setApplicationName(QStringLiteral("TrelliqTests"));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
