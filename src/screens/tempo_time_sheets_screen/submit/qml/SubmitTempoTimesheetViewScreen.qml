pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Shapes
import Trelliq.Theme
import Trelliq.CoreWidgets
import Trelliq.Localization
import Trelliq.Navigation as Nav
import Trelliq.TempoTimeSheets

// "My Timesheet": the week's logged time against its required time as a ring (a tap
// on it submits), the week's arrows, and one row per day.
Page {
    id: screen

    objectName: "submitTempoTimesheets"
    background: Rectangle { color: Theme.colors.Background }

    SubmitTimesheetViewController { id: overview }

    header: TempoTitleBar {
        title: Texts.text("myTimeSheet", "My Timesheet")
        backArrow: true
        onBack: overview.back()
    }

    TempoUnavailableView {
        anchors.fill: parent
        visible: overview.status === "error"
        onInstall: overview.installTempo()
        onRefresh: overview.refresh()
    }

    Column {
        objectName: "submitSkeleton"
        anchors.fill: parent
        anchors.margins: 16
        spacing: 12
        visible: overview.status === "loading"
        Repeater {
            model: [24, 180, 24, 40, 40, 40, 40, 40, 40, 40]
            delegate: Rectangle {
                required property int modelData

                width: parent.width
                height: modelData
                radius: 6
                color: Theme.colors.ShimmerBg
                border.color: Theme.colors.ShimmerBase
            }
        }
    }

    Flickable {
        anchors.fill: parent
        visible: overview.status === "loaded"
        contentHeight: week.implicitHeight + 32
        clip: true

        Column {
            id: week

            x: 16
            y: 16
            width: parent.width - 32
            spacing: 12

            Label {
                anchors.horizontalCenter: parent.horizontalCenter
                textFormat: Text.PlainText
                text: overview.range
                color: Theme.colors.GrayText
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 12
                ToolButton {
                    objectName: "submitPreviousWeek"
                    anchors.verticalCenter: parent.verticalCenter
                    // Mirrored, the row puts the earlier week on the right: its arrow points there.
                    contentItem: GlyphIcon { name: AppTexts.rightToLeft ? "forward" : "back"; color: Theme.colors.GrayText }
                    onClicked: overview.previousWeek()
                }
                Item {
                    id: ring

                    property real drawn: 0
                    // After every load the arc grows from nothing.
                    readonly property bool shown: overview.status === "loaded"

                    objectName: "submitRing"
                    width: 180
                    height: 180
                    onShownChanged: if (ring.shown) grow.restart()

                    Shape {
                        anchors.fill: parent
                        ShapePath {
                            strokeColor: Theme.colors.ShadowBlue
                            strokeWidth: 12
                            fillColor: "transparent"
                            PathAngleArc { centerX: 90; centerY: 90; radiusX: 80; radiusY: 80; startAngle: -90; sweepAngle: 360 }
                        }
                        ShapePath {
                            strokeColor: Theme.colors.DarkMain
                            strokeWidth: 12
                            fillColor: "transparent"
                            capStyle: ShapePath.RoundCap
                            PathAngleArc { centerX: 90; centerY: 90; radiusX: 80; radiusY: 80; startAngle: -90; sweepAngle: 360 * ring.drawn }
                        }
                    }
                    NumberAnimation {
                        id: grow

                        target: ring
                        property: "drawn"
                        from: 0
                        to: overview.share
                        duration: 500
                    }

                    Column {
                        anchors.centerIn: parent
                        width: 140
                        Label {
                            width: parent.width
                            horizontalAlignment: Text.AlignHCenter
                            textFormat: Text.PlainText
                            text: overview.percentText
                            color: Theme.colors.GrayText
                            font.pixelSize: 22
                            font.bold: true
                        }
                        Label {
                            width: parent.width
                            horizontalAlignment: Text.AlignHCenter
                            wrapMode: Text.Wrap
                            textFormat: Text.PlainText
                            text: overview.loggedLine
                            color: Theme.colors.LightGrayText
                            font.pixelSize: 11
                        }
                        Label {
                            width: parent.width
                            horizontalAlignment: Text.AlignHCenter
                            textFormat: Text.PlainText
                            text: Texts.text("readyToSubmit", "Ready To Submit")
                            color: Theme.colors.AccentColor
                            font.pixelSize: 12
                        }
                    }
                    MouseArea {
                        anchors.fill: parent
                        onClicked: overview.submit()
                    }
                }
                ToolButton {
                    objectName: "submitNextWeek"
                    anchors.verticalCenter: parent.verticalCenter
                    contentItem: GlyphIcon { name: AppTexts.rightToLeft ? "back" : "forward"; color: Theme.colors.GrayText }
                    onClicked: overview.nextWeek()
                }
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 16
                Row {
                    spacing: 6
                    Rectangle { anchors.verticalCenter: parent.verticalCenter; width: 10; height: 10; radius: 5; color: Theme.colors.DarkMain }
                    Label {
                        textFormat: Text.PlainText
                        text: overview.loggedText + " " + Texts.text("worked", "worked")
                        color: Theme.colors.GrayText
                    }
                }
                Row {
                    spacing: 6
                    Rectangle { anchors.verticalCenter: parent.verticalCenter; width: 10; height: 10; radius: 5; color: Theme.colors.ShadowBlue }
                    Label {
                        textFormat: Text.PlainText
                        text: overview.requiredText + " " + Texts.text("required", "required")
                        color: Theme.colors.GrayText
                    }
                }
            }
            Label {
                textFormat: Text.PlainText
                text: overview.shortRange
                color: Theme.colors.GrayText
                font.bold: true
            }
            Repeater {
                model: overview.days
                delegate: ItemDelegate {
                    id: row

                    required property var modelData
                    required property int index

                    objectName: "submitDay_" + index
                    width: week.width
                    height: 48
                    background: Item {}
                    onClicked: overview.openDay(row.index)
                    contentItem: Item {
                        GlyphIcon {
                            objectName: "submitDayDone"
                            anchors.verticalCenter: parent.verticalCenter
                            width: 16
                            height: 16
                            visible: row.modelData.mark === "done"
                            name: "check"
                            color: Theme.legibleOn("#36B37E", Theme.colors.Background)
                        }
                        Rectangle {
                            objectName: "submitDayMark_" + row.modelData.mark
                            anchors.verticalCenter: parent.verticalCenter
                            x: 2
                            width: 12
                            height: 12
                            radius: 6
                            visible: row.modelData.mark !== "done"
                            color: row.modelData.mark === "ahead" ? Theme.colors.SubtaskBg : Theme.colors.RedColor
                        }
                        Label {
                            x: 24
                            anchors.verticalCenter: parent.verticalCenter
                            textFormat: Text.PlainText
                            text: row.modelData.date
                            color: Theme.colors.GrayText
                        }
                        Label {
                            anchors.right: parent.right
                            anchors.verticalCenter: parent.verticalCenter
                            textFormat: Text.PlainText
                            text: row.modelData.totals
                            color: Theme.colors.LightGrayText
                        }
                        Rectangle {
                            objectName: "submitDayDivider"
                            anchors.bottom: parent.bottom
                            width: parent.width
                            height: 1
                            visible: row.index < overview.days.length - 1
                            color: Theme.colors.Shadow
                        }
                    }
                }
            }
        }
    }
}
