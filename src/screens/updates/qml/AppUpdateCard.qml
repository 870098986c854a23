pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Trelliq.Theme as T

// One pending update: icon, title, version line, and the Update button,
// warning and instructions link where the card has them.
ColumnLayout {
    id: card

    required property string title
    required property string subtitle
    property string updateLabel: ""
    property string warningText: ""
    property string linkText: ""

    signal updateClicked()
    signal linkClicked()

    spacing: 8

    Rectangle {
        Layout.fillWidth: true
        Layout.preferredHeight: 130
        radius: 8
        color: T.Theme.colors.TextFieldBackground

        RowLayout {
            anchors.fill: parent
            anchors.margins: 16
            spacing: 12

            Image {
                Layout.preferredWidth: 65
                Layout.preferredHeight: 65
                Layout.alignment: Qt.AlignTop
                source: "qrc:/Trelliq/SplashScreen/assets/app_icon/icon.png"
                fillMode: Image.PreserveAspectFit
            }

            ColumnLayout {
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignTop
                spacing: 4

                RowLayout {
                    Layout.fillWidth: true
                    Label {
                        textFormat: Text.PlainText
                        Layout.fillWidth: true
                        text: card.title
                        font.pointSize: 18
                        color: T.Theme.colors.GrayText
                    }
                    Button {
                        objectName: "updateButton"
                        visible: card.updateLabel !== ""
                        text: card.updateLabel
                        onClicked: card.updateClicked()
                    }
                }
                Label {
                    textFormat: Text.PlainText
                    Layout.fillWidth: true
                    text: card.subtitle
                    font.pointSize: 14
                    color: T.Theme.colors.Hint
                    maximumLineCount: 2
                    wrapMode: Text.Wrap
                    elide: Text.ElideRight
                }
                Label {
                    textFormat: Text.PlainText
                    Layout.fillWidth: true
                    visible: card.warningText !== ""
                    text: card.warningText
                    font.pointSize: 12
                    color: T.Theme.colors.RedColor
                    maximumLineCount: 2
                    wrapMode: Text.Wrap
                    elide: Text.ElideRight
                }
            }
        }
    }

    Label {
        textFormat: Text.PlainText
        objectName: "instructionsLink"
        Layout.leftMargin: 16
        Layout.rightMargin: 16
        visible: card.linkText !== ""
        text: card.linkText
        font.pointSize: 12
        font.underline: true
        color: T.Theme.colors.BlueLink

        TapHandler {
            onTapped: card.linkClicked()
        }
    }
}
