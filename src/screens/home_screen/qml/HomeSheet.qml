pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Trelliq.Localization
import Trelliq.Theme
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
                    delegate: Row {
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
                    delegate: Row {
                        objectName: "recentItem" + index
                        onClicked: content.tapRecentItem(index)
                    }
                }
                Heading {
                    text: Texts.text("others", "Others")
                }
                Repeater {
                    model: content.choices
                    delegate: Row {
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
