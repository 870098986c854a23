pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Trelliq.Theme
import Trelliq.Localization
import Trelliq.Navigation
import Trelliq.FieldWidgets
import Trelliq.IssueDetails

// Adds a web link to the issue, with an optional comment posted once the
// link is in. The page stays open after an add; back closes it.
Page {
    id: screen

    required property string issueKey
    property string projectTypeKey

    objectName: "remoteLinkScreen"
    background: Rectangle {
        color: Theme.colors.Background
    }

    RemoteLinkController {
        id: form

        issueKey: screen.issueKey
        projectTypeKey: screen.projectTypeKey
    }

    header: ToolBar {
        background: Rectangle {
            color: Theme.colors.Background
        }
        RowLayout {
            anchors.fill: parent
            ToolButton {
                objectName: "remoteLinkBack"
                text: "\u2190"
                onClicked: Navigator.pop()
            }
            Label {
                textFormat: Text.PlainText
                Layout.fillWidth: true
                text: Texts.text("addRemoteLink", "Add Remote Link")
                font.pixelSize: 18
                color: Theme.colors.GrayText
            }
            BusyIndicator {
                visible: form.adding
                running: visible
                implicitWidth: 20
                implicitHeight: 20
            }
            ToolButton {
                objectName: "remoteLinkAdd"
                visible: !form.adding
                text: Texts.text("add", "Add")
                // The style draws a tool button in its foreground, whatever the palette says.
                Material.foreground: Theme.colors.AccentColor
                onClicked: form.add()
            }
        }
    }

    component FieldLabel: Label {
        textFormat: Text.PlainText
        font.weight: Font.Medium
        color: Theme.colors.LightGrayText
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 16
        spacing: 8

        FieldLabel {
            text: "URL"
        }
        TextField {
            objectName: "remoteLinkUrl"
            Layout.fillWidth: true
            placeholderText: Texts.text("startTypingHere", "Start typing here")
            placeholderTextColor: Theme.colors.Hint
            onTextChanged: form.url = text
        }
        FieldLabel {
            text: "URL " + Texts.text("text", "Text")
        }
        TextField {
            objectName: "remoteLinkText"
            Layout.fillWidth: true
            placeholderText: Texts.text("startTypingHere", "Start typing here")
            placeholderTextColor: Theme.colors.Hint
            onTextChanged: form.urlText = text
        }
        FieldLabel {
            text: Texts.text("summary", "Summary")
        }
        TextField {
            objectName: "remoteLinkSummary"
            Layout.fillWidth: true
            placeholderText: Texts.text("startTypingHere", "Start typing here")
            placeholderTextColor: Theme.colors.Hint
            onTextChanged: form.summary = text
        }
        // The comment's rich-text editor, with its visibility choice.
        Repeater {
            model: form.comment ? [form.comment] : []
            MarkdownBaseWidget {
                required property MarkdownRow modelData

                objectName: "remoteLinkComment"
                Layout.fillWidth: true
                markdown: modelData
            }
        }
        Item {
            Layout.fillHeight: true
        }
    }
}
