pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtMultimedia
import Trelliq.Theme
import Trelliq.Navigation as Nav

// Takes one photo, or one video, with the desktop's camera into `folder`
// (the app's own); closes with the file's path, or with nothing when the
// user leaves without taking one. A camera unplugged meanwhile shows a notice.
Page {
    id: screen

    property bool video: false
    property string folder

    objectName: "cameraCapture"

    function target(extension: string): string {
        return screen.folder + (screen.video ? "/video_" : "/photo_") + Date.now() + extension;
    }

    function localPath(location: url): string {
        return decodeURIComponent(String(location).replace(/^file:\/\//, ""));
    }

    MediaDevices {
        id: devices
    }

    Rectangle {
        anchors.fill: parent
        color: "black"
    }

    Label {
        textFormat: Text.PlainText
        anchors.centerIn: parent
        visible: devices.videoInputs.length === 0
        text: qsTr("No camera found")
        color: "white"
    }

    Loader {
        anchors.fill: parent
        active: devices.videoInputs.length > 0
        sourceComponent: Item {
            CaptureSession {
                camera: Camera {
                    active: true
                }
                imageCapture: ImageCapture {
                    id: photo

                    onImageSaved: (requestId, path) => Nav.Navigator.pop(path)
                }
                recorder: MediaRecorder {
                    id: recorder

                    onRecorderStateChanged: {
                        if (recorder.recorderState === MediaRecorder.StoppedState && String(recorder.actualLocation) !== "")
                            Nav.Navigator.pop(screen.localPath(recorder.actualLocation));
                    }
                }
                videoOutput: output
            }

            VideoOutput {
                id: output

                anchors.fill: parent
            }

            Button {
                objectName: "shutterButton"
                anchors.bottom: parent.bottom
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottomMargin: 24
                implicitWidth: 64
                implicitHeight: 64
                contentItem: GlyphIcon {
                    name: screen.video ? (recorder.recorderState === MediaRecorder.RecordingState ? "stop" : "record") : "shutter"
                    color: Theme.readableOn(Theme.colors.AccentColor)
                }
                // A fill of its own: the style's raised one needs a GPU.
                background: Rectangle {
                    radius: width / 2
                    color: Theme.colors.AccentColor
                }
                onClicked: {
                    if (!screen.video) {
                        photo.captureToFile(screen.target(".jpg"));
                    } else if (recorder.recorderState === MediaRecorder.RecordingState) {
                        recorder.stop();
                    } else {
                        recorder.outputLocation = "file://" + screen.target(".mp4");
                        recorder.record();
                    }
                }
            }
        }
    }

    Button {
        objectName: "cancelButton"
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.margins: 24
        implicitWidth: 48
        implicitHeight: 48
        // White on a dark disc: it lies over the camera's picture, light or dark.
        contentItem: GlyphIcon { name: "close"; color: "white" }
        background: Rectangle {
            radius: width / 2
            color: Qt.rgba(0, 0, 0, 0.6)
        }
        onClicked: Nav.Navigator.pop()
    }
}
