pragma ComponentBehavior: Bound
import QtQuick
import Trelliq.App as App
import Trelliq.Localization as L
import Trelliq.Navigation as Nav
import Trelliq.Theme as T

// The root view, in the brand's theme and the current light or dark mode:
// the navigator's screen stack (the first screen, the splash among them,
// comes from AppHome), and above it the visible toast, the toast bars (the
// update and certificate notices among them) and the open dialog.
T.ThemedWindow {
    id: root

    width: 400
    height: 800
    visible: true
    title: App.Brand.appName

    // Arabic runs right to left, everywhere below the root.
    LayoutMirroring.enabled: L.AppTexts.rightToLeft
    LayoutMirroring.childrenInherit: true

    // Tablet and desktop sizes open screens and pickers as dialogs.
    onWidthChanged: Nav.Navigator.setWindowSize(Qt.size(root.width, root.height))
    onHeightChanged: Nav.Navigator.setWindowSize(Qt.size(root.width, root.height))
    Component.onCompleted: Nav.Navigator.setWindowSize(Qt.size(root.width, root.height))

    ScreenStack {
        anchors.fill: parent
    }

    ToastBar {
        objectName: "toastBar"
        x: (root.width - width) / 2
        y: Nav.Toasts.gravity === Nav.Toasts.Center ? (root.height - height) / 2 : root.height - height - 32
        width: Math.min(implicitWidth, root.width - 48)
    }

    ToastBarStack {
        objectName: "toastBarStack"
        anchors.fill: parent
    }

    AlertDialog {
        objectName: "alertDialog"
    }
}
