import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Trelliq.Theme
import Trelliq.CoreWidgets

// A linked object or issue: its round picture, the small type icon, the key over the summary,
// and the lozenge of its link kind or status. The lozenge does nothing of its own.
Item {
    id: row

    property var link: ({})

    signal tapped()

    implicitHeight: layout.implicitHeight + 12

    RowLayout {
        id: layout

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        spacing: 8

        NetworkImage {
            Layout.preferredWidth: 28
            Layout.preferredHeight: 28
            round: true
            url: row.link.typeIconUrl ?? ""
        }
        NetworkImage {
            Layout.preferredWidth: 16
            Layout.preferredHeight: 16
            url: row.link.priorityIconUrl ?? ""
        }
        Column {
            Layout.fillWidth: true

            Label {
                objectName: "linkedRowKey"
                width: parent.width
                textFormat: Text.PlainText
                text: row.link.key ?? ""
                elide: Text.ElideRight
                font.pixelSize: 12
                color: Theme.colors.GrayText
            }
            Label {
                objectName: "linkedRowSummary"
                width: parent.width
                textFormat: Text.PlainText
                text: row.link.summary ?? ""
                elide: Text.ElideRight
                font.pixelSize: 14
                color: Theme.colors.PrimaryText
            }
        }
        Rectangle {
            Layout.preferredWidth: lozenge.implicitWidth + 12
            Layout.preferredHeight: lozenge.implicitHeight + 6
            visible: (row.link.statusName ?? "") !== ""
            radius: 4
            color: (row.link.status?.colour ?? "") !== "" ? row.link.status.colour
                                                        : Theme.colors[row.link.status?.colourKey ?? "SelectedChip"]

            Label {
                id: lozenge

                objectName: "linkedRowStatus"
                anchors.centerIn: parent
                textFormat: Text.PlainText
                text: row.link.statusName ?? ""
                font.pixelSize: 12
                color: (row.link.statusTextColourKey ?? "") !== "" ? Theme.colors[row.link.statusTextColourKey]
                                                                  : Theme.colors.PrimaryText
            }
        }
    }
    TapHandler {
        onTapped: row.tapped()
    }
}
