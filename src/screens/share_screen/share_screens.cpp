/*
 * Registers the share screen with its search page and turns each delivery of shared items into one
 * push of the share screen. The items the app was started with and later deliveries go through the
 * same lambda.
 */
#include "screens/share_screen/share_screens.h"

#include "core/navigation/navigator.h"
#include "platform/shared_items.h"

#include <QUrl>

void share_screens::registerScreens(Navigator &navigator)
{
    navigator.registerScreen(shareScreen, QUrl(QStringLiteral("qrc:/Trelliq/ShareScreen/qml/ShareScreen.qml")));
    navigator.registerScreen(searchPage, QUrl(QStringLiteral("qrc:/Trelliq/ShareScreen/qml/ShareSearchPage.qml")));
}

void share_screens::listen(SharedItems &items, Navigator &navigator, QObject *owner)
{
    // Files become tiles; texts and links carry no file and are only counted.
    const auto open = [&navigator](const QList<SharedItem> &items) {
        if (items.isEmpty())
            return;
        QStringList files;
        QStringList copies;
        int texts = 0;
        for (const SharedItem &item : items) {
            if (item.carriesFile())
                files << item.path;
            else
                ++texts;
            if (item.copy)
                copies << item.path << item.thumbnail.value_or(QString());
        }
        // A copy without a thumbnail added an empty string above; these are dropped so that only
        // real paths are left to remove.
        copies.removeAll(QString());
        navigator.push(shareScreen, {{QStringLiteral("files"), files},
                                     {QStringLiteral("texts"), texts},
                                     {QStringLiteral("copies"), copies}});
    };
    // The owner is the connection's context, so deliveries stop opening screens once it is
    // destroyed. The lambda keeps a reference to the navigator, which must live as long as the
    // connection.
    QObject::connect(&items, &SharedItems::delivered, owner, open);
    open(items.takeInitialItems());
}
