pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Trelliq.Theme

// One line of the app settings: its label, and a check box at the end.
RowLayout {
    id: line

    required property string text
    required property bool checked

    signal toggled

    spacing: 8

    Label {
        objectName: line.objectName + "Label"
        Layout.fillWidth: true
        textFormat: Text.PlainText
        text: line.text
        wrapMode: Text.WordWrap
        maximumLineCount: 2
        elide: Text.ElideRight
        font.pixelSize: 16
        color: Theme.colors.LightGrayText
    }
    CheckBox {
        objectName: line.objectName + "Box"
        // Shows the stored value; a tap asks for the other one.
        checked: line.checked
        onToggled: {
            line.toggled();
            checked = Qt.binding(() => line.checked);
        }
    }
}
