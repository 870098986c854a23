pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Trelliq.Theme
import Trelliq.CoreWidgets
import Trelliq.JiraProductDiscovery

// The project's views by their sets and sections: the shown one checked; a tap on
// an available row shows its view and closes the sheet.
ListSheet {
    id: sheet

    required property JiraProductDiscoveryAdapter discovery

    objectName: "jpdViewPicker"
    title: qsTr("Views")
    snaps: [0.6, 1.0]

    ListView {
        objectName: "jpdViewRows"
        anchors.fill: parent
        anchors.margins: 12
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: sheet.discovery.views
        section.property: "section"
        section.delegate: Label {
            required property string section

            textFormat: Text.PlainText
            text: section
            font.bold: true
            color: Theme.colors.GrayText
            topPadding: 8
        }
        delegate: ItemDelegate {
            id: row

            required property var modelData
            required property int index

            objectName: "jpdViewRow_" + index
            width: ListView.view.width
            enabled: row.modelData.available
            contentItem: RowLayout {
                spacing: 8
                Label {
                    objectName: "jpdViewEmoji"
                    visible: row.modelData.emoji !== ""
                    Layout.preferredWidth: 40
                    horizontalAlignment: Text.AlignHCenter
                    textFormat: Text.PlainText
                    text: row.modelData.emoji
                    font.pixelSize: 18
                    color: Theme.colors.AccentColor
                }
                Label {
                    textFormat: Text.PlainText
                    Layout.fillWidth: true
                    text: row.modelData.label
                    elide: Text.ElideRight
                    color: row.modelData.dimmed ? Theme.colors.Hint : Theme.colors.PrimaryText
                }
                GlyphIcon {
                    visible: row.modelData.current
                    Layout.preferredWidth: 20
                    Layout.preferredHeight: 20
                    name: "check"
                    color: Theme.colors.AccentColor
                }
            }
            onClicked: {
                sheet.discovery.changeView(row.modelData.id);
                sheet.close();
            }
        }
    }
}
