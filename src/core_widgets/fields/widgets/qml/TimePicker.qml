import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Trelliq.Theme

// An hour and a minute on two wheels, starting at the given time.
ColumnLayout {
    id: root

    required property int hour
    required property int minute
    property string okText: "OK"
    property string cancelText: "Cancel"

    signal picked(int hour, int minute)
    signal cancelled()

    RowLayout {
        Layout.alignment: Qt.AlignHCenter
        Tumbler {
            id: hours
            objectName: "timePickerHours"
            model: 24
            currentIndex: root.hour
            delegate: Text {
                required property int index
                text: index < 10 ? "0" + index : "" + index
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                color: Theme.colors.PrimaryText
                font.pixelSize: 18
            }
        }
        Text {
            textFormat: Text.PlainText
            text: ":"
            color: Theme.colors.PrimaryText
            font.pixelSize: 18
        }
        Tumbler {
            id: minutes
            objectName: "timePickerMinutes"
            model: 60
            currentIndex: root.minute
            delegate: Text {
                required property int index
                text: index < 10 ? "0" + index : "" + index
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                color: Theme.colors.PrimaryText
                font.pixelSize: 18
            }
        }
    }
    RowLayout {
        Layout.alignment: Qt.AlignRight
        Button {
            objectName: "timePickerCancel"
            flat: true
            text: root.cancelText
            onClicked: root.cancelled()
        }
        Button {
            objectName: "timePickerOk"
            flat: true
            text: root.okText
            onClicked: root.picked(hours.currentIndex, minutes.currentIndex)
        }
    }
}
