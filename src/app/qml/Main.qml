pragma ComponentBehavior: Bound
import QtQuick
import Trelliq.App as App
import Trelliq.CoreWidgets as CoreWidgets
import Trelliq.Localization as L
import Trelliq.Navigation as Nav
import Trelliq.Theme as T

// The root view, in the brand's theme and the current light or dark mode:
// the navigator's screen stack (the first screen, the splash among them,
// comes from AppHome), and above it the visible toast, the toast bars (the
// update and certificate notices among them) and the open dialog.
T.ThemedWindow {
    id: root

    // Until the start routine sizes the window to its screen and shows it.
    width: 400
    height: 800
    title: App.Brand.appName

    // Arabic runs right to left, everywhere below the root.
    LayoutMirroring.enabled: L.AppTexts.rightToLeft
    LayoutMirroring.childrenInherit: true

    // Tablet and desktop sizes open screens and pickers as dialogs.
    onWidthChanged: Nav.Navigator.setWindowSize(Qt.size(root.width, root.height))
    onHeightChanged: Nav.Navigator.setWindowSize(Qt.size(root.width, root.height))
    Component.onCompleted: Nav.Navigator.setWindowSize(Qt.size(root.width, root.height))

    // The scaling of the design sizes follows the window; the stack is
    // built once and kept through every resize. Its component comes from its
    // own file: a component declared here would be bound to this file's context,
    // and the scaler's loader, in another context, could not build it.
    CoreWidgets.ScreenUtilInit {
        objectName: "screenUtilInit"
        anchors.fill: parent
        builder: Qt.createComponent(Qt.resolvedUrl("ScreenStack.qml"))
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
