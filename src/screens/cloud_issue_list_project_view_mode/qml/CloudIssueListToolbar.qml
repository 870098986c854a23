pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Trelliq.Theme
import Trelliq.CoreWidgets
import Trelliq.CloudIssueListProjectViewMode

// The strip over the list: the recently used users, Create, Fields, Filters,
// the grouping and the search.
Flickable {
    id: toolbar

    required property CloudIssueListAdapter list

    signal createTapped
    signal fieldsTapped
    signal filtersTapped
    signal groupTapped

    objectName: "cloudIssueListToolbar"
    height: 44
    contentWidth: strip.width + 16
    clip: true
    flickableDirection: Flickable.HorizontalFlick
    boundsBehavior: Flickable.StopAtBounds

    // The search text lives as long as the loaded view: a reload through the loading view drops it.
    Connections {
        target: toolbar.list
        function onChanged() {
            if (toolbar.list.kind === "Initial")
                searchField.text = "";
        }
    }

    Row {
        id: strip

        x: 8
        height: parent.height
        spacing: 6

        // The avatars overlap 20 apart; those past the strip's width are clipped.
        Item {
            objectName: "cloudIssueListRecentUsers"
            visible: toolbar.list.recentUsers.length > 0
            width: 120
            height: 40
            anchors.verticalCenter: parent.verticalCenter
            clip: true
            Repeater {
                model: toolbar.list.recentUsers
                delegate: Item {
                    id: avatar

                    required property var modelData
                    required property int index

                    objectName: "cloudIssueListAvatar_" + index
                    x: 20 * index
                    y: 5
                    width: 30
                    height: 30
                    Rectangle {
                        anchors.fill: parent
                        radius: 15
                        color: "transparent"
                        border.width: 2
                        border.color: Theme.colors.AccentColor
                        visible: avatar.modelData.ringed
                    }
                    NetworkImage {
                        anchors.fill: parent
                        anchors.margins: avatar.modelData.ringed ? 3 : 0
                        round: true
                        url: avatar.modelData.picture
                    }
                    MouseArea {
                        anchors.fill: parent
                        onClicked: toolbar.list.tapAvatar(avatar.index)
                    }
                }
            }
        }
        JPDFilterChip {
            objectName: "cloudIssueListCreate"
            anchors.verticalCenter: parent.verticalCenter
            label: "Create"
            primary: true
            onClicked: toolbar.createTapped()
        }
        JPDFilterChip {
            objectName: "cloudIssueListFields"
            anchors.verticalCenter: parent.verticalCenter
            label: "Fields"
            active: true
            count: toolbar.list.shownFieldCount
            arrow: true
            onClicked: toolbar.fieldsTapped()
        }
        JPDFilterChip {
            objectName: "cloudIssueListFilters"
            anchors.verticalCenter: parent.verticalCenter
            label: "Filters"
            arrow: true
            active: toolbar.list.filtersActive
            onClicked: toolbar.filtersTapped()
        }
        JPDFilterChip {
            objectName: "cloudIssueListGroup"
            anchors.verticalCenter: parent.verticalCenter
            label: toolbar.list.groupLabel
            arrow: true
            active: toolbar.list.grouped
            onClicked: toolbar.groupTapped()
        }
        TextField {
            id: searchField

            objectName: "cloudIssueListSearch"
            anchors.verticalCenter: parent.verticalCenter
            width: 200
            height: 35
            placeholderText: "Search"
            placeholderTextColor: Theme.colors.Hint
            color: Theme.colors.PrimaryText
            topPadding: 0
            bottomPadding: 0
            verticalAlignment: TextInput.AlignVCenter
            background: Rectangle {
                radius: 8
                color: Theme.colors.TextFieldBackground
            }
            onTextEdited: toolbar.list.search(text)
        }
    }
}
