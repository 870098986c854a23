pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Trelliq.Navigation as Nav

// The open dialog of Dialogs. It closes only through its buttons, so that
// what is on screen always follows Dialogs.
Dialog {
    id: dialog

    function choose(index: int): void {
        if (Nav.Dialogs.buttons.length > 0)
            Nav.Dialogs.answer(index);
        else
            Nav.Dialogs.dismiss();
    }

    parent: Overlay.overlay
    anchors.centerIn: parent
    width: Math.min(360, parent.width - 48)
    modal: true
    // The dim behind sets it apart; an elevation shadow needs a GPU, and the
    // software renderer of the screenshot tests would drop the fill with it.
    Material.elevation: 0
    closePolicy: Popup.NoAutoClose
    visible: Nav.Dialogs.isOpen
    title: Nav.Dialogs.title

    Label {
        width: dialog.availableWidth
        text: Nav.Dialogs.message
        wrapMode: Text.Wrap
    }

    footer: DialogButtonBox {
        Repeater {
            model: Nav.Dialogs.buttons.length > 0 ? Nav.Dialogs.buttons : [qsTr("OK")]

            delegate: Button {
                required property int index
                required property string modelData

                text: modelData
                flat: true
                onClicked: dialog.choose(index)
            }
        }
    }
}
