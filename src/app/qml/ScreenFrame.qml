pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Trelliq.CoreWidgets
import Trelliq.Navigation as Nav
import Trelliq.Theme as T

// A screen shown over the stack, as a bottom sheet or a dialog, in the frame
// the navigator describes: title row, close button, divider, gap, padding.
FocusScope {
    id: frameView

    required property url screenSource
    required property var screenProperties
    required property var frame
    required property bool sheet

    readonly property bool fullScreen: !frameView.sheet && frameView.frame.fullScreen === true
    // A screen opened as a dialog is as tall as the window less the dialog's insets (24 above
    // and below), as it would be on a page of its own; pickers fit their content.
    readonly property bool fillsHeight: !frameView.sheet && !frameView.fullScreen && frameView.frame.fillHeight === true
    // A sheet with snap points is as tall as its fraction of the window, which a drag on its
    // handle moves; one without fits its content.
    readonly property var snaps: frameView.sheet ? frameView.frame.snaps ?? [] : []
    readonly property bool snapping: frameView.snaps.length > 0
    property real fraction: frameView.snapping ? frameView.snaps[0] : 0
    // No padding given: 20 on every side, the open keyboard's height added below.
    readonly property real sidePadding: frameView.frame.padding >= 0 ? frameView.frame.padding : 20
    readonly property real bottomPadding: frameView.frame.padding >= 0
                                          ? frameView.frame.padding
                                          : 20 + Qt.inputMethod.keyboardRectangle.height

    // Escape or the system back closes the frame as its close button, or a tap beside it, would.
    // The frame takes the focus when it opens, so the key reaches it from any
    // field of its screen that leaves the key alone.
    function close(): void {
        if (frameView.frame.closeButton === true)
            Nav.Navigator.pop();
        else
            Nav.Navigator.tapOutside();
    }
    Keys.onEscapePressed: frameView.close()
    Keys.onBackPressed: frameView.close()
    Component.onCompleted: forceActiveFocus()

    Rectangle {
        id: backdrop

        anchors.fill: parent
        color: "#52000000"

        // Handlers on the panel and its content take taps without stopping
        // them here, so only a tap beside the panel counts as outside.
        TapHandler {
            onTapped: (point) => {
                if (!panel.contains(panel.mapFromItem(backdrop, point.position)))
                    Nav.Navigator.tapOutside()
            }
        }
        // The wheel that no part of the frame takes ends here: the screen below never scrolls
        // under a sheet or a dialog.
        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.NoButton
            onWheel: (wheel) => wheel.accepted = true
        }
    }

    Rectangle {
        id: panel

        objectName: frameView.sheet ? "sheet" : "dialog"
        width: frameView.fullScreen ? frameView.width
                                    : frameView.sheet ? Math.min(frameView.frame.maxWidth ?? frameView.width, frameView.width)
                                    : Math.min(frameView.frame.width, frameView.width)
        height: frameView.fullScreen ? frameView.height
                                     : frameView.snapping ? frameView.height * frameView.fraction
                                     : frameView.fillsHeight ? Math.max(0, frameView.height - 48)
                                     : Math.min(frameView.height,
                                                Math.max(body.implicitHeight, frameView.frame.minHeight ?? 0))
        x: (frameView.width - width) / 2
        y: frameView.sheet ? frameView.height - height : (frameView.height - height) / 2
        radius: frameView.fullScreen ? 0 : 8
        color: T.Theme.colors.TextFieldBackground

        Column {
            id: body

            width: panel.width
            topPadding: frameView.sheet && frameView.frame.showDragHandle && !frameView.snapping ? 8 : 0

            // A snapping sheet's handle sits in a header of its own that takes the drag.
            Item {
                objectName: "sheetHeader"
                visible: frameView.sheet && frameView.frame.showDragHandle === true
                width: body.width
                height: frameView.snapping ? 40 : 4

                Rectangle {
                    objectName: "dragHandle"
                    anchors.centerIn: parent
                    width: frameView.snapping ? 40 : 32
                    height: frameView.snapping ? 8 : 4
                    radius: height / 2
                    color: T.Theme.colors.LightGrayText
                }
                // A mouse area rather than a drag handler: the handle moves with the finger,
                // and the area follows it by window positions whatever lies under it meanwhile.
                MouseArea {
                    property real pressY
                    property real startFraction

                    function windowY(mouse) {
                        return mapToItem(frameView, mouse.x, mouse.y).y;
                    }

                    anchors.fill: parent
                    enabled: frameView.snapping
                    preventStealing: true
                    onPressed: (mouse) => {
                        pressY = windowY(mouse);
                        startFraction = frameView.fraction;
                    }
                    onPositionChanged: (mouse) => {
                        if (frameView.height > 0)
                            frameView.fraction = Math.min(1, startFraction - (windowY(mouse) - pressY) / frameView.height);
                    }
                    onReleased: {
                        const settled = SheetSnaps.settle(frameView.snaps, frameView.fraction);
                        if (settled === 0)
                            Nav.Navigator.tapOutside();
                        else
                            frameView.fraction = settled;
                    }
                }
            }

            Item {
                objectName: "titleRow"
                visible: frameView.frame.showTitleBar === true
                width: body.width
                // Tall enough for the close button centred on the title, so
                // that it never lies over the body's first row.
                height: visible ? Math.max(titleLabel.implicitHeight + 20,
                                           closeButton.visible ? titleLabel.y + (titleLabel.implicitHeight + closeButton.implicitHeight) / 2 : 0)
                                : 0

                Label {
                    id: titleLabel
                    textFormat: Text.PlainText

                    x: 20
                    y: 20
                    width: parent.width - 40 - (closeButton.visible ? closeButton.width : 0)
                    text: frameView.frame.title ?? ""
                    color: T.Theme.colors.LightGrayText
                    font.pixelSize: 18
                    elide: Text.ElideRight
                }

                ToolButton {
                    id: closeButton

                    objectName: "sheetClose"
                    visible: frameView.frame.closeButton === true
                    anchors.right: parent.right
                    anchors.rightMargin: 20
                    anchors.verticalCenter: titleLabel.verticalCenter
                    text: "\u2715"
                    onClicked: Nav.Navigator.pop()
                }
            }

            Rectangle {
                objectName: "divider"
                visible: frameView.frame.divider === true
                width: body.width
                height: 1
                color: T.Theme.colors.SelectedChip
            }

            Item {
                width: body.width
                height: frameView.frame.topGap ?? 0
            }

            Loader {
                id: content

                // A field of the screen that asks for the focus gets it.
                focus: true
                x: frameView.sidePadding
                width: body.width - 2 * frameView.sidePadding
                height: frameView.fillsHeight || frameView.snapping
                        ? Math.max(0, panel.height - content.y - frameView.bottomPadding)
                        : implicitHeight
                Component.onCompleted: setSource(frameView.screenSource, frameView.screenProperties)
            }

            Item {
                width: body.width
                height: frameView.bottomPadding
            }
        }
    }
}
