import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Trelliq.Theme
import Trelliq.FieldWidgets
import Trelliq.CreateScreen

// One page of the create form: on the first page the request-mode switch of
// a service-desk project, then the page's field views, pulled down to start again.
ColumnLayout {
    id: body

    required property FieldFormView form
    required property CreateScreenAdapter screenAdapter
    property bool firstPage: false

    spacing: 0

    RowLayout {
        objectName: "createRequestSwitchRow"
        visible: body.firstPage && body.screenAdapter.requestSwitchShown
        Layout.fillWidth: true
        Layout.leftMargin: 16
        Layout.rightMargin: 16

        Label {
            textFormat: Text.PlainText
            text: "Use request type fields"
            color: Theme.colors.PrimaryText
            Layout.fillWidth: true
        }
        Switch {
            objectName: "createRequestSwitch"
            checked: body.screenAdapter.useRequestTypeFields
            onToggled: body.screenAdapter.setUseRequestTypeFields(checked)
        }
    }

    // Pulled down, the form starts again from the projects.
    FieldForm {
        form: body.form
        refreshable: true
        onRefreshRequested: body.screenAdapter.refresh()
        Layout.fillWidth: true
        Layout.fillHeight: true
    }
}
