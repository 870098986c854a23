import QtQuick
import QtQuick.Controls
import Trelliq.Theme
import Trelliq.CoreWidgets
import Trelliq.FieldWidgets

// A form's column of field views, one per model by its kind, and the picker
// sheet a field has open.
Item {
    id: root

    required property FieldFormView form
    // A pull past the top asks the owner to start the form again; off unless the owner offers it.
    property bool refreshable: false

    // Read through these: a form freed with its page leaves its views a null form until they go.
    readonly property var sheet: root.form ? root.form.sheet : null
    readonly property var multiSheet: root.form ? root.form.multiSheet : null
    readonly property bool wideLayout: root.form ? root.form.wideLayout : false

    // What the owner shows above one field's row (the heading of a section that starts there)
    // and after the last row, in the scrolling list; none unless given.
    property string headedFieldId: ""
    property Component fieldHeading: null
    property Component footer: null

    signal refreshRequested()

    // The form is built by loaders of other files, where Qt 6.4 cannot build bound components:
    // the footer and the rows reach the form through their creation context.
    // qmllint disable unqualified
    Component {
        id: footerBox

        Loader {
            width: flick.width
            sourceComponent: root.footer
        }
    }

    // The views are made where the form scrolls (and a screen above and below it), not for
    // every field: a long form's rows keep their values in C++ while their views come and go.
    ListView {
        id: flick
        objectName: "fieldFormFlick"
        anchors.fill: parent
        topMargin: 16
        bottomMargin: 16
        spacing: 16
        cacheBuffer: Math.max(320, height)
        // No current row: a view keeps its current item made wherever it scrolls.
        currentIndex: -1
        keyNavigationEnabled: false
        clip: true
        boundsBehavior: root.refreshable ? Flickable.DragOverBounds : Flickable.DragAndOvershootBounds
        onDragEnded: if (root.refreshable && verticalOvershoot < -60) root.refreshRequested()
        model: root.form ? root.form.fields : []
        footer: root.footer ? footerBox : null
        delegate: Column {
            id: fieldRow

            required property FieldRow modelData

            x: 16
            width: ListView.view.width - 32
            spacing: 16

            Loader {
                width: fieldRow.width
                active: root.fieldHeading !== null && root.headedFieldId !== "" && fieldRow.modelData.fieldId === root.headedFieldId
                visible: active
                sourceComponent: root.fieldHeading
            }
            FieldView {
                width: fieldRow.width
                field: fieldRow.modelData
            }
        }
        // qmllint enable unqualified
    }

    Popup {

        // Shown and gone at once: the field decides when.

        enter: null

        exit: null
        id: sheetPopup
        objectName: "fieldSheetPopup"
        parent: Overlay.overlay
        visible: root.sheet !== null || root.multiSheet !== null
        modal: true
        // The sheets close themselves; the popup follows them.
        closePolicy: Popup.NoAutoClose
        padding: 0
        // Phones: a sheet from the bottom with a drag handle; wide layouts:
        // a dialog near the top.
        topPadding: root.wideLayout ? 0 : 30
        width: parent ? Math.min(root.wideLayout ? 560 : 640, parent.width) : 0
        height: parent ? parent.height * 0.9 - (root.wideLayout ? 50 : 0) : 0
        x: parent ? (parent.width - width) / 2 : 0
        y: parent ? (root.wideLayout ? 25 : parent.height - height) : 0
        background: Rectangle {
            objectName: "fieldSheetBox"
            radius: root.wideLayout ? 12 : 20
            color: Theme.colors.TextFieldBackground

            Rectangle {
                objectName: "fieldSheetHandle"
                visible: !root.wideLayout
                y: 11
                anchors.horizontalCenter: parent.horizontalCenter
                width: 40
                height: 8
                radius: 4
                color: Theme.colors.AccentColor
            }
        }

        // The open sheet's view, made while it is open.
        Repeater {
            model: root.sheet ? [root.sheet] : []
            SearchBottomSheet {
                required property BaseSearchBottomSheet modelData
                anchors.fill: parent
                sheet: modelData
            }
        }
        Repeater {
            model: root.multiSheet ? [root.multiSheet] : []
            MultiSelectSearchSheet {
                required property MultiBoxSearchBottomSheet modelData
                anchors.fill: parent
                anchors.bottomMargin: 48
                sheet: modelData
            }
        }
        Button {
            objectName: "multiSheetDone"
            visible: root.multiSheet !== null
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: 8
            flat: true
            text: root.multiSheet ? root.multiSheet.doneLabel : ""
            onClicked: root.multiSheet.close()
        }
    }
}
