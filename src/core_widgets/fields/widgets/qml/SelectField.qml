// Not bound: the parts made only when needed reach the view by id, unbound, since Qt 6.4
// cannot build a bound file's inline components where this view is made (inside a Loader,
// or as the base of another view); qmllint reads that as unqualified.
// qmllint disable unqualified
import QtQuick
import Trelliq.Theme
import Trelliq.FieldWidgets

// A single choice: the row opens the single-select sheet; the clear cross
// shows while the field may be cleared; the action link sits under the row.
BaseCreateWidget {
    id: root

    required property SelectRow select

    row: select
    busy: select.loading
    onTapped: root.select.tap()
    extraShown: root.select.clearShown
    extra: Component {
        ClearWidget {
            objectName: "selectFieldClear"
            onClicked: root.select.clear()
        }
    }

    Text {
        textFormat: Text.PlainText
        objectName: "selectFieldAction"
        visible: root.select.actionShown
        width: root.width
        horizontalAlignment: Text.AlignRight
        text: root.select.actionLabel
        color: Theme.colors.AccentColor
        font.pixelSize: 13
        font.underline: true
        TapHandler {
            onTapped: root.select.actionClicked()
        }
    }
}
