pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Trelliq.Theme
import Trelliq.CoreWidgets
import Trelliq.Localization
import Trelliq.Navigation as Nav
import Trelliq.Comments

// The project's canned responses, searched on the server at every change of the text; a
// tap closes the list with the response's HTML, the back arrow without one.
Item {
    id: dialog

    required property string issueKey

    objectName: "selectCannedDialog"
    implicitWidth: 640
    implicitHeight: Nav.Navigator.isDesktopOrTablet ? column.implicitHeight : 600

    CannedListAdapter {
        id: canned

        issueKey: dialog.issueKey
    }

    ColumnLayout {
        id: column

        anchors.fill: parent
        spacing: 0

        RowLayout {
            Layout.fillWidth: true

            ToolButton {
                objectName: "cannedBack"
                contentItem: GlyphIcon {
                    name: "back"
                    color: Theme.colors.ScreenTitle
                }
                onClicked: Nav.Navigator.pop()
            }
            TextField {
                id: query

                objectName: "cannedSearch"
                Layout.fillWidth: true
                placeholderText: Texts.text("startTypingHere", "Start typing here")
                placeholderTextColor: Theme.colors.Hint
                background: null
                focus: true
                onTextEdited: canned.search(query.text)
            }
            ToolButton {
                objectName: "cannedClear"
                visible: canned.kind === "Loaded" && query.text.length > 0
                contentItem: GlyphIcon {
                    name: "close"
                    color: Theme.colors.GrayText
                }
                onClicked: {
                    query.clear();
                    canned.search("");
                }
            }
        }
        Item {
            Layout.fillWidth: true
            Layout.fillHeight: !Nav.Navigator.isDesktopOrTablet
            Layout.preferredHeight: Nav.Navigator.isDesktopOrTablet
                ? Math.max(100, Math.min(responses.contentHeight, (dialog.Window.height || 800) * 0.7)) : -1

            BusyIndicator {
                anchors.centerIn: parent
                running: canned.kind === "Loading"
                visible: running
            }
            Label {
                textFormat: Text.PlainText
                objectName: "cannedFailed"
                anchors.centerIn: parent
                width: parent.width - 32
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                visible: canned.kind === "Failed"
                text: canned.kind === "Failed" ? canned.data.message : ""
                color: "black"
            }
            ListView {
                id: responses

                anchors.fill: parent
                clip: true
                visible: canned.kind === "Loaded"
                model: canned.kind === "Loaded" ? canned.data.responses : []
                delegate: ItemDelegate {
                    id: response

                    required property var modelData
                    required property int index

                    objectName: "cannedResponse" + response.index
                    width: ListView.view.width
                    text: response.modelData.title
                    onClicked: Nav.Navigator.pop(response.modelData.html)
                }
            }
        }
    }
}
