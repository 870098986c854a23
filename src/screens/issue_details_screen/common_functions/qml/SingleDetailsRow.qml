import QtQuick
import QtQuick.Controls
import Trelliq.Theme

// A titled section of the details: the title (none when empty) over its content, 15 below.
Column {
    id: section

    property string title
    default property alias content: body.data

    bottomPadding: 15

    Label {
        textFormat: Text.PlainText
        objectName: "sectionTitle"
        visible: section.title !== ""
        topPadding: 12
        bottomPadding: 12
        width: Math.min(implicitWidth, section.width * 0.7)
        text: section.title
        elide: Text.ElideRight
        maximumLineCount: 1
        font.pixelSize: 14
        color: Theme.colors.SecondaryText
    }
    Column {
        id: body

        width: section.width
    }
}
