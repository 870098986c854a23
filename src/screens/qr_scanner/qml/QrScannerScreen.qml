pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtMultimedia
import Trelliq.Theme
import Trelliq.Localization
import Trelliq.Navigation as Nav
import Trelliq.QrScanner

// The camera with a scan window; the first code read closes the screen with
// its link, or offers the account switch for another site's code. Torch and camera flip show only where the camera has them.
Page {
    id: screen

    // The opener takes codes of any site.
    property bool skipSiteCheck: false

    objectName: "qrScannerScreen"
    background: Rectangle {
        color: "black"
    }

    QrScannerController {
        id: scanner

        objectName: "qrScannerController"
        skipSiteCheck: screen.skipSiteCheck
        cameraCount: devices.videoInputs.length
    }

    MediaDevices {
        id: devices
    }

    header: ToolBar {
        background: Rectangle {
            color: Theme.colors.Background
        }
        RowLayout {
            anchors.fill: parent
            ToolButton {
                objectName: "qrScannerBack"
                text: "\u2190"
                onClicked: Nav.Navigator.pop()
            }
            Label {
                textFormat: Text.PlainText
                Layout.fillWidth: true
                text: Texts.text("qrScanner", "Qr Scanner")
                font.pixelSize: 18
                color: Theme.colors.GrayText
            }
            ToolButton {
                objectName: "qrScannerTorch"
                visible: scanner.showsTorch
                checked: scanner.torchOn
                text: checked ? "\u26A1" : "\u26A1\uFE0E"
                onClicked: scanner.toggleTorch()
            }
            ToolButton {
                objectName: "qrScannerFlip"
                visible: scanner.canFlip
                text: "\u21BB"
                onClicked: scanner.flip()
            }
        }
    }

    // The capture session only where there is a camera to show: without one,
    // GStreamer's stand-in source can deadlock the session's teardown.
    Loader {
        id: cameraView

        anchors.fill: parent
        active: scanner.hasCamera
        sourceComponent: Item {
            Binding {
                target: scanner
                property: "videoSink"
                value: output.videoSink
            }

            Binding {
                target: scanner
                property: "torchSupported"
                value: camera.isTorchModeSupported(Camera.TorchOn)
            }

            CaptureSession {
                camera: Camera {
                    id: camera

                    active: !scanner.busy
                    cameraDevice: devices.videoInputs[scanner.cameraIndex] ?? devices.defaultVideoInput
                    torchMode: scanner.torchOn ? Camera.TorchOn : Camera.TorchOff
                }
                videoOutput: output
            }

            VideoOutput {
                id: output

                anchors.fill: parent
                fillMode: VideoOutput.PreserveAspectCrop
            }
        }
    }

    Label {
        textFormat: Text.PlainText
        objectName: "qrScannerNoCamera"
        anchors.centerIn: parent
        visible: !scanner.hasCamera
        text: Texts.text("noCameraFound", "No camera found")
        color: "white"
    }

    // The scan window: 0.7 of the width on a small screen, else 300.
    Rectangle {
        readonly property real side: screen.width < 400 || screen.height < 400 ? screen.width * 0.7 : 300
        // Its size is the rule above.
        readonly property bool sceneGeometry: true

        objectName: "qrScanWindow"

        anchors.centerIn: parent
        width: side
        height: side
        color: "transparent"
        border.color: Theme.colors.AccentColor
        border.width: 4
        radius: 10
    }

    Rectangle {
        anchors.fill: parent
        visible: scanner.busy
        color: "#66000000"

        BusyIndicator {
            objectName: "qrScannerBusy"
            anchors.centerIn: parent
            running: scanner.busy
        }
    }
}
