pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Trelliq.Theme
import Trelliq.CoreWidgets
import Trelliq.Localization
import Trelliq.Navigation as Nav
import Trelliq.TempoTimeSheets

// The Tempo API token: typed or pasted, checked against Tempo, then kept with the account.
Page {
    id: screen

    objectName: "tempoGenerateToken"
    background: Rectangle { color: Theme.colors.Background }

    TempoTokenController { id: token }

    header: TempoTitleBar {
        title: Texts.text("tokenGeneration", "Token Generation")
        backArrow: true
        onBack: Nav.Navigator.pop()
    }

    Column {
        x: 16
        y: 16
        width: screen.width - 32
        spacing: 16

        LogTimeField {
            objectName: "tempoTokenField"
            width: parent.width
            label: Texts.text("tempoToken", "Tempo Token")
            hint: Texts.text("typeHere", "Start typing here")
            required: true
            secret: true
            value: token.token
            onEdited: text => token.setToken(text)
            onCleared: token.clearToken()
        }
        Item {
            width: parent.width
            height: 40
            Button {
                objectName: "tempoGenerateTokenLink"
                flat: true
                anchors.verticalCenter: parent.verticalCenter
                contentItem: Label {
                    textFormat: Text.PlainText
                    text: Texts.text("generateToken", "Generate Token")
                    color: Theme.colors.AccentColor
                }
                onClicked: token.openGenerateToken()
            }
            Rectangle {
                objectName: "tempoTokenSave"
                anchors.right: parent.right
                width: Math.max(screen.width * 0.15, 64)
                height: 40
                radius: 10
                color: token.canSave ? Theme.colors.SelectedChip : Theme.colors.ActionsGray
                BusyIndicator {
                    objectName: "tempoTokenChecking"
                    anchors.centerIn: parent
                    width: 20
                    height: 20
                    visible: token.checking
                    running: token.checking
                    palette.dark: Theme.colors.TextFieldBackground
                }
                Label {
                    anchors.centerIn: parent
                    visible: !token.checking
                    textFormat: Text.PlainText
                    text: Texts.text("save", "Save")
                    color: token.canSave ? Theme.legibleOn(Theme.colors.AccentColor, Theme.colors.SelectedChip)
                                         : Theme.legibleOn(Theme.colors.GrayText, Theme.colors.ActionsGray)
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: token.save()
                }
            }
        }
    }
}
