pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Trelliq.Theme
import Trelliq.CoreWidgets
import Trelliq.JiraProductDiscovery

// A web link as its page's icon and title, fetched once for the screen; a tap opens the page in
// the web view. On a card it shows only with an address.
JpdFieldRow {
    id: view

    required property jpdValue value
    readonly property string address: context.text(value)
    readonly property var preview: address !== "" && context.revision >= 0 ? context.linkPreview(value) : ({})

    drawn: isDetails || (field.isSelected && address !== "")

    Item {
        objectName: "jpdDocument"
        visible: view.address !== ""
        width: parent.width
        height: 35

        BusyIndicator {
            objectName: "jpdDocumentLoading"
            anchors.verticalCenter: parent.verticalCenter
            width: 20
            height: 20
            padding: 0
            visible: view.preview.state === "loading"
            running: visible
        }
        Row {
            objectName: "jpdDocumentPreview"
            anchors.verticalCenter: parent.verticalCenter
            visible: view.preview.state === "ready"
            spacing: 10

            NetworkImage {
                id: favicon

                objectName: "jpdDocumentIcon"
                anchors.verticalCenter: parent.verticalCenter
                visible: view.preview.hasFavicon === true && favicon.status !== NetworkImageItem.Error
                width: 20
                height: 20
                url: view.preview.favicon ?? ""
            }
            Text {
                objectName: "jpdDocumentTitle"
                readonly property bool mayElide: true

                anchors.verticalCenter: parent.verticalCenter
                width: view.context.screenWidth < 600 || Math.min(view.context.screenWidth, view.context.screenHeight) < 600
                       ? view.context.screenWidth * 0.37
                       : view.context.grouped ? 120 : view.context.screenWidth * 0.2
                textFormat: Text.PlainText
                text: view.preview.title ?? ""
                elide: Text.ElideRight
                maximumLineCount: 1
                font.pixelSize: 14
                color: Theme.colors.GrayText
            }
        }
        TapHandler {
            // Its own tap: the card or cell under it does not open the idea.
            gesturePolicy: TapHandler.ReleaseWithinBounds
            onTapped: view.context.openPage(view.value)
        }
    }
}
