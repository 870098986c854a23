import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Trelliq.Theme
import Trelliq.CoreWidgets
import Trelliq.Localization
import Trelliq.AdvanceSearchScreen

// The natural-language tab: a question the AI turns into JQL. On Data Center
// "Generate JQL" asks the add-on and its answer replaces the question; on
// Cloud an error of the AI socket shows the add-on's error view until the tab
// is shown again.
Item {
    id: tab

    required property AdvancedSearchScreenAdapter adapter
    property bool shown: false
    property alias question: field.text
    readonly property NaturalLanguageTab assistant: tab.adapter.naturalLanguage

    objectName: "naturalLanguageTab"
    onShownChanged: {
        if (!tab.assistant)
            return;
        if (tab.shown)
            tab.assistant.shown();
        else
            tab.assistant.left();
    }

    Connections {
        target: tab.assistant
        function onQuestionReplaced(text: string) { field.text = text }
    }

    EmptyState {
        objectName: "aiErrorView"
        anchors.fill: parent
        visible: tab.assistant !== null && tab.assistant.showsError
        title: Texts.text("lumeqError", "Lumeq Error")
        message: Texts.text("lumeqErrorDescription", "It seems like either the API key is missing or Lumeq is not enabled.")
        actionLabel: Texts.text("howToFix", "How to fix")
        action: () => tab.assistant.howToFix()
        rasterAsset: "qrc:/Trelliq/ChatWithAi/assets/lumeq.png"
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 16
        visible: tab.assistant !== null && tab.assistant.showsQuestion
        spacing: 8

        Label {
            Layout.fillWidth: true
            textFormat: Text.PlainText
            text: Texts.text("nationalLanguage", "National Language") + " *"
            font.bold: true
            color: Theme.colors.PrimaryText
        }
        Label {
            Layout.fillWidth: true
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            text: Texts.text("requiresLumeq", "Please enter the project name for accurate results. Custom fields and user fields are not supported yet.")
            color: Theme.colors.GrayText
            font.pixelSize: 12
        }
        TextArea {
            id: field

            objectName: "naturalLanguageField"
            Layout.fillWidth: true
            Layout.preferredHeight: 120
            wrapMode: TextEdit.Wrap
            color: Theme.colors.PrimaryText
            placeholderText: Texts.text("typeHere", "Type Here")
            placeholderTextColor: Theme.colors.GrayText
        }
        Button {
            id: generate

            objectName: "generateJql"
            visible: tab.assistant !== null && tab.assistant.showsGenerate
            text: "Generate JQL"
            contentItem: Label {
                textFormat: Text.PlainText
                text: generate.text
                font: generate.font
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                color: Theme.legibleOn("white", Theme.colors.AccentColor)
            }
            background: Rectangle {
                implicitHeight: 40
                radius: 8
                color: Theme.colors.AccentColor
            }
            onClicked: tab.assistant.generateJql(field.text)
        }
        Item {
            Layout.fillHeight: true
        }
    }
}
