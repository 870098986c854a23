pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Trelliq.Theme
import Trelliq.CoreWidgets
import Trelliq.Localization
import Trelliq.Navigation
import Trelliq.AssetManagement

// One entry of an object's details: the row it is given, or, for "attachment", the object's
// attachments with their add action and delete marks. The host answers addRequested (the
// attachment sheet for the object, then the upload to its details component) and
// deleteRequested (the confirmation, then the delete).
Column {
    id: field

    required property string systemName
    // The attachments as tile maps; for other kinds unused. (Not "data": every Item's children.)
    property var fieldData: []
    property string label
    // The row shown for any kind but "attachment" (the entry's content); none shows nothing.
    default property alias child: childRow.data
    // True while the attachments reload; undefined hides both the mark and the add action.
    property var showLoader: false
    property bool isAsset: false
    property bool hasDetails: false
    property string issueKey
    // Why the last change of the files failed; empty when it did not.
    property string problem
    property bool largeScreen: Navigator.isDesktopOrTablet

    signal addRequested(string issueKey)
    signal deleteRequested(int index)

    readonly property bool isAttachments: systemName === "attachment"
    readonly property var files: Array.isArray(fieldData) ? fieldData : []
    readonly property var layout: rules.layoutOf(files.length, largeScreen)

    function add(): void {
        if (rules.canAdd(field.isAsset, field.hasDetails))
            field.addRequested(field.issueKey);
    }

    spacing: 8

    DetailRowRules {
        id: rules
    }

    Column {
        id: childRow

        objectName: "dynamicFieldChild"
        width: field.width
        visible: !field.isAttachments
    }

    Row {
        objectName: "attachmentsHeader"
        visible: field.isAttachments
        width: field.width
        spacing: 8
        Label {
            textFormat: Text.PlainText
            text: field.label !== "" ? field.label : "Attachments"
            color: Theme.colors.LightGrayText
            font.bold: true
        }
        BusyIndicator {
            objectName: "attachmentsLoading"
            visible: field.showLoader === true
            running: visible
            width: 18
            height: 18
        }
        Button {
            objectName: "attachmentsAdd"
            visible: field.showLoader === false && field.files.length > 0
            flat: true
            text: Texts.text("add", "Add")
            palette.buttonText: Theme.colors.AccentColor
            onClicked: field.add()
        }
    }

    Label {
        objectName: "attachmentsProblem"
        visible: field.isAttachments && field.problem !== ""
        width: field.width
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        text: field.problem
        color: Theme.colors.RedColor
    }

    // No attachments: a framed add button.
    Rectangle {
        objectName: "attachmentsEmpty"
        visible: field.isAttachments && field.files.length === 0
        width: field.width
        height: 150
        radius: 20
        color: "transparent"
        border.color: Theme.colors.LightGrayText
        Button {
            objectName: "attachmentsAddBox"
            anchors.centerIn: parent
            flat: true
            icon.name: "plus"
            text: Texts.text("add", "Add")
            palette.buttonText: Theme.colors.AccentColor
            onClicked: field.add()
        }
    }

    Flow {
        id: tiles

        objectName: "attachmentsTiles"
        visible: field.isAttachments && field.files.length > 0
        width: field.width
        height: field.layout.wrap ? implicitHeight : field.layout.boxHeight
        readonly property real cell: field.layout.wrap ? 130 : field.width / 3
        Repeater {
            model: field.layout.tiles
            IssueDetailsAttachmentWidget {
                required property int index

                objectName: "attachmentTile_" + index
                width: tiles.cell - 6
                height: 130
                attachment: field.files[index]
                showDelete: true
                onDeleteTapped: field.deleteRequested(index)
                onFailed: message => Toasts.show(message)
            }
        }
        Rectangle {
            objectName: "attachmentsOverflow"
            visible: field.layout.overflow !== ""
            width: tiles.cell - 10
            height: 120
            radius: 10
            color: Theme.colors.UnselectedChip
            border.color: Theme.colors.BreachedSlaText
            Label {
                anchors.centerIn: parent
                textFormat: Text.PlainText
                text: field.layout.overflow
                font.pixelSize: 36
                color: Theme.colors.AccentColor
            }
        }
    }
}
