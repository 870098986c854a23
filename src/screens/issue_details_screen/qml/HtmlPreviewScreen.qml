pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Trelliq.Theme
import Trelliq.CoreWidgets
import Trelliq.Navigation

// A field's rendered value on a page of its own, titled (the page's title) with the field.
Page {
    id: screen

    /// Sanitised by the field's reader: no scripts, no pictures, no attributes but web links.
    required property string html

    objectName: "htmlPreviewScreen"
    background: Rectangle {
        color: Theme.colors.Background
    }

    header: ToolBar {
        background: Rectangle {
            color: Theme.colors.Background
        }
        RowLayout {
            anchors.fill: parent
            ToolButton {
                objectName: "htmlPreviewBack"
                contentItem: GlyphIcon {
                    name: "back"
                    color: Theme.colors.ScreenTitle
                }
                onClicked: Navigator.pop()
            }
            Label {
                objectName: "htmlPreviewTitle"
                Layout.fillWidth: true
                textFormat: Text.PlainText
                text: screen.title
                elide: Text.ElideRight
                font.pixelSize: 18
                font.bold: true
                color: Theme.colors.ScreenTitle
            }
        }
    }

    ScrollView {
        anchors.fill: parent
        anchors.margins: 16
        contentWidth: availableWidth

        Label {
            objectName: "htmlPreviewBody"
            width: parent.width
            textFormat: Text.RichText
            text: screen.html
            wrapMode: Text.Wrap
            color: Theme.colors.GrayText
        }
    }
}
