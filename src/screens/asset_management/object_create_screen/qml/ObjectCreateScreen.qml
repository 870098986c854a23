import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Trelliq.Theme
import Trelliq.CoreWidgets
import Trelliq.FieldWidgets
import Trelliq.AssetManagement

// The Assets form: a schema and an object type (create only), then the type's attributes;
// the app bar's action creates the object or saves the edit.
Page {
    id: screen

    property string workspaceId
    property string schema
    property string objectType
    property string object
    property string attributes
    property bool edit: false

    objectName: "objectCreateScreen"
    background: Rectangle {
        color: Theme.colors.Background
    }

    ObjectCreateScreenAdapter {
        id: adapter

        objectName: "objectCreateAdapter"
        workspaceId: screen.workspaceId
        schema: screen.schema
        objectType: screen.objectType
        object: screen.object
        attributes: screen.attributes
        edit: screen.edit
    }

    readonly property var state: adapter.data

    header: ToolBar {
        background: Rectangle {
            color: Theme.colors.Background
        }

        RowLayout {
            width: parent.width

            ToolButton {
                objectName: "objectCreateBack"
                text: "\u2190"
                onClicked: adapter.back()
            }
            Label {
                objectName: "objectCreateTitle"
                Layout.fillWidth: true
                textFormat: Text.PlainText
                text: adapter.title
                elide: Text.ElideRight
                font.pixelSize: 18
                color: Theme.colors.GrayText
            }
            Button {
                objectName: "objectCreateAction"
                flat: true
                visible: screen.state.actionShown === true
                enabled: screen.state.busy !== true
                text: screen.state.actionText ?? ""
                onClicked: adapter.send()
            }
        }
    }

    BusyIndicator {
        objectName: "objectCreateLoading"
        anchors.centerIn: parent
        visible: adapter.kind === "ObjectCreateLoading"
        running: visible
    }

    FieldForm {
        objectName: "objectCreateFields"
        anchors.fill: parent
        visible: adapter.kind === "ObjectCreateLoaded"
        form: adapter.form
        refreshable: true
        headedFieldId: screen.state.dividedFieldId ?? ""
        fieldHeading: Rectangle {
            objectName: "objectCreateDivider"
            height: 1
            color: Theme.colors.GrayText
            opacity: 0.4
        }
        onRefreshRequested: adapter.refresh()
    }

    Label {
        objectName: "objectCreateError"
        visible: adapter.kind === "ObjectCreateLoadingError"
        anchors.centerIn: parent
        width: parent.width - 32
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        textFormat: Text.PlainText
        text: screen.state.message ?? ""
        color: Theme.colors.GrayText
    }

    // The transparent progress over the form while types, attributes or the send are on their way.
    Rectangle {
        objectName: "objectCreateBusy"
        anchors.fill: parent
        visible: adapter.kind === "ObjectCreateLoaded" && screen.state.busy === true
        color: "transparent"

        MouseArea {
            anchors.fill: parent
        }
        BusyIndicator {
            anchors.centerIn: parent
            running: parent.visible
        }
    }
}
