pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Trelliq.Theme
import Trelliq.CoreWidgets
import Trelliq.JiraProductDiscovery

// The idea's summary, always drawn and without a caption: a tap edits it, a long press opens the
// card's options; on a tablet an expand button opens the idea's details.
Item {
    id: view

    required property JpdFieldContext context
    required property string ideaKey
    required property jpdValue value
    required property jpdField field
    readonly property var look: context.summary()

    implicitWidth: line.implicitWidth
    implicitHeight: Math.max(35, line.implicitHeight)

    Row {
        id: line

        spacing: 4

        Text {
            id: summaryText

            objectName: "jpdSummary"
            width: {
                const natural = view.look.width >= 0 ? view.look.width : implicitWidth;
                return view.look.maxWidth >= 0 ? Math.min(natural, view.look.maxWidth) : natural;
            }
            textFormat: Text.PlainText
            text: view.context.text(view.value)
            wrapMode: Text.Wrap
            maximumLineCount: view.look.maxLines
            elide: Text.ElideRight
            font.pixelSize: 14
            color: Theme.colors.PrimaryText
            horizontalAlignment: Text.AlignLeft
        }
        ToolButton {
            objectName: "jpdSummaryExpand"
            visible: view.look.expandButton
            implicitWidth: 28
            implicitHeight: 28
            onClicked: view.context.openDetails(view.ideaKey, false)

            SvgImage {
                anchors.centerIn: parent
                width: 20
                height: 20
                svg: "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 -960 960 960'><path fill='" + Theme.colors.LightGrayText
                     + "' d='M200-200v-240h80v160h160v80H200Zm480-320v-160H520v-80h240v240h-80Z'/></svg>"
            }
        }
    }
    TapHandler {
        // Its own tap: the card or cell under it does not open the idea.
        gesturePolicy: TapHandler.ReleaseWithinBounds
        onTapped: view.context.edit(view.ideaKey, view.field, view.value)
        onLongPressed: view.context.cardOptions(view.ideaKey)
    }
}
