import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Trelliq.Theme
import Trelliq.CoreWidgets
import Trelliq.Localization

// One SLA cycle: a chip of the remaining time and the cycle's state icon, then the SLA's name
// over its goal. `look` holds the colour keys and texts the cycle's state gives.
RowLayout {
    id: sla

    required property var look

    readonly property var drawings: ({
        pause: '<path d="M8 5v14M16 5v14" stroke-width="3"/>',
        clock: '<circle cx="12" cy="12" r="9"/><path d="M12 7v5l3 3"/>',
        cross: '<path d="M6 6l12 12M18 6L6 18"/>',
        check: '<path d="M5 12l5 5 9-10"/>'
    })

    objectName: "slaRow"
    spacing: 0
    layoutDirection: AppTexts.rightToLeft ? Qt.RightToLeft : Qt.LeftToRight

    Rectangle {
        objectName: "slaChip"
        implicitWidth: 160
        implicitHeight: 33
        Layout.bottomMargin: 20
        radius: 8
        color: Theme.colors[sla.look.chipFill]
        border.width: 1
        border.color: Theme.colors.TextFieldBackground

        Rectangle {
            objectName: "slaTimeBox"
            width: 115
            height: parent.height
            radius: 8
            color: Theme.colors[sla.look.timeFill]
            border.width: 1
            border.color: Theme.colors.TextFieldBackground

            Label {
                textFormat: Text.PlainText
                objectName: "slaTime"
                anchors.fill: parent
                anchors.margins: 6
                verticalAlignment: Text.AlignVCenter
                horizontalAlignment: Text.AlignHCenter
                text: sla.look.time
                elide: Text.ElideRight
                maximumLineCount: 1
                font.pixelSize: 14
                font.weight: Font.Medium
                color: Theme.colors[sla.look.timeColor]
            }
        }
        SvgImage {
            objectName: "slaIcon:" + sla.look.icon
            x: 115 + (parent.width - 115 - width) / 2
            anchors.verticalCenter: parent.verticalCenter
            width: 14
            height: 14
            svg: '<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 24 24" fill="none" stroke-width="2" stroke-linecap="round" stroke="'
                 + (sla.look.iconColor === "white" ? "#ffffff" : Theme.colors[sla.look.iconColor]) + '">'
                 + sla.drawings[sla.look.icon] + '</svg>'
        }
    }
    ColumnLayout {
        Layout.fillWidth: true
        Layout.leftMargin: 8
        Layout.rightMargin: AppTexts.rightToLeft ? 8 : 0
        Layout.bottomMargin: 20
        spacing: 2

        Label {
            textFormat: Text.PlainText
            objectName: "slaName"
            Layout.fillWidth: true
            text: sla.look.name
            elide: Text.ElideRight
            maximumLineCount: 1
            font.pixelSize: 12
            color: Theme.colors.LightGrayText
        }
        Label {
            textFormat: Text.PlainText
            objectName: "slaGoal"
            Layout.fillWidth: true
            text: sla.look.goal
            font.pixelSize: 10
            color: Theme.colors.GrayText
        }
    }
}
