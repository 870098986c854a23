#include "app/main_common.h"

#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(Trelliq_AppPlugin)

// One executable per brand; they differ only in this string.
int main(int argc, char **argv)
{
    return runApp(argc, argv, FlavorConfig{QStringLiteral(TRELLIQ_FLAVOR)});
}
