pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Trelliq.Theme
import Trelliq.Localization
import Trelliq.ShakeScreen

// With a screenshot: the screenshot, to edit or to send to support with the
// log. Without one: the link as a QR code with its caption, to share.
Page {
    id: screen

    property string screenshotPath
    property string link
    property string name

    // The feedback page's grey (shade 400).
    readonly property color feedbackGrey: Qt.rgba(189 / 255, 189 / 255, 189 / 255, 1)
    // White on that grey reads too faintly (under 2:1): the bar's ink is near black.
    readonly property color feedbackInk: "#212121"

    objectName: "shakeScreen"
    background: Rectangle {
        color: controller.feedbackMode ? screen.feedbackGrey : Theme.colors.Background
    }

    ShakeScreenController {
        id: controller

        objectName: "shakeController"
        screenshotPath: screen.screenshotPath
        link: screen.link
        name: screen.name
    }

    header: ToolBar {
        background: Rectangle {
            color: controller.feedbackMode ? screen.feedbackGrey : Theme.colors.Background
        }

        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: 16
            spacing: 4

            Label {
                textFormat: Text.PlainText
                objectName: "shakeTitle"
                Layout.fillWidth: true
                text: controller.title
                horizontalAlignment: Text.AlignLeft
                font.pixelSize: 18
                font.weight: Font.DemiBold
                color: controller.feedbackMode ? screen.feedbackInk : Theme.colors.PrimaryColor
                elide: Text.ElideRight
            }
            ToolButton {
                objectName: "shakeClose"
                onClicked: controller.close()
                contentItem: Label {
                    textFormat: Text.PlainText
                    text: "✕"
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    font.pixelSize: 20
                    color: controller.feedbackMode ? screen.feedbackInk : Theme.colors.PrimaryColor
                }
            }
        }
    }

    // Feedback: the screenshot over the two buttons.
    ColumnLayout {
        objectName: "shakeFeedbackBody"
        anchors.fill: parent
        visible: controller.feedbackMode
        spacing: 0

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.preferredHeight: 10
            Layout.maximumWidth: screen.width > screen.height ? screen.width * 0.7 : screen.width
            Layout.alignment: Qt.AlignHCenter
            Layout.margins: 10

            Image {
                objectName: "shakeScreenshot"
                anchors.fill: parent
                source: controller.screenshotSource
                cache: false
                fillMode: Image.PreserveAspectFit
                verticalAlignment: Image.AlignTop
                asynchronous: true
            }
        }
        Item {
            Layout.fillHeight: true
            Layout.preferredHeight: 1
        }
        RowLayout {
            Layout.alignment: Qt.AlignHCenter
            Layout.bottomMargin: 16
            spacing: screen.width * 0.03

            Repeater {
                model: [
                    {"objectName": "editScreenshot", "key": "editScreenshot", "english": "Edit screenshot"},
                    {"objectName": "sendFeedback", "key": "sendFeedback", "english": "Send Feedback"}
                ]

                Button {
                    id: action

                    required property var modelData
                    required property int index

                    objectName: action.modelData.objectName
                    Layout.preferredWidth: screen.width * 0.4
                    enabled: !controller.busy
                    leftPadding: 7
                    rightPadding: 7
                    topPadding: 5
                    bottomPadding: 5
                    onClicked: action.index === 0 ? controller.editScreenshot() : controller.sendFeedback()
                    background: Rectangle {
                        radius: 6
                        color: Theme.colors.SelectedChip
                    }
                    contentItem: Label {
                        textFormat: Text.PlainText
                        text: Texts.text(action.modelData.key, action.modelData.english)
                        horizontalAlignment: Text.AlignHCenter
                        elide: Text.ElideRight
                        font.pixelSize: 14
                        color: Theme.colors.AccentColor
                    }
                }
            }
        }
    }

    // QR: the code, its caption and the share button, spread over the height.
    ColumnLayout {
        objectName: "shakeQrBody"
        anchors.fill: parent
        visible: !controller.feedbackMode
        spacing: 0

        Item {
            Layout.fillHeight: true
        }
        Item {
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: 280 + 80
            Layout.preferredHeight: 280 + 80

            QrCodeItem {
                id: code

                objectName: "shakeQrCode"
                anchors.centerIn: parent
                width: 280
                height: 280
                text: controller.link
                color: Theme.colors.AccentColor
            }
            Label {
                textFormat: Text.PlainText
                objectName: "shakeQrTooLong"
                anchors.centerIn: parent
                width: 280
                visible: !code.encodable
                wrapMode: Text.WordWrap
                horizontalAlignment: Text.AlignHCenter
                text: Texts.text("linkTooLongForQrCode", "This link is too long for a QR code")
                color: Theme.colors.SecondaryText
            }
        }
        Item {
            Layout.fillHeight: true
        }
        Label {
            objectName: "shakeQrCaption"
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            textFormat: Text.StyledText
            text: controller.captionHtml
            color: Theme.legibleOn(Qt.rgba(66 / 255, 82 / 255, 110 / 255, 1), Theme.colors.Background)
        }
        Item {
            Layout.fillHeight: true
        }
        Button {
            objectName: "shareQrCode"
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: Math.max(200, Math.min(300, screen.width * 0.45))
            enabled: code.encodable
            leftPadding: 7
            rightPadding: 7
            topPadding: 5
            bottomPadding: 5
            onClicked: controller.shareQrCode()
            background: Rectangle {
                radius: 6
                color: Theme.colors.SelectedChip
            }
            contentItem: Label {
                textFormat: Text.PlainText
                text: Texts.text("shareQrCode", "share Qr Code ")
                horizontalAlignment: Text.AlignHCenter
                font.pixelSize: 14
                color: Theme.colors.AccentColor
            }
        }
        Item {
            Layout.fillHeight: true
        }
    }
}
