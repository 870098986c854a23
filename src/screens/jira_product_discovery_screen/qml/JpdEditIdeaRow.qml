pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Trelliq.Theme
import Trelliq.CoreWidgets
import Trelliq.JiraProductDiscovery

// One choice of the edit sheet: its mark (round for one choice, a check box for several) and
// the option's chip or the person; a tap anywhere on the row chooses it.
Item {
    id: row

    required property var modelData
    required property int index
    required property bool oneChoice

    signal chosen(int index)

    objectName: "jpdEditRow_" + index
    width: ListView.view.width
    implicitHeight: line.implicitHeight + 8

    TapHandler {
        onTapped: row.chosen(row.index)
    }

    RowLayout {
        id: line

        anchors.fill: parent
        anchors.margins: 4
        spacing: 10

        RadioButton {
            objectName: "jpdEditRadio"
            visible: row.oneChoice
            checked: row.modelData.marked
            onClicked: row.chosen(row.index)
        }
        CheckBox {
            objectName: "jpdEditCheck"
            visible: !row.oneChoice
            checked: row.modelData.marked
            onClicked: row.chosen(row.index)
        }
        // A person: the avatar (a silhouette without one) and the name.
        Row {
            visible: row.modelData.chip === "user"
            spacing: 10

            Item {
                width: 20
                height: 20
                anchors.verticalCenter: parent.verticalCenter

                NetworkImage {
                    id: avatar

                    anchors.fill: parent
                    visible: !row.modelData.unassigned
                    round: true
                    url: row.modelData.avatar ?? ""
                }
                GlyphIcon {
                    anchors.fill: parent
                    visible: row.modelData.unassigned || avatar.status === NetworkImageItem.Error
                    name: "person"
                    color: "black"
                }
            }
            Label {
                textFormat: Text.PlainText
                text: row.modelData.text
                font.weight: Font.Medium
                color: Theme.colors.AccentColor
            }
        }
        // An option on its decoration's colour, the text in the style that colour takes.
        Rectangle {
            id: chip

            readonly property color fill: row.modelData.background === "" ? JPDTheme.jpdGroupByContainerColor
                                                                          : row.modelData.background
            readonly property bool sceneColour: true

            visible: row.modelData.chip !== "user"
            Layout.maximumWidth: row.ListView.view.width * 0.7
            implicitWidth: label.implicitWidth + 16
            implicitHeight: 30
            radius: 5
            color: fill

            Label {
                id: label

                anchors.fill: parent
                anchors.leftMargin: 8
                anchors.rightMargin: 8
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                textFormat: Text.PlainText
                elide: Text.ElideRight
                text: (row.modelData.emoji ?? "") + row.modelData.text
                font: JPDTheme.groupByForeground(chip.fill).font
                color: JPDTheme.groupByForeground(chip.fill).color
            }
        }
        Item {
            Layout.fillWidth: true
        }
    }
}
