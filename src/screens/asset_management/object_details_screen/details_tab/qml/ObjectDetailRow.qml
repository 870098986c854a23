pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Trelliq.Theme
import Trelliq.IssueDetails

// One row of an object's details, drawn by its kind: chips, a status pill, a text, the linked
// objects and issues, or the attachments. An attribute of no shown kind keeps its place with
// no height.
Item {
    id: row

    required property var field
    required property int index
    property bool wide: false

    signal chipTapped(int chip)
    signal linkedTapped(string section, int index)
    signal addFiles()
    signal deleteFile(int index)

    readonly property string kind: row.field.kind ?? ""

    objectName: "objectDetailRow_" + row.index
    implicitHeight: row.kind === "nothing" ? 0 : section.implicitHeight
    visible: row.kind !== "nothing"

    SingleDetailsRow {
        id: section

        width: row.width
        title: row.field.title ?? ""

        Flow {
            objectName: "objectDetailChips"
            visible: row.kind === "chips" || row.kind === "referenceChips"
            width: parent.width
            spacing: 10

            Repeater {
                model: row.field.chips ?? []

                delegate: DetailsChip {
                    required property var modelData
                    required property int index

                    label: modelData.label
                    pictureUrl: modelData.pictureUrl
                    showPicture: modelData.showPicture
                    onTapped: row.chipTapped(index)
                }
            }
        }
        Rectangle {
            objectName: "objectDetailPill"
            visible: row.kind === "status"
            width: pill.implicitWidth + 16
            height: pill.implicitHeight + 8
            radius: 5
            color: (row.field.pillColour ?? "") !== "" ? row.field.pillColour : "transparent"

            Label {
                id: pill

                anchors.centerIn: parent
                textFormat: Text.PlainText
                text: row.field.text ?? ""
                font.pixelSize: 14
                color: Theme.colors.LightGrayText
            }
        }
        Label {
            objectName: "objectDetailText"
            visible: row.kind === "text"
            width: parent.width
            textFormat: Text.PlainText
            text: row.field.text ?? ""
            wrapMode: Text.Wrap
            maximumLineCount: 8
            elide: Text.ElideRight
            font.pixelSize: 14
            color: Theme.colors.GrayText
        }
        LinkedObjectsBox {
            visible: row.kind === "linkedObjects"
            width: parent.width
            outbound: row.field.outbound ?? []
            inbound: row.field.inbound ?? []
            onTapped: (section, index) => row.linkedTapped(section, index)
        }
        Column {
            visible: row.kind === "linkedIssues"
            width: parent.width

            Repeater {
                model: row.field.issues ?? []

                delegate: LinkedObjectRow {
                    required property var modelData
                    required property int index

                    objectName: "linkedIssue_" + index
                    width: parent.width
                    link: modelData
                    onTapped: row.linkedTapped("issues", index)
                }
            }
        }
        ObjectAttachmentsRow {
            visible: row.kind === "attachment"
            width: parent.width
            field: row.field
            wide: row.wide
            onAddFiles: row.addFiles()
            onDeleteFile: index => row.deleteFile(index)
        }
    }
}
