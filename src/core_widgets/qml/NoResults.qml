pragma ComponentBehavior: Bound
import QtQuick
import Trelliq.Theme
import Trelliq.CoreWidgets

// A scrollable page saying that nothing was found; it can always be pulled,
// so that a refresh around it works on an empty page.
ListView {
    id: root

    property string message

    boundsBehavior: Flickable.DragOverBounds
    model: 1
    delegate: Column {
        width: ListView.view.width
        topPadding: 100
        spacing: 8
        Image {
            anchors.horizontalCenter: parent.horizontalCenter
            source: "qrc:/Trelliq/CoreWidgets/assets/no_result.png"
        }
        Text {
            textFormat: Text.PlainText
            width: parent.width
            visible: root.message !== ""
            text: root.message
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            font.family: "Montserrat"
            font.pixelSize: 20 * ScreenUtil.scaleText
            font.weight: Font.Medium
            color: Theme.colors.ScreenTitle
        }
    }
}
