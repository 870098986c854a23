#include "screens/share_screen/share_screens.h"

#include "core/navigation/navigator.h"
#include "platform/shared_items.h"

#include <QUrl>

void share_screens::registerScreens(Navigator &navigator)
{
    navigator.registerScreen(shareScreen, QUrl(QStringLiteral("qrc:/Trelliq/ShareScreen/qml/ShareScreen.qml")));
}

void share_screens::listen(SharedItems &items, Navigator &navigator, QObject *owner)
{
    const auto open = [&navigator](const QStringList &files) {
        if (!files.isEmpty())
            navigator.push(shareScreen, {{QStringLiteral("files"), files}});
    };
    QObject::connect(&items, &SharedItems::delivered, owner, open);
    open(items.takeInitialFiles());
}
