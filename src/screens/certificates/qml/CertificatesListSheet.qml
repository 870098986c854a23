pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Trelliq.Certificates as Certs
import Trelliq.Theme as T

// The certificate list: "Add New", then the selected certificate and the
// others, or "No Certificates". The list decides; this view lays it out.
Item {
    id: sheet

    required property Certs.CertificateList list
    // The list's labels by key.
    readonly property var texts: sheet.list.texts

    objectName: "certificatesListSheet"
    implicitWidth: 360
    implicitHeight: Math.min(flick.contentHeight, 520)

    Connections {
        target: sheet.list
        function onDeleteAnswered(id: int, deleted: bool): void {
            if (!deleted)
                sheet.settleTiles(id)
        }
    }

    function settleTiles(id: int): void {
        for (const column of [selectedColumn, othersColumn]) {
            for (let i = 0; i < column.children.length; ++i) {
                const view = column.children[i] as Certs.CertificateTile
                if (view && view.model.id === id)
                    view.settle()
            }
        }
    }

    component TileSlot: Certs.CertificateTile {
        id: slot

        required property var modelData

        width: sheet.width
        model: slot.modelData
        texts: sheet.texts
        onEditRequested: sheet.list.edit(slot.modelData.id)
        onDeleteRequested: sheet.list.requestDelete(slot.modelData.id)
        onSwitched: (on) => sheet.list.toggle(slot.modelData.id, on)
    }

    Flickable {
        id: flick

        anchors.fill: parent
        contentHeight: content.implicitHeight
        clip: true

        ColumnLayout {
            id: content

            width: flick.width
            spacing: 20

            RowLayout {
                Layout.fillWidth: true
                Label {
                    textFormat: Text.PlainText
                    Layout.fillWidth: true
                    text: sheet.texts.certificates
                    font.pixelSize: 16
                    color: T.Theme.colors.PrimaryText
                }
                Button {
                    objectName: "addNewButton"
                    flat: true
                    text: "+ " + sheet.texts.addNew
                    onClicked: sheet.list.addNew()
                }
            }

            Label {
                textFormat: Text.PlainText
                objectName: "noCertificates"
                visible: sheet.list.isEmpty
                Layout.alignment: Qt.AlignHCenter
                text: sheet.texts.noCertificates
                color: T.Theme.colors.GrayText
            }

            Label {
                textFormat: Text.PlainText
                visible: sheet.list.hasSelected && sheet.list.otherTiles.length > 0
                text: sheet.texts.selectedCertificate
                color: T.Theme.colors.GrayText
            }

            Column {
                id: selectedColumn
                Layout.fillWidth: true
                visible: sheet.list.hasSelected
                Repeater {
                    model: sheet.list.hasSelected ? [sheet.list.selectedTile] : []
                    delegate: TileSlot {}
                }
            }

            Label {
                textFormat: Text.PlainText
                visible: sheet.list.hasSelected && sheet.list.otherTiles.length > 0
                text: sheet.texts.others
                color: T.Theme.colors.GrayText
            }

            Column {
                id: othersColumn
                Layout.fillWidth: true
                spacing: 20
                Repeater {
                    model: sheet.list.otherTiles
                    delegate: TileSlot {}
                }
            }
        }
    }
}
