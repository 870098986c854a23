pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Trelliq.Navigation as Nav
import Trelliq.Theme as T

// The open dialog of Dialogs: the buttons Dialogs names, cancel then submit.
// A tap outside dismisses it through Dialogs, so that what is on screen
// always follows Dialogs.
Dialog {
    id: dialog

    parent: Overlay.overlay
    anchors.centerIn: parent
    width: Math.min(360, parent.width - 48)
    modal: true
    // Open, it takes the keys: the system back answers it, not the page under it.
    focus: true
    // The dim behind sets it apart; an elevation shadow needs a GPU, and the
    // software renderer of the screenshot tests would drop the fill with it.
    Material.elevation: 0
    Material.background: T.Theme.colors.TextFieldBackground
    // The title in the app's text colour, the message in its lighter one; the buttons' labels
    // take the accent, darkened where it would not read.
    Material.foreground: T.Theme.colors.GrayText
    Material.accent: T.Theme.legibleOn(T.Theme.themeData.colorScheme.secondary, T.Theme.colors.TextFieldBackground)
    closePolicy: Popup.NoAutoClose
    visible: Nav.Dialogs.isOpen
    title: Nav.Dialogs.title

    Column {
        width: dialog.availableWidth
        spacing: 8

        Label {
            objectName: "dialogQuestion"
            textFormat: Text.PlainText
            width: parent.width
            visible: Nav.Dialogs.question !== ""
            color: T.Theme.colors.GrayText
            font.weight: Font.DemiBold
            text: Nav.Dialogs.question
            wrapMode: Text.Wrap
        }

        Label {
            objectName: "dialogMessage"
            textFormat: Text.PlainText
            width: parent.width
            color: T.Theme.colors.LightGrayText
            text: Nav.Dialogs.message
            wrapMode: Text.Wrap
        }
    }

    Overlay.modal: Rectangle {
        color: "#52000000"

        TapHandler {
            onTapped: Nav.Dialogs.dismiss()
        }
    }

    footer: DialogButtonBox {
        visible: Nav.Dialogs.cancelLabel !== "" || Nav.Dialogs.submitLabel !== ""

        Button {
            objectName: "dialogCancel"
            visible: Nav.Dialogs.cancelLabel !== ""
            text: Nav.Dialogs.cancelLabel
            flat: true
            Material.foreground: dialog.Material.accent
            onClicked: Nav.Dialogs.cancel()
        }

        Button {
            objectName: "dialogSubmit"
            visible: Nav.Dialogs.submitLabel !== ""
            text: Nav.Dialogs.submitLabel
            flat: true
            // A deletion's button in red, the others in the box's accent.
            Material.foreground: Nav.Dialogs.submitDestructive
                ? T.Theme.legibleOn(T.Theme.colors.RedColor, T.Theme.colors.TextFieldBackground)
                : dialog.Material.accent
            onClicked: Nav.Dialogs.submit()
        }
    }
}
