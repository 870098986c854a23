pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Trelliq.Theme
import Trelliq.CoreWidgets

// One dashboard: its name and, at the end, its star (a busy circle while the
// star is on its way). A tap on the star toggles the favourite; a tap
// anywhere else opens the dashboard.
ItemDelegate {
    id: design

    required property var row

    signal starTapped()

    height: 52
    background: Rectangle {
        color: Theme.colors.Background
    }

    contentItem: RowLayout {
        spacing: 12
        Label {
            Layout.fillWidth: true
            textFormat: Text.PlainText
            text: design.row.name
            elide: Text.ElideRight
            maximumLineCount: 1
            color: Theme.legibleOn(Theme.colors.LightGrayText, Theme.colors.Background)
        }
        Item {
            Layout.preferredWidth: 40
            Layout.preferredHeight: 40
            BusyIndicator {
                objectName: "dashboardBusy"
                anchors.fill: parent
                visible: design.row.busy
                running: visible
            }
            ToolButton {
                objectName: "dashboardStar"
                anchors.fill: parent
                visible: !design.row.busy
                onClicked: design.starTapped()
                contentItem: GlyphIcon {
                    name: design.row.favourite ? "starFilled" : "star"
                    color: Theme.legibleOn(Theme.colors.YellowColor, Theme.colors.Background)
                }
            }
        }
    }
}
