/*
 * Runs one share from the command line: takes the two options out of the arguments and passes the
 * rest, in order, to ShareViewController, whose result becomes the exit code.
 */
#include "share_view_controller.h"

#include <QGuiApplication>

#include <cstdio>

// trelliq-share [--app-id ID] [--flavor NAME] [--text T | FILE | URI]...
int main(int argc, char **argv)
{
    // No window: the video frames need a platform, never a screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The platform plugin is chosen in this constructor, so the variable has to be set before it.
    QGuiApplication application(argc, argv);
    QStringList arguments = QCoreApplication::arguments().mid(1);
    QString appId = qEnvironmentVariable("TRELLIQ_APP_ID", QStringLiteral("invalid.trelliq.Trelliq"));
    QString flavor = QStringLiteral("trelliq");
    for (const auto &[option, value] : {std::pair{QStringLiteral("--app-id"), &appId}, std::pair{QStringLiteral("--flavor"), &flavor}}) {
        const qsizetype at = arguments.indexOf(option);
        if (at >= 0 && at + 1 < arguments.size()) {
            *value = arguments.at(at + 1);
            // Option and value both go, or run() would take them for file names: `--flavor dev
            // a.png` leaves a.png.
            arguments.remove(at, 2);
        }
    }
    if (arguments.isEmpty()) {
        std::fprintf(stderr, "usage: trelliq-share [--app-id ID] [--flavor NAME] [--text T | FILE | URI]...\n");
        return 2;
    }
    return ShareViewController(appId + QStringLiteral(".share"), flavor).run(arguments);
}
