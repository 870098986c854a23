import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Trelliq.Theme

// A field's title row: the name, a spinner while the field updates and, at the far end, the
// text action the view offers (none when its text is empty).
RowLayout {
    id: header

    property string title
    property bool loading: false
    property string actionText

    signal actionTapped()

    spacing: 8

    Label {
        objectName: "fieldTitle"
        text: header.title
        font.pixelSize: 14
        color: Theme.colors.LightGrayText
    }
    BusyIndicator {
        objectName: "fieldProgress"
        visible: header.loading
        running: visible
        implicitWidth: 20
        implicitHeight: 20
    }
    Item {
        Layout.fillWidth: true
    }
    Button {
        objectName: "fieldAction"
        visible: header.actionText.length > 0
        text: header.actionText
        flat: true
        padding: 4
        contentItem: Label {
            text: header.actionText
            color: Theme.colors.AccentColor
            font.pixelSize: 14
        }
        background: null
        onClicked: header.actionTapped()
    }
}
