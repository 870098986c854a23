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

    // The extra fields' section starts with its link; the order, its direction and the add
    // button follow the last field, all in the form's one scrolling list.
    Loader {
        anchors.fill: parent
        visible: tab.kind === "AdvancedSearchDataLoaded"
        active: tab.adapter.form !== null
        sourceComponent: FieldForm {
            objectName: "searchForm"
            form: tab.adapter.form
            refreshable: true
            headedFieldId: tab.adapter.data.hasExtraFields === true ? tab.adapter.data.firstExtraField ?? "" : ""
            fieldHeading: removeSavedLink
            footer: formEnd
            onRefreshRequested: tab.adapter.refresh()
        }
    }

    Component {
        id: removeSavedLink

        Label {
            objectName: "removeSavedFields"
            horizontalAlignment: Text.AlignRight
            textFormat: Text.PlainText
            text: Texts.text("removeSavedField", "Remove saved fields")
            color: Theme.colors.AccentColor
            font.underline: true
            TapHandler {
                onTapped: tab.adapter.removeSavedFields()
            }
        }
    }

    Component {
        id: formEnd

        ColumnLayout {
            spacing: 4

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
                onClicked: tab.adapter.addFieldTapped()
            }
            Item {
                Layout.preferredHeight: 20
            }
        }
    }

    // The single-select search sheet the adapter has open: a select field's
    // list or the fields offered; a tap beside it closes it.
    Popup {
        id: sheetPopup

        readonly property bool wide: tab.adapter.form !== null && tab.adapter.form.wideLayout

        objectName: "searchSheetPopup"
        parent: Overlay.overlay
        visible: tab.adapter.sheet !== null
        modal: true
        // The sheet's search field takes the keys at once.
        focus: true
        enter: null
        exit: null
        closePolicy: Popup.CloseOnPressOutside | Popup.CloseOnEscape
        onClosed: tab.adapter.closeSheet()
        padding: 0
        topPadding: sheetPopup.wide ? 0 : 30
        width: parent ? Math.min(sheetPopup.wide ? 560 : 640, parent.width) : 0
        height: parent ? parent.height * 0.9 - (sheetPopup.wide ? 50 : 0) : 0
        x: parent ? (parent.width - width) / 2 : 0
        y: parent ? (sheetPopup.wide ? 25 : parent.height - height) : 0
        background: Rectangle {
            radius: sheetPopup.wide ? 12 : 20
            color: Theme.colors.TextFieldBackground
        }

        Repeater {
            model: tab.adapter.sheet ? [tab.adapter.sheet] : []
            SearchBottomSheet {
                required property BaseSearchBottomSheet modelData
                objectName: "searchSheet"
                anchors.fill: parent
                focus: true
                sheet: modelData
            }
        }
    }
}
