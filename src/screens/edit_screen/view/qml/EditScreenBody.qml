import QtQuick
import Trelliq.FieldWidgets

// One tab of the edit form, or the whole form without tabs; pulled down, the edit starts again.
Item {
    id: body

    property FieldFormView form

    signal refreshRequested()

    FieldForm {
        anchors.fill: parent
        visible: body.form !== null
        form: body.form
        refreshable: true
        onRefreshRequested: body.refreshRequested()
    }
}
