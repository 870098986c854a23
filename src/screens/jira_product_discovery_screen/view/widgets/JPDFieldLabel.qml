import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Trelliq.Theme
import Trelliq.JiraProductDiscovery

// A field's caption at a fixed share of the screen's width; none on a tablet's card.
Label {
    id: caption

    property jpdFieldView fieldView

    objectName: "fieldCaption"
    visible: caption.fieldView.showCaption
    Layout.preferredWidth: visible ? (caption.Window.width * caption.fieldView.captionWidthFactor) : 0
    textFormat: Text.PlainText
    text: caption.fieldView.fieldName
    elide: Text.ElideRight
    // Cut with an ellipsis where the room ends.
    readonly property bool mayElide: true
    maximumLineCount: 1
    horizontalAlignment: Text.AlignLeft
    font.family: JPDTheme.fontFamily
    font.pixelSize: 12
    font.weight: caption.fieldView.captionWeight
    color: Theme.colors.LightGrayText
}
