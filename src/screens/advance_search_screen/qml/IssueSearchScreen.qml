import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Trelliq.Theme
import Trelliq.CoreWidgets
import Trelliq.FieldWidgets
import Trelliq.Localization
import Trelliq.AdvanceSearchScreen

// The builder tab: the free text, the project, type, status and assignee,
// the extra fields, the order and its direction, and "Add another field".
// The screen's panes are built by CustomTwoPane's loaders (Qt 6.4 cannot build
// bound components in another file), so delegates reach `tab` through their
// creation context, which qmllint reads as unqualified.
// qmllint disable unqualified
Item {
    id: tab

    required property AdvancedSearchScreenAdapter adapter
    readonly property string kind: tab.adapter.kind
    readonly property var missing: tab.adapter.data.missing ?? []

    objectName: "issueSearchTab"

    EmptyState {
        objectName: "searchLoadError"
        anchors.fill: parent
        visible: tab.kind === "ErrorLoadAdvancedSearchData"
        title: Texts.text("error", "Error")
        message: Texts.text("errorFetchingData", "N/A")
    }

    SearchFormShimmer {
        anchors.fill: parent
        visible: tab.kind === "LoadAdvancedSearchData"
    }

    ColumnLayout {
        anchors.fill: parent
        visible: tab.kind === "AdvancedSearchDataLoaded"
        spacing: 4

        Loader {
            Layout.fillWidth: true
            Layout.fillHeight: true
            active: tab.adapter.form !== null
            sourceComponent: FieldForm {
                objectName: "searchForm"
                form: tab.adapter.form
                refreshable: true
                onRefreshRequested: tab.adapter.refresh()
            }
        }
        Repeater {
            model: tab.missing
            delegate: Label {
                required property string modelData
                objectName: "missing_" + modelData
                Layout.alignment: Qt.AlignHCenter
                textFormat: Text.PlainText
                text: Texts.text("errorFetchingData", "N/A")
                color: Theme.colors.GrayText
            }
        }
        Label {
            objectName: "removeSavedFields"
            visible: tab.adapter.data.hasExtraFields === true
            Layout.alignment: Qt.AlignRight
            Layout.rightMargin: 16
            textFormat: Text.PlainText
            text: Texts.text("removeSavedField", "Remove saved fields")
            color: Theme.colors.AccentColor
            font.underline: true
            TapHandler {
                onTapped: tab.adapter.removeSavedFields()
            }
        }
        RowLayout {
            Layout.leftMargin: 8
            Repeater {
                model: [{ order: "ASC", key: "asc" }, { order: "DESC", key: "desc" }]
                delegate: RadioButton {
                    required property var modelData
                    objectName: "order" + modelData.order
                    text: Texts.text(modelData.key, modelData.order)
                    font.pixelSize: 14
                    checked: tab.adapter.sortOrder === modelData.order
                    onClicked: tab.adapter.chooseSortOrder(modelData.order)
                }
            }
        }
        Button {
            objectName: "addAnotherField"
            visible: tab.adapter.data.canAddField === true
            Layout.alignment: Qt.AlignRight
            Layout.rightMargin: 8
            flat: true
            icon.source: "qrc:/Trelliq/AdvanceSearchScreen/assets/add_circle.svg"
            icon.color: Theme.colors.AccentColor
            palette.buttonText: Theme.colors.AccentColor
            font.pixelSize: 16
            text: Texts.text("addAnotherField", "Add another field")
            onClicked: if (tab.adapter.addFieldTapped()) fieldMenu.open()
        }
        Item {
            Layout.preferredHeight: 20
        }
    }

    Popup {
        id: fieldMenu

        objectName: "addFieldSheet"
        parent: Overlay.overlay
        anchors.centerIn: parent
        width: Math.min(tab.width, 420)
        height: Math.min(tab.height, 480)
        modal: true
        background: Rectangle {
            color: Theme.colors.Background
            radius: 8
        }
        contentItem: ColumnLayout {
            Label {
                Layout.margins: 12
                textFormat: Text.PlainText
                text: Texts.text("selectAField", "Select a field")
                font.bold: true
                color: Theme.colors.PrimaryText
            }
            ListView {
                objectName: "addFieldList"
                Layout.fillWidth: true
                Layout.fillHeight: true
                clip: true
                model: tab.adapter.candidates
                delegate: ItemDelegate {
                    required property string modelData
                    required property int index
                    width: ListView.view.width
                    text: modelData
                    onClicked: {
                        fieldMenu.close();
                        tab.adapter.pickField(index);
                    }
                }
            }
        }
    }
}
