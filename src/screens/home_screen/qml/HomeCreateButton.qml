import QtQuick
import QtQuick.Controls
import Trelliq.Localization
import Trelliq.Theme

// The round create button of the bar and the rail: an add mark on the accent colour.
RoundButton {
    id: button

    implicitWidth: 40
    implicitHeight: 40
    ToolTip.text: Texts.text("create", "Create")
    ToolTip.visible: button.hovered
    contentItem: HomeGlyph {
        name: "add"
        size: 20
        color: Theme.colors.Background
    }
    background: Rectangle {
        radius: button.width / 2
        color: Theme.colors.AccentColor
    }
}
