pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Trelliq.Certificates as Certs
import Trelliq.Theme as T

// The add and edit dialog: tag, the certificate file, the masked password,
// then Reset and Confirm. The form checks and stores; this view lays it out.
Item {
    id: sheet

    required property Certs.CertificateForm form
    // The dialog's labels by key.
    readonly property var texts: sheet.form.texts

    objectName: "addCertificateSheet"
    implicitWidth: 360
    implicitHeight: fields.implicitHeight

    component FieldLabel: Label {
        textFormat: Text.PlainText
        font.pixelSize: 13
        color: T.Theme.colors.GrayText
    }

    ColumnLayout {
        id: fields

        width: sheet.width
        spacing: 10

        FieldLabel { text: sheet.texts.tag + " *" }
        TextField {
            objectName: "tagField"
            Layout.fillWidth: true
            placeholderText: sheet.texts.enterTag
            placeholderTextColor: T.Theme.colors.Hint
            text: sheet.form.tag
            onTextEdited: sheet.form.tag = text
        }

        FieldLabel { text: sheet.texts.certificate + " *" }
        RowLayout {
            Layout.fillWidth: true
            Button {
                id: fileButton
                objectName: "certificateField"
                Layout.fillWidth: true
                flat: true
                text: sheet.form.hasFile ? sheet.form.fileName : sheet.texts.chooseClientCertificate
                contentItem: Label {
                    text: fileButton.text
                    elide: Text.ElideMiddle
                    horizontalAlignment: Text.AlignLeft
                    color: sheet.form.hasFile ? T.Theme.colors.PrimaryText : T.Theme.colors.Hint
                }
                onClicked: sheet.form.pickFile()
            }
            Label {
                textFormat: Text.PlainText
                objectName: "certificateCheck"
                visible: sheet.form.hasFile
                text: "\u2714"
                color: "#2E7D32"
            }
            ToolButton {
                objectName: "clearCertificate"
                visible: sheet.form.hasFile
                text: "\u2715"
                onClicked: sheet.form.clearFile()
            }
        }

        FieldLabel { text: sheet.texts.password + " *" }
        TextField {
            objectName: "passwordField"
            Layout.fillWidth: true
            placeholderText: sheet.texts.enterPassword
            placeholderTextColor: T.Theme.colors.Hint
            echoMode: TextInput.Password
            text: sheet.form.password
            onTextEdited: sheet.form.password = text
        }

        RowLayout {
            Layout.alignment: Qt.AlignRight
            spacing: 10
            Button {
                objectName: "resetButton"
                flat: true
                text: sheet.texts.reset
                onClicked: sheet.form.reset()
            }
            Button {
                objectName: "confirmButton"
                highlighted: true
                text: sheet.texts.confirm
                onClicked: sheet.form.confirm()
            }
        }
    }
}
