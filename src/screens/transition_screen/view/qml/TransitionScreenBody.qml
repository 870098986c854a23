import QtQuick
import Trelliq.FieldWidgets

// The transition's fields, 16 below the app bar, one view per model.
Item {
    id: body

    property FieldFormView form

    FieldForm {
        anchors.fill: parent
        visible: body.form !== null
        form: body.form
    }
}
