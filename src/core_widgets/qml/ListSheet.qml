pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Trelliq.Theme
import Trelliq.Navigation
import Trelliq.CoreWidgets

// The frame of the list sheets: on a phone a sheet from the bottom
// that a drag on its handle moves between its snap points (fractions of the
// available height) or closes; on a wide screen, when `dialogOnTablet` is
// set, a dialog with a title, or, when `panelOnTablet` is set, a panel as tall
// as the window at its trailing edge. A tap beside it closes it.
Popup {
    id: sheet

    property list<real> snaps: [0.6, 0.8, 1.0]
    property string title
    property bool dialogOnTablet: true
    property bool panelOnTablet: false
    /// The app reads right to left: the panel stands at the left edge.
    property bool rightToLeft: false
    readonly property bool asPanel: panelOnTablet && Navigator.isDesktopOrTablet
    readonly property bool asDialog: dialogOnTablet && !asPanel && Navigator.isDesktopOrTablet
    property real fraction: snaps[0]
    // A sheet of one size: this height (when set) in place of the snap points.
    property real fixedHeight: 0
    default property alias content: body.data

    parent: Overlay.overlay
    modal: true
    // Open, it takes the keys: Escape and the system back close it, not the page under it.
    focus: true
    closePolicy: Popup.CloseOnPressOutside | Popup.CloseOnEscape
    padding: 0
    width: asPanel ? 300 : Math.min(640, parent ? parent.width - (asDialog ? 32 : 0) : 0)
    height: parent ? (asPanel ? parent.height
                              : asDialog ? parent.height * 0.7
                                         : fixedHeight > 0 ? Math.min(fixedHeight, parent.height) : parent.height * fraction) : 0
    x: parent ? (asPanel ? (rightToLeft ? 0 : parent.width - width) : (parent.width - width) / 2) : 0
    y: parent ? (asPanel ? 0 : asDialog ? (parent.height - height) / 2 : parent.height - height) : 0
    onAboutToShow: fraction = snaps[0]

    // Qt closes a popup on the system back on Android alone.
    Shortcut {
        sequence: "Back"
        enabled: sheet.opened
        onActivated: sheet.close()
    }

    Overlay.modal: Rectangle {
        color: "#8A000000"
    }
    enter: Transition {
        NumberAnimation {
            property: "opacity"
            from: 0
            to: 1
            duration: Theme.animated ? 300 : 0
        }
    }
    background: Rectangle {
        radius: sheet.asPanel ? 0 : 16
        color: Theme.colors.TextFieldBackground
    }

    ColumnLayout {
        // Where the panel stands is its rule.
        property bool sceneGeometry: sheet.asPanel

        objectName: sheet.asPanel ? "sheetPanel" : ""
        anchors.fill: parent
        spacing: 0

        Item {
            objectName: "sheetHandle"
            visible: !sheet.asDialog && !sheet.asPanel
            Layout.fillWidth: true
            Layout.preferredHeight: 40

            Rectangle {
                anchors.centerIn: parent
                width: 40
                height: 8
                radius: 4
                color: "black"
            }
            DragHandler {
                id: drag

                property real startFraction: sheet.fraction

                target: null
                xAxis.enabled: false
                onActiveChanged: {
                    if (active) {
                        startFraction = sheet.fraction;
                        return;
                    }
                    const settled = SheetSnaps.settle(sheet.snaps, sheet.fraction);
                    if (settled === 0)
                        sheet.close();
                    else
                        sheet.fraction = settled;
                }
                onTranslationChanged: {
                    if (active && sheet.parent)
                        sheet.fraction = Math.min(1, startFraction - translation.y / sheet.parent.height);
                }
            }
        }
        Label {
            textFormat: Text.PlainText
            visible: sheet.asDialog && sheet.title !== ""
            Layout.margins: 16
            text: sheet.title
            font.pixelSize: 18
            color: Theme.colors.LightGrayText
        }
        Item {
            id: body

            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.leftMargin: sheet.asDialog ? 16 : 0
            Layout.rightMargin: sheet.asDialog ? 16 : 0
            Layout.bottomMargin: sheet.asDialog ? 16 : 0
        }
    }
}
