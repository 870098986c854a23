pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Trelliq.Theme
import Trelliq.CoreWidgets
import Trelliq.Localization
import Trelliq.IssuesListScreen

// The service-desk queues by category with their counts and a search over
// their names; a picked queue closes the sheet and the list loads it.
ListSheet {
    id: root

    required property IssueListScreenAdapter list

    objectName: "queuesSheet"
    // A sliding sheet on every kind of device.
    dialogOnTablet: false

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 8

        TextField {
            id: search

            objectName: "queuesSearch"
            Layout.fillWidth: true
            placeholderText: Texts.text("search", "Search queues...")
            placeholderTextColor: Theme.colors.Hint
            text: root.list.queues.query
            onTextEdited: root.list.queues.query = text
            leftPadding: searchIcon.width + 16
            rightPadding: clear.visible ? clear.width + 8 : padding
            background: Rectangle {
                radius: 12
                color: Theme.colors.UnselectedChip
            }
            GlyphIcon {
                id: searchIcon

                anchors.left: parent.left
                anchors.leftMargin: 8
                anchors.verticalCenter: parent.verticalCenter
                width: 20
                height: 20
                name: "search"
                color: Theme.colors.GrayText
            }
            ToolButton {
                id: clear

                objectName: "queuesSearchClear"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                visible: search.text !== ""
                contentItem: GlyphIcon {
                    name: "close"
                    color: Theme.colors.GrayText
                }
                onClicked: root.list.queues.query = ""
            }
        }
        Label {
            textFormat: Text.PlainText
            objectName: "queuesNone"
            visible: root.list.queues.empty
            Layout.fillWidth: true
            Layout.fillHeight: true
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            text: Texts.text("noResultsFound", "No queues found")
            color: Theme.colors.GrayText
        }
        ListView {
            objectName: "queuesRows"
            visible: !root.list.queues.empty
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            model: root.list.queues.rows
            delegate: Item {
                id: row

                required property var modelData
                required property int index

                readonly property string kind: modelData.kind

                objectName: "queuesRow_" + index
                width: ListView.view.width
                height: kind === "divider" ? 1 : (kind === "queue" ? 40 : 48)

                Rectangle {
                    visible: row.kind === "divider"
                    anchors.fill: parent
                    color: Theme.colors.LightGrayText
                    opacity: 0.3
                }
                RowLayout {
                    visible: row.kind === "category"
                    anchors.fill: parent
                    anchors.leftMargin: 8
                    anchors.rightMargin: 8
                    spacing: 12

                    Item {
                        Layout.preferredWidth: 20
                        Layout.preferredHeight: 20

                        // The folder stands in while the icon loads, and for none or a broken one.
                        NetworkImageItem {
                            id: icon

                            anchors.fill: parent
                            url: row.modelData.iconUrl ?? ""
                            // An SVG icon is a shape in the accent colour.
                            tint: Theme.colors.AccentColor
                            visible: status === NetworkImageItem.Ready
                        }
                        GlyphIcon {
                            anchors.fill: parent
                            visible: !icon.visible
                            name: "folder"
                            color: Theme.colors.AccentColor
                        }
                    }
                    Label {
                        textFormat: Text.PlainText
                        Layout.fillWidth: true
                        text: row.modelData.name ?? ""
                        elide: Text.ElideRight
                        font.weight: Font.DemiBold
                        color: Theme.colors.PrimaryText
                    }
                    Label {
                        textFormat: Text.PlainText
                        objectName: "queuesArrow"
                        visible: (row.modelData.arrow ?? "") !== ""
                        text: row.modelData.arrow === "up" ? "\u25B4" : "\u25BE"
                        color: Theme.colors.PrimaryText
                    }
                }
                RowLayout {
                    visible: row.kind === "queue"
                    anchors.fill: parent
                    anchors.leftMargin: 44
                    anchors.rightMargin: 16

                    Label {
                        textFormat: Text.PlainText
                        Layout.fillWidth: true
                        text: row.modelData.name ?? ""
                        elide: Text.ElideRight
                        color: row.modelData.selected === true ? Theme.colors.AccentColor : Theme.colors.PrimaryText
                    }
                    Label {
                        textFormat: Text.PlainText
                        objectName: "queuesCount"
                        text: row.modelData.count ?? ""
                        color: row.modelData.selected === true ? Theme.colors.AccentColor : Theme.colors.GrayText
                    }
                }
                // A mouse area takes the press: a handler that only watches it would
                // let it through to the card under the sheet, which would open too.
                MouseArea {
                    anchors.fill: parent
                    enabled: row.kind !== "divider"
                    onClicked: {
                        const picked = row.kind === "queue";
                        root.list.queues.tap(row.index);
                        if (picked)
                            root.close();
                    }
                }
            }
        }
    }
}
