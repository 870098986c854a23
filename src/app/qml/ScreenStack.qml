pragma ComponentBehavior: Bound
import QtQuick
import Trelliq.Navigation as Nav

// One page per navigator entry; only the top one is shown, the ones below
// keep their state until they are popped.
Item {
    id: stack

    Repeater {
        model: Nav.Navigator

        delegate: Loader {
            id: page

            required property int index
            required property string screenName
            required property url screenSource
            required property var screenProperties

            objectName: "page:" + screenName
            width: stack.width
            height: stack.height
            visible: index === Nav.Navigator.depth - 1
            Component.onCompleted: page.setSource(page.screenSource, page.screenProperties)
        }
    }
}
