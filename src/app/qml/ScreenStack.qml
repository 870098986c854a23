pragma ComponentBehavior: Bound
import QtQuick
import Trelliq.App as App
import Trelliq.Navigation as Nav

// One entry per navigator row. Of the pages only the top one is shown, the
// ones below keep their state until they are popped; dialogs, sheets, the
// loading spinner and overlays (in their own frames) above the top page are
// shown over it.
Item {
    id: stack

    Repeater {
        model: Nav.Navigator

        delegate: Item {
            id: entry

            required property int index
            required property string screenName
            required property url screenSource
            required property var screenProperties
            required property int screenPresentation
            required property var screenFrame

            readonly property bool isPage: screenPresentation === Nav.Navigator.Page
                                           || screenPresentation === Nav.Navigator.FullScreenPage

            objectName: "page:" + screenName
            width: stack.width
            height: stack.height
            visible: entry.isPage ? index === Nav.Navigator.topPageIndex : index > Nav.Navigator.topPageIndex

            // What tests and callers read: the view of the entry.
            readonly property var item: entry.isPage ? pageLoader.item : overlayLoader.item
            // The keys (the system back among them) go to the topmost entry; the page
            // under a sheet or dialog gets them back when that closes.
            readonly property bool topmost: index === Nav.Navigator.depth - 1
            // A page on top holds the keys, so that its back keys reach it without a click first.
            onTopmostChanged: if (entry.topmost && entry.isPage) pageLoader.forceActiveFocus()

            Loader {
                id: pageLoader

                anchors.fill: parent
                focus: entry.topmost && entry.isPage
                // A back key the screen left alone takes a pushed page off: the screen is offered
                // the system back first, so one with a back of its own keeps it.
                Keys.onPressed: (event) => {
                    if (entry.index === 0 || !App.BackKeys.isBack(event.key, event.modifiers, entry.Window.activeFocusItem))
                        return;
                    event.accepted = true;
                    if (event.key === Qt.Key_Back || !App.BackKeys.offerBack(pageLoader.item as Item))
                        Nav.Navigator.pop();
                }
                Component.onCompleted: if (entry.isPage) setSource(entry.screenSource, entry.screenProperties)
            }

            Loader {
                id: overlayLoader

                anchors.fill: parent
                focus: entry.topmost && !entry.isPage
                Component.onCompleted: {
                    if (entry.isPage)
                        return;
                    if (entry.screenPresentation === Nav.Navigator.LoadingIndicator) {
                        setSource(Qt.resolvedUrl("LoadingOverlay.qml"));
                        return;
                    }
                    if (entry.screenPresentation === Nav.Navigator.Overlay) {
                        setSource(entry.screenSource, entry.screenProperties);
                        return;
                    }
                    setSource(Qt.resolvedUrl("ScreenFrame.qml"), {
                        screenSource: entry.screenSource,
                        screenProperties: entry.screenProperties,
                        frame: entry.screenFrame,
                        sheet: entry.screenPresentation === Nav.Navigator.Sheet
                    });
                }
            }
        }
    }
}
