pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Trelliq.Theme
import Trelliq.Localization

// Picks a time of day as an hour and a minute, whatever the device's clock format.
Popup {
    id: popup

    property int hour: 0
    property int minute: 0

    signal picked(int hour, int minute)

    parent: Overlay.overlay
    modal: true
    anchors.centerIn: parent
    padding: 16
    background: Rectangle { color: Theme.colors.TextFieldBackground; radius: 8 }

    Column {
        spacing: 12
        Row {
            spacing: 8
            SpinBox {
                id: hours

                objectName: "tempoTimeHour"
                from: 0
                to: 23
                value: popup.hour
            }
            SpinBox {
                id: minutes

                objectName: "tempoTimeMinute"
                from: 0
                to: 59
                value: popup.minute
            }
        }
        Button {
            objectName: "tempoTimeOk"
            text: Texts.text("ok", "Ok")
            onClicked: {
                popup.picked(hours.value, minutes.value);
                popup.close();
            }
        }
    }
}
