pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Trelliq.App as App
import Trelliq.Theme as T

// The card of CertificatePrompt: it slides in from the bottom and stays
// until closed; "Configure" opens the certificate picker.
Rectangle {
    id: card

    required property real bottomMargin

    readonly property bool shown: App.CertificatePrompt.visible
    readonly property real shownY: card.parent ? card.parent.height - card.height - card.bottomMargin : 0
    readonly property real hiddenY: card.parent ? card.parent.height : 0

    width: Math.min(card.parent ? card.parent.width : 640, 640)
    height: content.implicitHeight + 24
    y: card.shown ? card.shownY : card.hiddenY
    visible: card.shown || slide.running
    radius: 5
    color: T.Theme.themeData.colorScheme.secondary

    Behavior on y {
        NumberAnimation {
            id: slide
            duration: 500
            easing.type: Easing.OutCubic
        }
    }

    Column {
        id: content

        x: 12
        y: 12
        width: card.width - 24
        spacing: 8

        Label {
            width: content.width
            text: App.CertificatePrompt.text
            color: "white"
            font.pixelSize: 14
            wrapMode: Text.Wrap
        }

        Row {
            spacing: 8

            Button {
                id: configureButton

                objectName: "certificateConfigure"
                flat: true
                text: App.AppTexts.text("configure", "Configure")
                font.pixelSize: 14
                font.weight: Font.DemiBold
                contentItem: Label {
                    text: configureButton.text
                    font: configureButton.font
                    color: "white"
                }
                onClicked: App.CertificatePrompt.configure()
            }

            ToolButton {
                id: closeButton

                objectName: "certificateClose"
                contentItem: Label {
                    text: "\u2715"
                    color: "white"
                    font.pixelSize: 24
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                }
                onClicked: App.CertificatePrompt.dismiss()
            }
        }
    }
}
