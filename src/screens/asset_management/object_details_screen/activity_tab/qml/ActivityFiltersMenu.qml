import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Trelliq.Theme
import Trelliq.Localization

// The activity filter: two boxes on copies of the tab's values; Done applies them.
Pane {
    id: menu

    property bool showComments: true
    property bool showHistory: false

    signal done(bool comments, bool history)

    objectName: "activityFiltersMenu"
    background: Rectangle {
        color: Theme.colors.TextFieldBackground
    }

    ColumnLayout {
        anchors.fill: parent

        CheckBox {
            objectName: "activityShowComments"
            Accessible.name: "Show Comments"
            text: Texts.text("comments", "Comments")
            checked: menu.showComments
            onToggled: menu.showComments = checked
        }
        CheckBox {
            objectName: "activityShowHistory"
            Accessible.name: "Show History"
            text: Texts.text("history", "History")
            checked: menu.showHistory
            onToggled: menu.showHistory = checked
        }
        Button {
            objectName: "activityFiltersDone"
            Layout.alignment: Qt.AlignRight
            text: Texts.text("done", "Done")
            onClicked: menu.done(menu.showComments, menu.showHistory)
        }
    }
}
