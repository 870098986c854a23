pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Trelliq.Theme
import Trelliq.CoreWidgets
import Trelliq.Navigation
import Trelliq.IssueDetails

// One issue of a list in the chosen density: roomy (any other mode), cozy or
// compact. Everything shown comes from `card`; taps go to the handlers.
Item {
    id: root

    required property var card
    property string viewMode: "roomy"
    readonly property bool wide: Navigator.isDesktopOrTablet
    readonly property int iconSize: wide ? 17 : 15
    readonly property int summarySize: wide ? 15 : 14

    signal tapped()
    /// The card's menu button: the issue's actions.
    signal menuTapped()
    /// The status chip: the quick transition.
    signal statusTapped()
    /// The roomy card's counters: the attachment sheet and the comments.
    signal attachmentsTapped()
    signal commentsTapped()

    implicitHeight: layouts.implicitHeight
    objectName: "issueCard_" + (card.key ?? "")

    function chipColour(key: string): color {
        switch (key) {
        case "ThirdStatusCategoryBackground": return Theme.colors.ThirdStatusCategoryBackground;
        case "ThirdStatusCategoryForeground": return Theme.colors.ThirdStatusCategoryForeground;
        case "SecondStatusCategoryBackground": return Theme.colors.SecondStatusCategoryBackground;
        case "SecondStatusCategoryForeground": return Theme.colors.SecondStatusCategoryForeground;
        case "FirstStatusCategoryForeground": return Theme.colors.FirstStatusCategoryForeground;
        default: return Theme.colors.FirstStatusCategoryBackground;
        }
    }

    // Taps only: a long press opens nothing.
    TapHandler {
        onTapped: root.tapped()
    }

    component Summary: Label {
        // A long summary ends in an ellipsis on a card; the details show it whole.
        readonly property bool mayElide: true

        textFormat: Text.PlainText
        color: Theme.colors.GrayText
    }

    component KeyText: Label {
        textFormat: Text.PlainText
        color: Theme.colors.LightGrayText
        font.pixelSize: 12
        font.weight: Font.Medium
    }

    component StatusChip: Rectangle {
        id: chip

        property string name
        property color ink

        objectName: "cardStatus"
        radius: 5
        implicitWidth: Math.min(chipRow.implicitWidth + 8, 300)
        implicitHeight: chipRow.implicitHeight + 4

        // Takes the press, so that the card does not open as well.
        MouseArea {
            anchors.fill: parent
            onClicked: root.statusTapped()
        }

        Row {
            id: chipRow

            x: 6
            anchors.verticalCenter: parent.verticalCenter
            Label {
                textFormat: Text.PlainText
                text: chip.name
                elide: Text.ElideRight
                font.pixelSize: 12
                font.weight: Font.Medium
                color: chip.ink
            }
            Label {
                textFormat: Text.PlainText
                text: "\u25BE"
                font.pixelSize: 12
                color: chip.ink
            }
        }
    }

    // A picture and a count that take their own tap, not the card's.
    component Counter: MouseArea {
        id: counter

        property string glyph
        property string countName
        property int count: 0
        signal tapped()

        implicitWidth: counterRow.implicitWidth
        implicitHeight: Math.max(counterRow.implicitHeight, 30)
        onClicked: counter.tapped()

        Row {
            id: counterRow

            anchors.verticalCenter: parent.verticalCenter
            spacing: 4
            GlyphIcon {
                anchors.verticalCenter: parent.verticalCenter
                name: counter.glyph
                color: Theme.colors.ActionsGray
                width: 16
                height: 16
            }
            Label {
                textFormat: Text.PlainText
                objectName: counter.countName
                anchors.verticalCenter: parent.verticalCenter
                text: String(counter.count)
                color: Theme.colors.AccentColor
            }
        }
    }

    component Avatar: NetworkImage {
        width: 30
        height: 30
    }

    // Only the chosen layout is made (a Loader cannot make this file's bound components in Qt 6.4).
    Column {
        id: layouts

        width: root.width

        Component {
            id: compactLayout

            Rectangle {
                objectName: "compactCard"
                width: layouts.width
                implicitHeight: compactColumn.implicitHeight + 16
                color: root.card.highlighted ? Theme.colors.SelectedIssueTablet : "transparent"

                ColumnLayout {
                    id: compactColumn

                    x: 16
                    width: parent.width - 32
                    anchors.verticalCenter: parent.verticalCenter
                    Summary {
                        Layout.fillWidth: true
                        text: root.card.summary ?? ""
                        font.pixelSize: root.summarySize
                        elide: Text.ElideRight
                    }
                    KeyText {
                        text: root.card.key ?? ""
                    }
                }
            }
        }

        Component {
            id: cozyLayout

            Rectangle {
                objectName: "cozyCard"
                width: layouts.width
                implicitHeight: cozyRow.implicitHeight + 16
                color: root.card.highlighted ? Theme.colors.SelectedIssueTablet : "transparent"

                RowLayout {
                    id: cozyRow

                    x: 16
                    width: parent.width - 32
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 12
                    NetworkImage {
                        implicitWidth: root.iconSize
                        implicitHeight: root.iconSize
                        url: root.card.typeIcon ?? ""
                    }
                    ColumnLayout {
                        Layout.fillWidth: true
                        Summary {
                            Layout.fillWidth: true
                            text: root.card.summary ?? ""
                            font.pixelSize: root.summarySize
                            elide: Text.ElideRight
                        }
                        RowLayout {
                            spacing: 8
                            KeyText {
                                text: root.card.key ?? ""
                            }
                            StatusChip {
                                Layout.fillWidth: true
                                name: root.card.statusName ?? ""
                                color: root.chipColour(root.card.statusBackground ?? "")
                                ink: root.chipColour(root.card.statusForeground ?? "")
                            }
                            NetworkImage {
                                implicitWidth: root.iconSize
                                implicitHeight: root.iconSize
                                url: root.card.priorityIcon ?? ""
                            }
                        }
                    }
                }
            }
        }

        Component {
            id: roomyLayout

            Item {
                width: layouts.width
                implicitHeight: roomyCard.implicitHeight + 10

                // Raised (elevation 3): the shadow shows under the card's lower edge.
                Rectangle {
                    readonly property string sceneColorKey: "Shadow"

                    objectName: "roomyCardShadow"
                    x: roomyCard.x
                    y: roomyCard.y + 3
                    width: roomyCard.width
                    height: roomyCard.height
                    radius: roomyCard.radius
                    color: Theme.colors.Shadow
                }
                Rectangle {
                    id: roomyCard

                    objectName: "roomyCard"
                    x: 10
                    width: parent.width - 20
                    implicitHeight: roomyColumn.implicitHeight + 20
                    radius: 10
                    color: root.card.highlighted ? Theme.colors.SelectedIssueTablet : Theme.colors.TextFieldBackground

                    ColumnLayout {
                        id: roomyColumn

                        x: 10
                        y: 10
                        width: parent.width - 20
                        spacing: 6
                        RowLayout {
                            Summary {
                                Layout.fillWidth: true
                                text: root.card.summary ?? ""
                                font.pixelSize: root.summarySize
                                wrapMode: Text.WordWrap
                            }
                            // Made only while the issue is updated.
                            Repeater {
                                model: root.card.updating === true ? 1 : 0

                                BusyIndicator {
                                    objectName: "cardUpdating"
                                    implicitWidth: 20
                                    implicitHeight: 20
                                }
                            }
                            ToolButton {
                                objectName: "cardMenu"
                                visible: root.card.updating !== true
                                implicitWidth: 30
                                implicitHeight: 30
                                text: "\u22EE"
                                onClicked: root.menuTapped()
                            }
                        }
                        RowLayout {
                            spacing: 8
                            NetworkImage {
                                implicitWidth: root.iconSize
                                implicitHeight: root.iconSize
                                url: root.card.typeIcon ?? ""
                            }
                            KeyText {
                                text: root.card.key ?? ""
                            }
                            NetworkImage {
                                implicitWidth: root.iconSize
                                implicitHeight: root.iconSize
                                url: root.card.priorityIcon ?? ""
                            }
                            Label {
                                textFormat: Text.PlainText
                                text: root.card.dueDate ?? ""
                                color: Theme.colors.LightGrayText
                                font.pixelSize: 12
                            }
                        }
                        StatusChip {
                            name: root.card.statusName ?? ""
                            color: root.chipColour(root.card.statusBackground ?? "")
                            ink: root.chipColour(root.card.statusForeground ?? "")
                        }
                        Rectangle {
                            Layout.fillWidth: true
                            implicitHeight: 1
                            color: Theme.colors.GrayText
                            opacity: 0.2
                        }
                        // The fields chosen for the cards, made only when there are some.
                        Repeater {
                            model: root.card.fields !== undefined ? 1 : 0

                            CardFields {
                                Layout.fillWidth: true
                                rows: root.card.fields
                            }
                        }
                        RowLayout {
                            Item {
                                implicitWidth: 45
                                implicitHeight: 30
                                LayoutMirroring.enabled: Qt.locale().textDirection === Qt.RightToLeft
                                Avatar {
                                    url: root.card.reporterAvatar ?? ""
                                }
                                Avatar {
                                    x: 15
                                    url: root.card.assigneeAvatar ?? ""
                                }
                            }
                            Item {
                                Layout.fillWidth: true
                            }
                            Counter {
                                objectName: "cardAttachmentsCounter"
                                glyph: "paperclip"
                                countName: "cardAttachments"
                                count: root.card.attachmentCount ?? 0
                                onTapped: root.attachmentsTapped()
                            }
                            Counter {
                                objectName: "cardCommentsCounter"
                                Layout.leftMargin: 24
                                glyph: "comment"
                                countName: "cardComments"
                                count: root.card.commentCount ?? 0
                                onTapped: root.commentsTapped()
                            }
                        }
                    }
                }
            }
        }

        // After the layouts it names: a delegate bound before its component exists is not ready.
        Repeater {
            model: 1
            delegate: root.viewMode === "compact" ? compactLayout : root.viewMode === "cozy" ? cozyLayout : roomyLayout
        }
    }
}
