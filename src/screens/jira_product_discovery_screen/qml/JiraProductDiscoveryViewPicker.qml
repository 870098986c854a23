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

    // A view's rename and a new view, asked of the screen: the picker closes first.
    signal renameRequested(string viewId, string name)
    signal createRequested(point at)

    objectName: "jpdViewPicker"
    title: qsTr("Views")
    snaps: [0.6, 1.0]

    ItemDelegate {
        id: create

        objectName: "jpdCreateView"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 12
        text: sheet.discovery.translate("createAView", "Create a view")
        onClicked: {
            const at = create.mapToItem(Overlay.overlay, create.width / 2, create.height / 2);
            sheet.close();
            sheet.createRequested(at);
        }
    }
    ListView {
        objectName: "jpdViewRows"
        anchors.fill: parent
        anchors.margins: 12
        anchors.bottomMargin: create.height + 12
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: sheet.discovery.views
        delegate: Column {
            id: entry

            required property var modelData
            required property int index

            width: ListView.view.width

            Label {
                visible: entry.modelData.sectionStart
                textFormat: Text.PlainText
                text: entry.modelData.section
                font.bold: true
                color: Theme.colors.GrayText
                topPadding: 8
            }
            ItemDelegate {
                id: row

                readonly property var modelData: entry.modelData
                readonly property int index: entry.index

                objectName: "jpdViewRow_" + index
                width: entry.width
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
                    ToolButton {
                        objectName: "jpdViewRename_" + row.index
                        Layout.preferredWidth: 36
                        contentItem: GlyphIcon {
                            name: "pencil"
                            color: Theme.colors.GrayText
                        }
                        onClicked: {
                            sheet.close();
                            sheet.renameRequested(row.modelData.id, row.modelData.name);
                        }
                    }
                }
                onClicked: {
                    sheet.discovery.changeView(row.modelData.id);
                    sheet.close();
                }
            }
        }
    }
}
