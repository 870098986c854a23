import QtQuick
import QtWebEngine

// A release note's video: its embed page in a profile of its own, off the
// record, so that no account cookie or header reaches the video's host.
WebEngineView {
    id: root

    property url address

    url: root.address
    backgroundColor: "black"
    profile: WebEngineProfile {
        offTheRecord: true
    }
    settings.playbackRequiresUserGesture: true
    settings.fullScreenSupportEnabled: true
    onFullScreenRequested: request => request.accept()
}
