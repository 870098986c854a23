pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Trelliq.Theme
import Trelliq.CoreWidgets
import Trelliq.Localization
import Trelliq.Login

// After a login: which page the home shell shows first.
Page {
    id: screen

    property string displayName

    objectName: "greeting"
    background: Rectangle {
        color: Theme.colors.Background
    }

    Component.onCompleted: controller.pageShown()

    GreetingController {
        id: controller
    }

    ColumnLayout {
        anchors.centerIn: parent
        width: Math.min(parent.width - 40, 500)
        spacing: 16

        Label {
            textFormat: Text.PlainText
            objectName: "greetingHeadline"
            Layout.alignment: Qt.AlignHCenter
            text: Texts.follow(controller.headline(screen.displayName))
            font.pixelSize: 24
            font.bold: true
            color: Theme.colors.PrimaryColor
        }
        Label {
            textFormat: Text.PlainText
            Layout.alignment: Qt.AlignHCenter
            text: Texts.follow(controller.question())
            font.pixelSize: 16
            color: Theme.colors.GrayText
        }
        Repeater {
            model: Texts.follow(controller.choices())

            delegate: GreetingsItemDesign {
                required property var modelData

                Layout.fillWidth: true
                title: modelData.title
                iconName: modelData.icon
                objectName: "greetingChoice:" + modelData.icon
                tapAction: () => controller.choose(modelData.index)
            }
        }
    }

    Button {
        objectName: "greetingSkip"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 24
        flat: true
        text: Texts.follow(controller.skipText())
        contentItem: Label {
            text: Texts.follow(controller.skipText())
            color: Theme.colors.PrimaryColor
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
        onClicked: controller.choose(-1)
    }
}
