pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Trelliq.Theme
import Trelliq.CoreWidgets
import Trelliq.Localization as L
import Trelliq.CloudIssueListProjectViewMode

// The list's filter: each tap changes the component's filter at once; the
// screen stores and applies it when the sheet closes.
ListSheet {
    id: sheet

    required property CloudIssueListAdapter list

    readonly property var filters: list.filters
    readonly property real available: width - 24
    readonly property color statusBackground: Theme.colors[filters.statusBackground ?? "UnselectedChip"]
    readonly property color statusForeground: Theme.colors[filters.statusForeground ?? "GrayText"]
    // The sections below the switches, in their order: two dates or one list of options,
    // each option list showing as many as fit one pitch apart.
    readonly property var sections: [
        { caption: "Date range", dates: [{ date: "dateRangeStart", caption: "Start date" }, { date: "dateRangeEnd", caption: "End date" }] },
        { caption: "Assignee", options: "assignees", pitch: 52, avatars: true },
        { caption: "Created", dates: [{ date: "createdFrom", caption: "From" }, { date: "createdTo", caption: "To" }] },
        { caption: "Labels", options: "labels", pitch: 108, avatars: false },
        { caption: "Priority", options: "priorities", pitch: 43, avatars: true },
        { caption: "Reporters", options: "reporters", pitch: 52, avatars: true },
        { caption: "Status", options: "statuses", pitch: 128, avatars: false, checkBox: true },
        { caption: "Updated", dates: [{ date: "updatedFrom", caption: "From" }, { date: "updatedTo", caption: "To" }] },
        { caption: "Work type", options: "issueTypes", pitch: 128, avatars: false }
    ]

    objectName: "cloudIssueListFiltersSheet"
    snaps: [0.3, 0.5, 1.0]
    // A tablet has it as the panel at the trailing edge.
    panelOnTablet: true
    rightToLeft: L.AppTexts.rightToLeft
    title: "Filters"

    Flickable {
        anchors.fill: parent
        anchors.margins: 12
        contentHeight: column.height
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: column

            width: parent.width
            visible: sheet.list.kind === "Loaded"

            Item {
                width: parent.width
                height: clear.height
                Button {
                    id: clear

                    objectName: "filtersClear"
                    anchors.right: parent.right
                    flat: true
                    text: "Clear"
                    onClicked: sheet.list.clearFilters()
                }
            }
            Repeater {
                model: [{ flag: "assignedToMe", title: "Assigned to me", icon: "person" },
                        { flag: "dueThisWeek", title: "Due this week", icon: "calendarMonth" },
                        { flag: "doneItems", title: "Done items", icon: "checkCircle" }]
                delegate: ItemDelegate {
                    id: flagRow

                    required property var modelData

                    objectName: "filterFlag_" + modelData.flag
                    width: column.width
                    onClicked: sheet.list.toggleFilterFlag(modelData.flag)
                    contentItem: Item {
                        implicitHeight: 28
                        GlyphIcon {
                            anchors.verticalCenter: parent.verticalCenter
                            width: 20
                            height: 20
                            name: flagRow.modelData.icon
                            color: Theme.colors.GrayText
                        }
                        Label {
                            textFormat: Text.PlainText
                            x: 32
                            anchors.verticalCenter: parent.verticalCenter
                            text: flagRow.modelData.title
                            color: Theme.colors.PrimaryText
                        }
                        GlyphIcon {
                            objectName: "filterFlagCheck"
                            anchors.right: parent.right
                            anchors.verticalCenter: parent.verticalCenter
                            visible: sheet.filters[flagRow.modelData.flag] === true
                            name: "check"
                            width: 20
                            height: 20
                            color: Theme.colors.AccentColor
                        }
                    }
                }
            }
            Repeater {
                model: sheet.sections
                delegate: Column {
                    id: section

                    required property var modelData

                    width: column.width
                    Label {
                        textFormat: Text.PlainText
                        topPadding: 12
                        bottomPadding: 4
                        text: section.modelData.caption
                        font.bold: true
                        color: Theme.colors.GrayText
                    }
                    Row {
                        visible: section.modelData.dates !== undefined
                        spacing: 8
                        Repeater {
                            model: section.modelData.dates ?? []
                            delegate: Column {
                                id: dateField

                                required property var modelData

                                width: (sheet.available - 8) / 2
                                Label {
                                    textFormat: Text.PlainText
                                    text: dateField.modelData.caption
                                    font.pixelSize: 12
                                    color: Theme.colors.GrayText
                                }
                                Row {
                                    width: parent.width
                                    TextField {
                                        objectName: "filterDate_" + dateField.modelData.date
                                        width: parent.width - 32
                                        placeholderText: "Pick a date"
                                        placeholderTextColor: Theme.colors.Hint
                                        text: sheet.filters[dateField.modelData.date] ?? ""
                                        // Picked, not typed: a tap opens the day picker.
                                        readOnly: true
                                        MouseArea {
                                            anchors.fill: parent
                                            onClicked: sheet.list.openFilterDatePicker(dateField.modelData.date)
                                        }
                                    }
                                    ToolButton {
                                        objectName: "filterDateClear_" + dateField.modelData.date
                                        width: 32
                                        text: "\u2715"
                                        onClicked: sheet.list.clearFilterDate(dateField.modelData.date)
                                    }
                                }
                            }
                        }
                    }
                    Flow {
                        visible: section.modelData.options !== undefined
                        width: sheet.available
                        spacing: 8
                        Repeater {
                            model: section.modelData.options === undefined ? []
                                : (sheet.filters[section.modelData.options] ?? []).slice(
                                      0, Math.max(0, Math.floor(sheet.available / section.modelData.pitch)))
                            delegate: AbstractButton {
                                id: option

                                required property var modelData
                                required property int index

                                readonly property bool avatar: section.modelData.avatars
                                readonly property bool checkBox: section.modelData.checkBox ?? false

                                objectName: "filterOption_" + section.modelData.options + "_" + index
                                width: avatar ? 40 : section.modelData.pitch - 8
                                height: avatar ? 40 : 36
                                onClicked: sheet.list.toggleFilterOption(section.modelData.options, index)
                                background: Rectangle {
                                    radius: option.avatar ? 20 : 6
                                    color: option.avatar ? "transparent"
                                         : option.checkBox ? sheet.statusBackground : Theme.colors.UnselectedChip
                                    border.width: option.modelData.selected ? 2 : 0
                                    border.color: Theme.colors.AccentColor
                                }
                                contentItem: Item {
                                    CheckBox {
                                        objectName: "filterStatusCheck_" + option.index
                                        visible: option.checkBox
                                        x: 2
                                        anchors.verticalCenter: parent.verticalCenter
                                        scale: 0.7
                                        checked: option.modelData.selected
                                        onToggled: sheet.list.toggleFilterOption(section.modelData.options, option.index)
                                    }
                                    NetworkImage {
                                        visible: option.modelData.icon !== ""
                                        x: option.avatar ? 3 : 6
                                        anchors.verticalCenter: parent.verticalCenter
                                        width: option.avatar ? 34 : 16
                                        height: width
                                        round: option.avatar
                                        url: option.modelData.icon
                                    }
                                    Label {
                                        textFormat: Text.PlainText
                                        visible: !option.avatar
                                        x: option.checkBox ? 34 : option.modelData.icon !== "" ? 26 : 6
                                        anchors.verticalCenter: parent.verticalCenter
                                        width: option.width - x - 6
                                        elide: Text.ElideRight
                                        text: option.modelData.name
                                        color: option.checkBox ? sheet.statusForeground : Theme.colors.GrayText
                                    }
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}
