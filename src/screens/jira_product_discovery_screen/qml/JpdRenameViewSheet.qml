pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Trelliq.Theme
import Trelliq.CoreWidgets
import Trelliq.FieldWidgets
import Trelliq.JiraProductDiscovery

// The view's new name: the present one to change, and Update, which stays off while the text
// is blank. Closed any other way, the view keeps its name.
ListSheet {
    id: sheet

    required property JiraProductDiscoveryAdapter discovery
    property string viewId

    objectName: "jpdRenameSheet"
    snaps: [0.6, 1.0]
    dialogOnTablet: false

    function rename(viewId: string, name: string): void {
        sheet.viewId = viewId;
        input.text = name;
        sheet.open();
        input.forceActiveFocus();
    }

    Item {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: 16
        height: 200

        ColumnLayout {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            spacing: 0

            Label {
                objectName: "jpdRenameTitle"
                textFormat: Text.PlainText
                text: sheet.discovery.translate("updateViewName", "Update view's name")
                font: JPDTheme.jpdFieldsBottomSheetTextStyle.font
                color: JPDTheme.jpdFieldsBottomSheetTextStyle.color
            }
            Item {
                Layout.preferredHeight: 10
            }
            Item {
                Layout.fillWidth: true
                Layout.preferredHeight: 50

                CreateTextInput {
                    id: input

                    objectName: "jpdRenameInput"
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    maxLines: 1
                }
            }
            Button {
                objectName: "jpdRenameUpdate"
                Layout.alignment: Qt.AlignRight
                flat: true
                enabled: sheet.discovery.canRename(input.text)
                contentItem: Label {
                    textFormat: Text.PlainText
                    text: sheet.discovery.translate("update", "Update")
                    font.bold: true
                    color: Theme.colors.AccentColor
                    opacity: parent.enabled ? 1 : 0.4
                }
                onClicked: {
                    sheet.discovery.renameView(sheet.viewId, input.text);
                    sheet.close();
                }
            }
        }
    }
}
