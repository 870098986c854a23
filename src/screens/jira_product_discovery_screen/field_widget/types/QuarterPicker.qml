import QtQuick
import Trelliq.JiraProductDiscovery

// The four quarters of the shown year, in two columns.
CellPicker {
    objectName: "jpdQuarterPicker"
    columns: 2
    cellRatio: 1.4
}
