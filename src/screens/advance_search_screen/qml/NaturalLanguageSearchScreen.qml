import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Trelliq.Theme
import Trelliq.CoreWidgets
import Trelliq.Localization
import Trelliq.AdvanceSearchScreen

// The natural-language tab: a question the AI turns into JQL; on Cloud an
// error of the AI socket shows the add-on's error view until the tab is shown again.
Item {
    id: tab

    required property AdvancedSearchScreenAdapter adapter
    property bool shown: false
    property alias question: field.text
    readonly property string aiError: tab.adapter.aiError

    objectName: "naturalLanguageTab"
    onShownChanged: if (tab.shown) tab.adapter.naturalLanguageShown()

    EmptyState {
        objectName: "aiErrorView"
        anchors.fill: parent
        visible: tab.aiError !== ""
        title: Texts.text("lumeqError", "Lumeq Error")
        message: Texts.text("lumeqErrorDescription", "It seems like either the API key is missing or Lumeq is not enabled.")
        rasterAsset: "qrc:/Trelliq/ChatWithAi/assets/lumeq.png"
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 16
        visible: tab.aiError === ""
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
        Item {
            Layout.fillHeight: true
        }
    }
}
