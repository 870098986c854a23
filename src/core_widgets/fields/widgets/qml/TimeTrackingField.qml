import QtQuick
import Trelliq.FieldWidgets

// The estimates of a time-tracking field, aligned to the start.
Column {
    id: root

    required property TimeTrackingRow time

    spacing: 12

    EstimateRow {
        objectName: "originalEstimate"
        width: root.width
        label: "Original Estimate"
        value: root.time.original
        onEdited: function(text) { root.time.editOriginal(text); }
    }
    EstimateRow {
        objectName: "remainingEstimate"
        visible: root.time.hasRemaining
        width: root.width
        label: "Remaining Estimate"
        value: root.time.remaining
        onEdited: function(text) { root.time.editRemaining(text); }
    }
}
