pragma ComponentBehavior: Bound
import QtQuick
import Trelliq.Theme
import Trelliq.BoardScreen

// The board's sprints to pick the one the board shows.
Rectangle {
    id: sheet

    objectName: "sprintsBottomSheet"
    implicitWidth: 360
    implicitHeight: Math.max(200, list.contentHeight + 24)
    color: Theme.colors.Background

    SprintsSheetController {
        id: picker
    }

    ListView {
        id: list

        objectName: "sprintsList"
        anchors.fill: parent
        anchors.margins: 12
        visible: picker.loaded
        model: picker.titles
        delegate: Item {
            id: entry

            required property string modelData
            required property int index

            objectName: "sprintRow_" + index
            width: ListView.view.width
            height: 44
            Text {
                textFormat: Text.PlainText
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width
                text: entry.modelData
                elide: Text.ElideRight
                font.pixelSize: 16
                font.weight: Font.Medium
                color: Theme.colors.GrayText
            }
            TapHandler {
                onTapped: picker.select(entry.index)
            }
        }
    }
}
