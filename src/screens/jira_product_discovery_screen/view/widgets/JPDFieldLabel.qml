import QtQuick
import QtQuick.Controls
import Trelliq.Theme
import Trelliq.JiraProductDiscovery

// A field's caption at a fixed share of the screen's width; none on a tablet's card.
Label {
    id: caption

    required property JpdFieldContext context
    property string label
    property bool isDetails: false
    // Only a caption that does something takes the tap from the card under it.
    property bool tappable: false
    readonly property var look: context.revision >= 0 ? context.caption(isDetails) : ({})

    signal tapped

    objectName: "jpdFieldCaption"
    visible: caption.look.shown
    width: visible ? caption.look.width : 0
    verticalAlignment: Text.AlignVCenter
    textFormat: Text.PlainText
    text: caption.label
    elide: Text.ElideRight
    // Cut with an ellipsis where the room ends.
    readonly property bool mayElide: true
    maximumLineCount: 1
    horizontalAlignment: Text.AlignLeft
    font.family: JPDTheme.fontFamily
    font.pixelSize: 12
    font.weight: caption.look.weight
    color: Theme.colors.LightGrayText

    TapHandler {
        enabled: caption.tappable
        gesturePolicy: TapHandler.ReleaseWithinBounds
        onTapped: caption.tapped()
    }
}
