pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Trelliq.Theme
import Trelliq.Localization
import Trelliq.IssueDetails
import Trelliq.AssetManagement

// One row of an object's details as the shared entry draws it: the attachments field, or the
// titled row of its kind (chips, a status pill, a text, the linked objects or issues). An
// attribute of no shown kind has no row.
DynamicIssueField {
    id: row

    required property var field
    required property int index

    signal chipTapped(int chip)
    signal linkedTapped(string section, int index)
    signal lozengeTapped(string section, int index)
    signal addFiles()
    signal deleteFile(int index)

    readonly property var content: row.field.child ?? null

    objectName: "objectDetailRow_" + row.index
    systemName: row.field.systemName ?? ""
    label: row.field.label ?? ""
    fieldData: row.field.data ?? []
    showLoader: row.field.showLoader ?? false
    problem: row.field.problem ?? ""
    isAsset: row.field.isAsset ?? false
    hasDetails: true
    issueKey: row.field.issueKey ?? ""
    onAddRequested: row.addFiles()
    onDeleteRequested: at => row.deleteFile(at)

    SingleDetailsRow {
        width: row.width
        visible: row.content !== null
        title: row.label

        Flow {
            objectName: "objectDetailChips"
            visible: row.systemName === "chips" || row.systemName === "referenceChips"
            width: parent.width
            spacing: 10

            Repeater {
                model: row.content?.chips ?? []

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
            visible: row.systemName === "status"
            width: pill.implicitWidth + 16
            height: pill.implicitHeight + 8
            radius: 5
            color: (row.content?.pillColour ?? "") !== "" ? row.content.pillColour : "transparent"

            Label {
                id: pill

                anchors.centerIn: parent
                textFormat: Text.PlainText
                text: row.content?.text ?? ""
                font.pixelSize: 14
                color: Theme.colors.LightGrayText
            }
        }
        Label {
            objectName: "objectDetailText"
            visible: row.systemName === "text"
            width: parent.width
            textFormat: Text.PlainText
            text: row.content?.text ?? ""
            wrapMode: Text.Wrap
            maximumLineCount: 8
            elide: Text.ElideRight
            font.pixelSize: 14
            color: Theme.colors.GrayText
        }
        LinkedObjectsBox {
            visible: row.systemName === "linkedObjects" || row.systemName === "linkedIssues"
            width: parent.width
            sections: row.systemName === "linkedIssues"
                      ? [{ "section": "issues", "heading": "", "rows": row.content?.issues ?? [] }]
                      : [{ "section": "outbound", "heading": Texts.text("outboundReferences", "Outbound References"),
                           "rows": row.content?.outbound ?? [] },
                         { "section": "inbound", "heading": Texts.text("inboundReferences", "Inbound References"),
                           "rows": row.content?.inbound ?? [] }]
            onTapped: (section, at) => row.linkedTapped(section, at)
            onLozengeTapped: (section, at) => row.lozengeTapped(section, at)
        }
    }
}
