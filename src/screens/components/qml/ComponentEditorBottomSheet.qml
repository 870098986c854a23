pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Trelliq.Theme
import Trelliq.Localization
import Trelliq.Components

// Adds or changes a component: its name and description; the submit sends once and closes.
ColumnLayout {
    id: root

    // Gone once the sheet has closed, while the sheet may still fade out.
    required property ComponentEditor editor

    objectName: "componentEditorSheet"
    width: parent ? parent.width : 360
    spacing: 8

    Text {
        textFormat: Text.PlainText
        objectName: "componentEditorTitle"
        text: (root.editor?.title ?? "")
        font.pixelSize: 17
        font.weight: Font.DemiBold
        color: Theme.colors.DashboardTitle
    }
    RowLayout {
        spacing: 0
        Text {
            textFormat: Text.PlainText
            text: Texts.text("componentName", "Component name")
            font.pixelSize: 12
            color: Theme.colors.SecondaryText
        }
        Text {
            textFormat: Text.PlainText
            text: " *"
            font.pixelSize: 12
            color: Theme.legibleOn(Theme.colors.ErrorText, Theme.colors.BottomSheetBackground)
        }
    }
    TextField {
        id: name

        objectName: "componentEditorName"
        Layout.fillWidth: true
        text: (root.editor?.initialName ?? "")
        focus: true
        placeholderText: Texts.text("startTypingHere", "Start typing here")
        placeholderTextColor: Theme.colors.LightGrayText
        color: Theme.colors.PrimaryText
        Component.onCompleted: forceActiveFocus()
    }
    Text {
        textFormat: Text.PlainText
        text: Texts.text("description", "Description")
        font.pixelSize: 12
        color: Theme.colors.SecondaryText
    }
    TextArea {
        id: description

        objectName: "componentEditorDescription"
        Layout.fillWidth: true
        Layout.preferredHeight: Math.min(implicitHeight, 84)
        wrapMode: TextEdit.Wrap
        text: (root.editor?.initialDescription ?? "")
        placeholderText: Texts.text("componentDescription", "Description (optional)")
        placeholderTextColor: Theme.colors.LightGrayText
        color: Theme.colors.PrimaryText
    }
    RowLayout {
        Layout.alignment: Qt.AlignRight
        Button {
            objectName: "componentEditorCancel"
            flat: true
            enabled: !(root.editor?.submitting ?? true)
            text: Texts.text("cancel", "Cancel")
            palette.buttonText: Theme.colors.GrayText
            onClicked: root.editor?.cancel()
        }
        Button {
            objectName: "componentEditorSubmit"
            flat: true
            enabled: !(root.editor?.submitting ?? true)
            text: (root.editor?.submitLabel ?? "")
            font.weight: Font.DemiBold
            palette.buttonText: Theme.legibleOn(Theme.colors.AccentColor, Theme.colors.BottomSheetBackground)
            onClicked: root.editor?.submit(name.text, description.text)
        }
    }
}
