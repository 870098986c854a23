pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Trelliq.Localization
import Trelliq.Theme
import Trelliq.CoreWidgets
import Trelliq.HomeScreen

// The quick way to change the Home page: recent issues, the predefined
// filters with the other recent items, and the home page choices. A sheet of
// its own over the whole window: it slides up to 60 % of the height, its
// handle drags it to 100 % or down to close, and a tap beside it closes it.
FocusScope {
    id: sheet

    objectName: "homeSheet"

    HomeSheetController {
        id: content
    }

    Keys.onEscapePressed: content.dismiss()
    Component.onCompleted: {
        forceActiveFocus();
        content.slide.open();
    }

    // The slide decides where the sheet goes; this only moves it there.
    NumberAnimation {
        id: slideAnimation

        target: content.slide
        property: "shown"
        duration: content.slide.duration
        easing.type: Easing.OutCubic
    }
    Connections {
        target: content.slide

        function onGoalChanged() {
            slideAnimation.stop();
            if (content.slide.dragging)
                return;
            if (!Theme.animated) {
                content.slide.shown = content.slide.goal;
                return;
            }
            slideAnimation.to = content.slide.goal;
            slideAnimation.start();
        }
    }

    component Heading: Label {
        textFormat: Text.PlainText
        Layout.topMargin: 12
        font.bold: true
        elide: Text.ElideRight
        color: Theme.colors.GrayText
    }

    component Row: ItemDelegate {
        required property int index
        required property var modelData

        Layout.fillWidth: true
        text: modelData.title
    }

    // A recent item or a home page choice: its picture, then its name on one line.
    component PictureRow: Row {
        id: pictureRow

        readonly property string iconName: modelData.icon ?? ""
        readonly property string iconUrl: modelData.iconUrl ?? ""

        contentItem: RowLayout {
            spacing: 16

            Item {
                Layout.preferredWidth: 24
                Layout.preferredHeight: 24

                NetworkImage {
                    anchors.fill: parent
                    visible: pictureRow.iconUrl !== ""
                    url: pictureRow.iconUrl
                }
                SvgImage {
                    // Names the drawing where the shown screen is told.
                    readonly property string name: pictureRow.iconName

                    anchors.fill: parent
                    visible: pictureRow.iconUrl === "" && sheet.drawings[pictureRow.iconName] !== undefined
                    svg: sheet.drawings[pictureRow.iconName] ?? ""
                }
                PelmoraIcon {
                    objectName: "homeSheetIcon"
                    anchors.fill: parent
                    visible: pictureRow.iconUrl === "" && sheet.drawings[pictureRow.iconName] === undefined
                    name: pictureRow.iconName
                }
            }
            Label {
                Layout.fillWidth: true
                textFormat: Text.PlainText
                text: pictureRow.text
                elide: Text.ElideRight
                maximumLineCount: 1
                font: pictureRow.font
                color: Theme.colors.GrayText
            }
        }
    }

    // The sheet's own drawings for a service-desk request and an item without a picture.
    readonly property var drawings: ({
        "headset": "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 24 24'><path d='M4 14v-2a8 8 0 0 1 16 0v2M4 14h3v6H4zM17 14h3v6h-3z' fill='none' stroke='" + Theme.colors.AccentColor + "' stroke-width='2'/></svg>",
        "square": "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 24 24'><rect x='4' y='4' width='16' height='16' rx='3' fill='none' stroke='" + Theme.colors.ActionsGray + "' stroke-width='2'/></svg>"
    })

    Rectangle {
        id: backdrop

        anchors.fill: parent
        color: "#52000000"
        opacity: Math.min(1, content.slide.shown / 0.6)

        // The panel's rows take their taps without stopping them here, so
        // only a tap beside the panel counts as outside.
        TapHandler {
            onTapped: (point) => {
                if (!panel.contains(panel.mapFromItem(backdrop, point.position)))
                    content.dismiss();
            }
        }
        // The wheel stops at the sheet: beside the panel, or on its rows at their end, it
        // would scroll the page behind.
        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.NoButton
            onWheel: (wheel) => { wheel.accepted = true; }
        }
    }

    Rectangle {
        id: panel

        objectName: "homeSheetPanel"
        width: Math.min(640, sheet.width)
        height: sheet.height * content.slide.shown
        x: (sheet.width - width) / 2
        y: sheet.height - height
        radius: 16
        color: Theme.colors.TextFieldBackground
        clip: true

        Item {
            id: handle

            objectName: "homeSheetHandle"
            width: panel.width
            height: 28

            Rectangle {
                anchors.centerIn: parent
                width: 36
                height: 4
                radius: 2
                color: Theme.colors.LightGrayText
            }
            DragHandler {
                id: drag

                property real startShown: 0

                target: null
                xAxis.enabled: false
                onActiveChanged: {
                    if (active) {
                        startShown = content.slide.shown;
                        content.slide.startDrag();
                    } else {
                        content.slide.release(-centroid.velocity.y / Math.max(1, sheet.height));
                    }
                }
                onTranslationChanged: {
                    if (active)
                        content.slide.dragTo(startShown - translation.y / Math.max(1, sheet.height));
                }
            }
        }

        Flickable {
            id: scroller

            anchors.top: handle.bottom
            anchors.bottom: parent.bottom
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.leftMargin: 12
            anchors.rightMargin: 12
            contentHeight: column.implicitHeight + 12
            boundsBehavior: Flickable.StopAtBounds
            clip: true

            ColumnLayout {
                id: column

                width: scroller.width
                spacing: 0

                Heading {
                    objectName: "recentIssuesHeading"
                    visible: content.recentIssues.length > 0
                    text: Texts.text("recentIssues", "Recent Issues")
                }
                Repeater {
                    model: content.recentIssues
                    delegate: PictureRow {
                        objectName: "recentIssue" + index
                        onClicked: content.tapRecentIssue(index)
                    }
                }
                Heading {
                    text: Texts.text("viewedRecently", "Recently Viewed")
                }
                Repeater {
                    model: content.predefinedFilters
                    delegate: Row {
                        objectName: "predefinedFilter" + index
                        icon.source: "data:image/svg+xml;utf8," + encodeURIComponent("<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 24 24'><path d='M12 3l2.7 5.6 6.1.9-4.4 4.3 1 6.1L12 17l-5.4 2.9 1-6.1-4.4-4.3 6.1-.9z' fill='none' stroke='grey' stroke-width='2'/></svg>")
                        onClicked: content.tapPredefinedFilter(index)
                    }
                }
                Repeater {
                    model: content.recentItems
                    delegate: PictureRow {
                        objectName: "recentItem" + index
                        onClicked: content.tapRecentItem(index)
                    }
                }
                Heading {
                    text: Texts.text("others", "Others")
                }
                Repeater {
                    model: content.choices
                    delegate: PictureRow {
                        objectName: "homeChoice" + index
                        onClicked: content.tapChoice(index)
                    }
                }
                ItemDelegate {
                    objectName: "scanQrRow"
                    Layout.fillWidth: true
                    text: Texts.text("scanQrCode", "Scan QR code")
                    icon.source: "data:image/svg+xml;utf8," + encodeURIComponent("<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 24 24'><path d='M3 3h7v7H3zM14 3h7v7h-7zM3 14h7v7H3zM14 14h3v3h-3zM18 18h3v3h-3z' fill='none' stroke='" + Theme.colors.AccentColor + "' stroke-width='2'/></svg>")
                    onClicked: content.tapScanQr()
                }
            }
        }
    }
}
