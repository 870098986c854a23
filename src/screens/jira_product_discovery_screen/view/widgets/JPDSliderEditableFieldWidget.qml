pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Trelliq.Theme
import Trelliq.JiraProductDiscovery

// The slider editor: 0 to 100 without steps and the value's whole part beside it; each movement
// is reported as the slider's own position.
RowLayout {
    id: editor

    required property jpdValue value
    required property jpdField field
    // The editor's own copy, taken once.
    property real position: JpdEditorRules.number(value) ?? 0

    signal changed(real value)

    objectName: "jpdSliderEditor"
    Component.onCompleted: position = JpdEditorRules.number(value) ?? 0

    Slider {
        id: slider

        objectName: "jpdSliderEditorSlider"
        Layout.fillWidth: true
        from: 0
        to: 100
        stepSize: 0
        Material.accent: Theme.colors.SecondaryColor
        value: editor.position
        onMoved: {
            editor.position = slider.value;
            editor.changed(slider.value);
        }
    }
    Label {
        objectName: "jpdSliderEditorValue"
        Layout.preferredWidth: 40
        horizontalAlignment: Text.AlignHCenter
        text: JpdEditorRules.wholePart(editor.position)
        color: Theme.colors.AccentColor
    }
}
