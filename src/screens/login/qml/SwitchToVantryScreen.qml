pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Trelliq.Theme
import Trelliq.Localization
import Trelliq.Login

// Tells a service-desk customer to use the customer app and offers its store page.
Page {
    id: screen

    readonly property var layout: SwitchToVantryController.layoutFor(width, height)
    readonly property bool large: layout.tablet === true
    readonly property var texts: Texts.follow(SwitchToVantryController.texts())

    objectName: "switchToVantry"
    background: Rectangle {
        color: Theme.colors.Background

        Image {
            objectName: "vantryBackground"
            anchors.fill: parent
            source: screen.layout.background
            fillMode: Image.PreserveAspectCrop
            sourceSize.width: width
            sourceSize.height: height
        }
    }

    // The hand-over picture, centred in the upper half.
    Image {
        objectName: "vantryPicture"
        // Its width follows the layout: a rule of the screen.
        property bool sceneGeometry: true
        anchors.horizontalCenter: parent.horizontalCenter
        y: (parent.height / 2 - height) / 2
        width: Math.min(parent.width - 40, screen.layout.variant === "tabletLandscape" ? 520 : screen.large ? 440 : 280)
        height: width / 2
        source: screen.layout.picture
        fillMode: Image.PreserveAspectFit
        sourceSize.width: width
        sourceSize.height: height
    }

    ColumnLayout {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: screen.large ? 60 : 32
        width: Math.min(parent.width - 40, screen.large ? 560 : 400)
        spacing: screen.large ? 20 : 12

        Label {
            textFormat: Text.PlainText
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: screen.texts.headline
            font.bold: true
            font.pixelSize: screen.large ? 28 : 20
            color: Theme.colors.PrimaryColor
        }
        Label {
            textFormat: Text.PlainText
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: screen.texts.message
            font.pixelSize: screen.large ? 18 : 14
            color: Theme.colors.GrayText
        }
        Button {
            objectName: "vantryInstall"
            Layout.fillWidth: true
            Layout.preferredHeight: screen.large ? 56 : 44
            text: screen.texts.install
            onClicked: SwitchToVantryController.install()
            // Drawn here: the style's palette does not fill the button in every theme.
            background: Rectangle {
                radius: 8
                // As dark as it takes for the white label, in either mode.
                color: Theme.legibleOn(Theme.colors.AccentColor, "white")
            }
            contentItem: Label {
                text: screen.texts.install
                color: "white"
                font.bold: true
                font.pixelSize: screen.large ? 18 : 15
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }
        }
        Button {
            objectName: "vantrySkip"
            Layout.fillWidth: true
            flat: true
            text: screen.texts.skip
            onClicked: SwitchToVantryController.skip()
            contentItem: Label {
                text: screen.texts.skip
                color: Theme.colors.PrimaryColor
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }
        }
    }
}
