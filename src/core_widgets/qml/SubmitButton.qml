pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Trelliq.Theme
import Trelliq.CoreWidgets

// The main action button of a form. While loading it shows a 22 x 22
// indicator and ignores presses, so an action never runs twice at once.
Button {
    id: root

    property color backgroundColor: Theme.colors.PrimaryColor
    property string label
    // Black or white, whichever reads on the button in the current mode.
    property color labelColor: Theme.readableOn(backgroundColor)
    property var pressAction: null
    property bool loading: false
    property color loadingColor: Theme.themeData.colorScheme.background
    property int textSize: 14
    property int fontWeight: Font.Normal
    property real textPadding: 0

    implicitHeight: 50
    enabled: typeof pressAction === "function"
    leftPadding: 16 * ScreenUtil.scaleWidth
    rightPadding: 16 * ScreenUtil.scaleWidth

    background: Rectangle {
        radius: 4
        color: root.backgroundColor
    }

    contentItem: Item {
        // Sized by the label (its second child), or by the spinner while loading.
        implicitWidth: root.loading ? 22 + 2 * root.textPadding : children[1].width
        implicitHeight: root.loading ? 22 + 2 * root.textPadding : children[1].height

        BusyIndicator {
            objectName: "submitSpinner"
            anchors.centerIn: parent
            width: 22
            height: 22
            visible: root.loading
            running: root.loading
            // The Material indicator draws in the accent colour, made to
            // read on the button.
            Material.accent: Theme.legibleOn(root.loadingColor, root.backgroundColor)
            palette.dark: Material.accent
        }
        AppBodyText {
            objectName: "submitLabel"
            anchors.centerIn: parent
            visible: !root.loading
            text: root.label
            color: root.labelColor
            textSize: root.textSize
            fontWeight: root.fontWeight
            padding: root.textPadding
        }
    }

    onClicked: {
        if (!root.loading)
            root.pressAction.call(root);
    }
}
