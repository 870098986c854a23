pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Trelliq.Theme
import Trelliq.CoreWidgets
import Trelliq.Navigation
import Trelliq.AssetManagement

// One linked issue (or referenced object): type icon, summary, key, priority icon and a status
// lozenge whose tap asks for the issue's transitions (lozengeTapped; the host opens them). A tap
// elsewhere on the row opens its item (tapped).
Rectangle {
    id: row

    property string issueKey
    property string summary
    property string typeIconUrl
    property string priorityIconUrl
    property string statusName
    property color statusColor: Theme.colors.UnselectedChip
    property color statusTextColor: Theme.colors.GrayText
    property bool largeScreen: Navigator.isDesktopOrTablet

    signal lozengeTapped(string issueKey)
    signal tapped()

    implicitHeight: 56
    radius: 8
    color: Theme.colors.Background

    DetailRowRules {
        id: rules
    }
    // Below the lozenge's own tap area, which takes its taps.
    MouseArea {
        objectName: "linkRowOpen"
        anchors.fill: parent
        onClicked: row.tapped()
    }

    NetworkImage {
        id: typeIcon

        x: 8
        anchors.verticalCenter: parent.verticalCenter
        width: row.largeScreen ? 30 : 20
        height: width
        round: true
        url: rules.typeIconUrl(row.typeIconUrl)
    }
    Column {
        anchors.left: typeIcon.right
        anchors.leftMargin: 10
        anchors.right: parent.right
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        spacing: 5
        Label {
            objectName: "linkRowSummary"
            width: parent.width
            textFormat: Text.PlainText
            text: row.summary !== "" ? row.summary : "-"
            elide: Text.ElideRight
            font.pixelSize: row.largeScreen ? 14 : 12
            color: Theme.colors.BreachedSlaText
        }
        Item {
            width: parent.width
            height: 20
            Label {
                objectName: "linkRowKey"
                anchors.verticalCenter: parent.verticalCenter
                textFormat: Text.PlainText
                text: row.issueKey !== "" ? row.issueKey : "-"
                font.pixelSize: row.largeScreen ? 14 : 12
                color: Theme.colors.PrimaryColor
            }
            Row {
                anchors.right: parent.right
                spacing: 5
                NetworkImage {
                    objectName: "linkRowPriority"
                    visible: row.priorityIconUrl !== ""
                    width: row.largeScreen ? 22 : 15
                    height: width
                    anchors.verticalCenter: parent.verticalCenter
                    url: row.priorityIconUrl
                }
                Rectangle {
                    objectName: "linkRowStatus"
                    height: 20
                    radius: 40
                    width: Math.min(statusText.implicitWidth + 16, row.width * 0.4)
                    color: row.statusColor
                    Label {
                        id: statusText

                        objectName: "linkRowStatusText"
                        anchors.centerIn: parent
                        width: Math.min(implicitWidth, parent.width - 16)
                        textFormat: Text.PlainText
                        text: rules.lozengeText(row.statusName !== "" ? row.statusName : "-")
                        elide: Text.ElideRight
                        maximumLineCount: 1
                        font.pixelSize: 10
                        color: row.statusTextColor
                    }
                    MouseArea {
                        objectName: "linkRowStatusTap"
                        anchors.fill: parent
                        onClicked: row.lozengeTapped(row.issueKey)
                    }
                }
            }
        }
    }
}
