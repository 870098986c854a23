import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Trelliq.Theme
import Trelliq.Localization

// The two ways the remaining estimate may follow: at most one is ticked.
ColumnLayout {
    id: boxes

    property bool adjustAutomatically: false
    property bool useExistingEstimate: false
    property color labelColor: Theme.colors.AccentColor

    signal adjustAutomaticallyToggled()
    signal useExistingEstimateToggled()

    CheckBox {
        objectName: "worklogAdjustAutomatically"
        checked: boxes.adjustAutomatically
        text: Texts.text("adjustAutomatically", "Adjust Automatically")
        font.pixelSize: 12
        palette.windowText: boxes.labelColor
        onClicked: {
            boxes.adjustAutomaticallyToggled();
            checked = Qt.binding(function() { return boxes.adjustAutomatically; });
        }
    }
    CheckBox {
        objectName: "worklogUseExistingEstimate"
        checked: boxes.useExistingEstimate
        text: Texts.text("useExistingEstimate", "Use Existing Estimate")
        font.pixelSize: 12
        palette.windowText: boxes.labelColor
        onClicked: {
            boxes.useExistingEstimateToggled();
            checked = Qt.binding(function() { return boxes.useExistingEstimate; });
        }
    }
}
