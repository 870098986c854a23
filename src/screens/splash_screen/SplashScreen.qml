pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Trelliq.Theme as Th

// Shown while the login state is read: the app icon on the splash colour and
// a white busy indicator at the bottom. No texts, no controls.
Rectangle {
    id: splash

    // For assistive technology only; nothing is written on the splash.
    required property string appName

    // The colour map read untyped: its keys are the theme's colour keys.
    readonly property var themeColors: Th.Theme.colors

    color: splash.themeColors["SplashBg"] ?? "#1A5495"
    Accessible.role: Accessible.Graphic
    Accessible.name: splash.appName

    Image {
        objectName: "splashIcon"
        anchors.centerIn: parent
        width: 256
        height: 256
        source: "assets/app_icon/icon.png"
        sourceSize.width: 512
        sourceSize.height: 512
        fillMode: Image.PreserveAspectCrop
    }

    BusyIndicator {
        objectName: "splashProgress"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 10
        Material.accent: "white"
        running: splash.visible
    }
}
