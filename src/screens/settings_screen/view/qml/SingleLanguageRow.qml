pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Trelliq.Theme

// One language of the list: its icon, its name and a radio button; a tap
// anywhere on the row selects it.
Item {
    id: row

    required property int selectedId
    required property int languageId
    required property string name
    required property bool showSeparator

    signal selected(int id)

    implicitWidth: 360
    implicitHeight: 50 + (row.showSeparator ? 0.25 : 0)

    MouseArea {
        anchors.fill: parent
        onClicked: row.selected(row.languageId)
    }

    RowLayout {
        width: parent.width
        height: 50
        spacing: 12

        Rectangle {
            Layout.preferredWidth: 40
            Layout.preferredHeight: 40
            radius: 20
            color: Theme.colors.LanguageRaw

            // The language icon: a globe drawn as a circle, a meridian and the equator.
            Rectangle {
                anchors.centerIn: parent
                width: 20
                height: 20
                radius: 10
                color: "transparent"
                border.width: 1.5
                border.color: "white"

                Rectangle {
                    anchors.centerIn: parent
                    width: 8
                    height: parent.height
                    radius: 4
                    color: "transparent"
                    border.width: 1.5
                    border.color: "white"
                }
                Rectangle {
                    anchors.centerIn: parent
                    width: parent.width
                    height: 1.5
                    color: "white"
                }
            }
        }
        Label {
            textFormat: Text.PlainText
            objectName: "languageName"
            Layout.fillWidth: true
            text: row.name
            horizontalAlignment: Text.AlignLeft
            font.pixelSize: 16
            color: Theme.colors.LightGrayText
            elide: Text.ElideRight
        }
        RadioButton {
            id: radio

            objectName: "languageRadio"
            checked: row.selectedId === row.languageId
            onClicked: row.selected(row.languageId)
            indicator: Rectangle {
                implicitWidth: 20
                implicitHeight: 20
                x: radio.leftPadding
                y: (radio.height - height) / 2
                radius: 10
                color: "transparent"
                border.width: 2
                border.color: radio.checked ? Theme.colors.AccentColor : Theme.colors.LightGrayText

                Rectangle {
                    anchors.centerIn: parent
                    width: 10
                    height: 10
                    radius: 5
                    visible: radio.checked
                    color: Theme.colors.AccentColor
                }
            }
        }
    }

    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 0.25
        visible: row.showSeparator
        color: Theme.colors.LightGrayText
    }
}
