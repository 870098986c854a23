pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Trelliq.Theme
import Trelliq.CoreWidgets
import Trelliq.Localization

// One filter row: its icon, its title and, for a saved filter, its star. A
// saved filter's row slides to show edit (from the start) or delete (from the
// end); let go past half its width, it runs that action, and it slides back.
Item {
    id: design

    required property var row

    signal starTapped()
    signal tapped()
    signal editSwiped()
    signal deleteSwiped()

    height: 52

    Rectangle {
        objectName: "filterEditAction"
        anchors.fill: parent
        visible: content.x > 0
        color: Theme.colors.AccentColor
        Row {
            anchors.verticalCenter: parent.verticalCenter
            x: 20
            spacing: 8
            GlyphIcon {
                width: 20
                height: 20
                name: "pencil"
                color: editLabel.color
            }
            Label {
                id: editLabel

                textFormat: Text.PlainText
                text: Texts.text("edit", "Edit")
                color: Theme.legibleOn("#FFFFFF", Theme.colors.AccentColor)
            }
        }
    }
    Rectangle {
        objectName: "filterDeleteAction"
        anchors.fill: parent
        visible: content.x < 0
        color: Theme.colors.RedColor
        Row {
            anchors.verticalCenter: parent.verticalCenter
            anchors.right: parent.right
            anchors.rightMargin: 20
            spacing: 8
            Label {
                id: deleteLabel

                textFormat: Text.PlainText
                text: Texts.text("delete", "Delete")
                color: Theme.legibleOn("#FFFFFF", Theme.colors.RedColor)
            }
            GlyphIcon {
                width: 20
                height: 20
                name: "trash"
                color: deleteLabel.color
            }
        }
    }

    ItemDelegate {
        id: content

        width: design.width
        height: design.height
        background: Rectangle {
            color: Theme.colors.Background
        }
        onClicked: design.tapped()

        DragHandler {
            enabled: design.row.swipeable
            target: content
            yAxis.enabled: false
            xAxis.minimum: -design.width
            xAxis.maximum: design.width
            onActiveChanged: {
                if (active)
                    return;
                if (content.x > design.width / 2)
                    design.editSwiped();
                else if (content.x < -design.width / 2)
                    design.deleteSwiped();
                slideBack.restart();
            }
        }
        NumberAnimation {
            id: slideBack

            target: content
            property: "x"
            to: 0
            duration: Theme.animated ? 200 : 0
        }

        contentItem: RowLayout {
            spacing: 12
            Item {
                Layout.preferredWidth: 28
                Layout.preferredHeight: 28
                SvgImage {
                    anchors.fill: parent
                    visible: design.row.iconKind === "svg"
                    svg: design.row.svgIcon
                }
                PelmoraIcon {
                    anchors.fill: parent
                    visible: design.row.iconKind === "name"
                    name: design.row.iconName || "allIssuesFilterSVGIcon"
                }
                NetworkImage {
                    objectName: "filterOwnerAvatar"
                    anchors.fill: parent
                    visible: design.row.iconKind === "avatar"
                    url: visible ? design.row.ownerAvatar : ""
                    round: true
                }
                Image {
                    anchors.fill: parent
                    visible: design.row.iconKind === "picture"
                    source: visible ? "qrc:/Trelliq/FilterScreen/assets/Icons/" + design.row.iconPath : ""
                }
            }
            Label {
                Layout.fillWidth: true
                textFormat: Text.PlainText
                text: design.row.title
                elide: Text.ElideRight
                maximumLineCount: 1
                color: Theme.colors.PrimaryText
            }
            Item {
                Layout.preferredWidth: 40
                Layout.preferredHeight: 40
                visible: design.row.isFavEnabled
                BusyIndicator {
                    anchors.fill: parent
                    visible: design.row.isLoading
                    running: visible
                }
                ToolButton {
                    objectName: "filterStar"
                    anchors.fill: parent
                    onClicked: design.starTapped()
                    contentItem: GlyphIcon {
                        visible: !design.row.isLoading
                        name: design.row.isFav ? "starFilled" : "star"
                        color: Theme.legibleOn(Theme.colors.YellowColor, Theme.colors.Background)
                    }
                }
            }
        }
    }
}
