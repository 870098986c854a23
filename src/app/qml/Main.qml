pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Trelliq.App as App
import Trelliq.Navigation as Nav
import Trelliq.SplashScreen as Splash

// The root view: the navigator's screen stack, with the splash while the
// stack is empty, and above it the visible toast and the open dialog.
ApplicationWindow {
    id: root

    width: 400
    height: 800
    visible: true
    title: App.Brand.appName

    // Arabic runs right to left, everywhere below the root.
    LayoutMirroring.enabled: App.AppTexts.rightToLeft
    LayoutMirroring.childrenInherit: true

    Splash.SplashScreen {
        objectName: "splash"
        anchors.fill: parent
        appName: App.Brand.appName
        visible: Nav.Navigator.depth === 0
    }

    ScreenStack {
        anchors.fill: parent
    }

    ToastBar {
        objectName: "toastBar"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 32
        width: Math.min(implicitWidth, parent.width - 48)
    }

    AlertDialog {
        objectName: "alertDialog"
    }
}
