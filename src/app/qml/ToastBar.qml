pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Trelliq.Navigation as Nav
import Trelliq.Theme as T

// The visible plain toast of Toasts, at the bottom edge or centred; the
// colours the caller left out come from the theme.
Pane {
    id: toast

    visible: Nav.Toasts.visible
    // A Pane takes every press; a toast only tells, so taps pass to what is below it.
    enabled: false
    padding: 12

    // A flat background: an elevation shadow would need a GPU, and the
    // software renderer of the screenshot tests would drop it with the fill.
    background: Rectangle {
        radius: 4
        color: T.Theme.pick(Nav.Toasts.backgroundColor, T.Theme.colors.TextFieldBackground)
    }

    Label {
        textFormat: Text.PlainText
        width: Math.min(implicitWidth, toast.availableWidth)
        text: Nav.Toasts.text
        color: T.Theme.pick(Nav.Toasts.textColor, T.Theme.colors.SecondaryText)
        font.pixelSize: Nav.Toasts.fontSize
        wrapMode: Text.Wrap
    }
}
