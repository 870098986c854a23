pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Trelliq.Theme

// The screen's top bar with its title.
ToolBar {
    id: control

    property string title
    // Items declared inside the bar sit to the right of the title.
    default property alias actions: row.data
    readonly property barThemes bars: Theme.themeData.bars

    implicitHeight: 56
    background: Rectangle {
        color: Theme.pick(control.bars.appBarBackground, Theme.themeData.colorScheme.surface)
        Behavior on color { enabled: Theme.animated; ColorAnimation { duration: 200 } }
        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: 1
            color: Theme.pick(Theme.themeData.surfaces.dividerColor, Theme.colors.TableBorder)
        }
    }
    // A child of the bar's own content item rather than the content item
    // itself, so that the actions alias can name it.
    RowLayout {
        id: row
        anchors.fill: parent
        spacing: 12
        Text {
            textFormat: Text.PlainText
            Layout.leftMargin: 16
            Layout.fillWidth: true
            text: control.title
            horizontalAlignment: control.bars.appBarCenterTitle ? Text.AlignHCenter : Text.AlignLeft
            font: control.bars.appBarTitle.font
            color: Theme.pick(control.bars.appBarTitle.color, Theme.themeData.colorScheme.onSurface)
            elide: Text.ElideRight
        }
    }
}
