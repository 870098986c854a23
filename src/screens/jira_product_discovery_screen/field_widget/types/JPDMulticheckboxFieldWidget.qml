import QtQuick
import Trelliq.JiraProductDiscovery

// The chosen options of a check-box field as chips in their decorations' colours.
JpdValueChips {
    chips: context.revision >= 0 ? context.checkBoxChips(value, field, width) : []
}
