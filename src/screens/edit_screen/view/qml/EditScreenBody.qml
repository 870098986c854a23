import QtQuick
import Trelliq.FieldWidgets

// One tab of the edit form, or the whole form without tabs.
Item {
    id: body

    property FieldFormView form

    FieldForm {
        anchors.fill: parent
        visible: body.form !== null
        form: body.form
    }
}
