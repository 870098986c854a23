pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Trelliq.Navigation as Nav

// The visible toast of Toasts.
Pane {
    id: toast

    function backgroundFor(kind: int): color {
        switch (kind) {
        case Nav.Toasts.Success:
            return Material.color(Material.Green, Material.Shade700);
        case Nav.Toasts.Error:
            return Material.color(Material.Red, Material.Shade700);
        default:
            return Material.color(Material.Grey, Material.Shade800);
        }
    }

    visible: Nav.Toasts.visible

    // A flat background: an elevation shadow would need a GPU, and the
    // software renderer of the screenshot tests would drop it with the fill.
    background: Rectangle {
        radius: 4
        color: toast.backgroundFor(Nav.Toasts.kind)
    }

    Label {
        width: Math.min(implicitWidth, toast.availableWidth)
        text: Nav.Toasts.text
        color: "white"
        wrapMode: Text.Wrap
    }
}
