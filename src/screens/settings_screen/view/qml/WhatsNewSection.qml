pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Trelliq.Theme
import Trelliq.CoreWidgets

// One section of the release notes: its coloured header, which collapses
// and opens the section, and its notes' cards.
Item {
    id: root

    required property var section
    required property int sectionIndex
    required property bool collapsed

    signal toggled
    signal noteTapped(int note)

    objectName: "whatsNewSection" + root.sectionIndex
    implicitHeight: card.height + 32

    Rectangle {
        id: card

        x: 16
        y: 16
        width: root.width - 32
        height: column.implicitHeight
        radius: 10
        clip: true
        color: Theme.colors.Background
        border.width: 1
        border.color: Theme.colors.UnselectedChip

        Column {
            id: column

            width: parent.width

            Rectangle {
                id: header

                // The title and the chevron keep their colours where they read on the header.
                readonly property color ink: root.section.titleKey !== "" ? Theme.colors[root.section.titleKey] : root.section.titleHex

                objectName: "whatsNewSectionHeader" + root.sectionIndex
                width: parent.width
                height: 40
                color: root.section.headerKey !== "" ? Theme.colors[root.section.headerKey] : root.section.headerHex

                TapHandler {
                    onTapped: root.toggled()
                }
                RowLayout {
                    anchors.fill: parent
                    anchors.leftMargin: 10
                    anchors.rightMargin: 10
                    spacing: 10

                    SvgImage {
                        Layout.preferredWidth: 24
                        Layout.preferredHeight: 24
                        svg: root.section.icon
                    }
                    Label {
                        textFormat: Text.PlainText
                        objectName: "whatsNewSectionTitle" + root.sectionIndex
                        Layout.fillWidth: true
                        text: root.section.title
                        font.pixelSize: 12
                        elide: Text.ElideRight
                        color: Theme.legibleOn(header.ink, header.color)
                    }
                    Label {
                        textFormat: Text.PlainText
                        objectName: "whatsNewSectionChevron" + root.sectionIndex
                        // Up while collapsed, down while open.
                        text: "›"
                        rotation: root.collapsed ? -90 : 90
                        font.pixelSize: 20
                        color: Theme.legibleOn(Theme.colors.GrayText, header.color)
                    }
                }
            }
            Column {
                objectName: "whatsNewNotes" + root.sectionIndex
                width: parent.width
                visible: opacity > 0
                height: root.collapsed ? 0 : implicitHeight
                opacity: root.collapsed ? 0 : 1

                Behavior on opacity {
                    enabled: Theme.animated
                    NumberAnimation {
                        duration: 300
                    }
                }

                Repeater {
                    model: root.section.notes

                    Column {
                        id: entry

                        required property var modelData
                        required property int index

                        width: parent.width

                        NoteWidget {
                            width: parent.width
                            note: entry.modelData
                            objectName: "noteCard" + root.sectionIndex + "_" + entry.index
                            onTapped: root.noteTapped(entry.index)
                        }
                        Item {
                            width: 1
                            height: 10
                        }
                        Rectangle {
                            visible: entry.index < root.section.notes.length - 1
                            x: 20
                            width: parent.width - 40
                            height: 0.5
                            color: Theme.colors.LightGrayText
                        }
                    }
                }
            }
        }
    }
}
