import QtQuick
import Trelliq.JiraProductDiscovery

// The twelve months of the shown year, in three columns.
CellPicker {
    objectName: "jpdMonthPicker"
    columns: 3
    cellRatio: 1.6
}
