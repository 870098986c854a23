pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Trelliq.Theme
import Trelliq.CoreWidgets
import Trelliq.AppUtil
import Trelliq.Localization
import Trelliq.Navigation as Nav
import Trelliq.BoardListScreen

// The agile boards of the active account's site: the recently viewed ones and
// all of them, searched by name and filtered by type; a picked one becomes the
// Home page.
Page {
    id: screen

    readonly property bool loading: boards.kind === "BoardListInitial"
    readonly property bool loaded: boards.kind === "BoardListLoaded" || boards.kind === "BoardListEmpty"

    objectName: "boards"
    background: Rectangle {
        color: Theme.colors.Background
    }

    Component.onCompleted: boards.logShown()

    BoardsScreenAdapter {
        id: boards

        onSearchCleared: searchField.text = ""
    }

    header: Column {
        width: screen.width
        topPadding: 4
        bottomPadding: 6
        spacing: 4

        // The title with the home sheet's chevron; a tap on either opens the sheet.
        MouseArea {
            objectName: "boardsTitleTap"
            // At the leading edge: on the right, right to left.
            anchors.left: parent.left
            anchors.leftMargin: 12
            width: Math.min(titleLine.implicitWidth, screen.width - 24)
            height: 40
            onClicked: boards.openHomeSheet()

            Row {
                id: titleLine

                anchors.verticalCenter: parent.verticalCenter
                spacing: 8
                Label {
                    objectName: "boardsTitle"
                    textFormat: Text.PlainText
                    width: Math.min(implicitWidth, screen.width - 24 - badge.width - titleLine.spacing)
                    anchors.verticalCenter: parent.verticalCenter
                    text: Texts.text("boards", "Boards")
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    font.pixelSize: 18
                    font.bold: true
                    color: Theme.colors.GrayText
                }
                HomeSheetBadge {
                    id: badge

                    anchors.verticalCenter: parent.verticalCenter
                }
            }
        }

        Row {
            x: 12
            width: screen.width - 24
            height: 40
            spacing: 8
            visible: screen.loaded

            Button {
                id: typeChip

                objectName: "boardsTypeChip"
                height: 40
                flat: true
                text: Texts.text("boardType", "Board Type")
                font.pixelSize: 12
                // Room for the arrow at the trailing end, on the right or, right to left, on the left.
                leftPadding: mirrored ? 34 : 14
                rightPadding: mirrored ? 14 : 34
                palette.buttonText: Theme.colors.SelectedChipFg
                GlyphIcon {
                    anchors.right: parent.right
                    anchors.rightMargin: 10
                    anchors.verticalCenter: parent.verticalCenter
                    width: 18
                    height: 18
                    name: "chevronDown"
                    color: Theme.colors.SelectedChipFg
                }
                background: Rectangle {
                    radius: 20
                    color: Theme.colors.SelectedChip
                }
                onClicked: boards.openFilterSheet()
            }

            TextField {
                id: searchField

                objectName: "boardsSearch"
                width: Nav.Navigator.isDesktopOrTablet ? Math.min(300, parent.width - typeChip.width - 8)
                                                       : parent.width - typeChip.width - 8
                height: 40
                placeholderText: Texts.text("search", "Search")
                placeholderTextColor: Theme.colors.GrayText
                color: Theme.colors.PrimaryText
                // The cross sits at the trailing end: on the left, right to left.
                leftPadding: LayoutMirroring.enabled && clear.visible ? clear.width + 4 : 8
                rightPadding: !LayoutMirroring.enabled && clear.visible ? clear.width + 4 : 8
                onTextChanged: boards.search(text)

                ToolButton {
                    id: clear

                    objectName: "boardsSearchClear"
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    width: 36
                    height: 36
                    visible: searchField.text !== ""
                    contentItem: GlyphIcon {
                        name: "close"
                        color: Theme.colors.GrayText
                    }
                    onClicked: searchField.text = ""
                }
            }
        }

        Row {
            objectName: "boardsChipsLoading"
            anchors.left: parent.left
            anchors.leftMargin: 12
            height: 40
            spacing: 8
            visible: screen.loading
            Repeater {
                model: 2
                Rectangle {
                    width: 150
                    height: 40
                    radius: 20
                    color: Theme.colors.ShimmerBase
                }
            }
        }
    }

    Column {
        objectName: "boardsLoading"
        visible: screen.loading
        x: 12
        y: 10
        width: screen.width - 24
        spacing: 12
        Repeater {
            model: 20
            Rectangle {
                required property int index

                // Every fifth bar, from the first, stands for a heading.
                width: index % 5 === 0 ? parent.width * 0.5 : parent.width
                height: index % 5 === 0 ? 25 : 15
                radius: 6
                color: index % 5 === 0 ? Theme.colors.ShimmerHighlight : Theme.colors.ShimmerBase
            }
        }
        SequentialAnimation on opacity {
            running: Theme.animated && screen.loading
            loops: Animation.Infinite
            NumberAnimation { to: 0.5; duration: 700 }
            NumberAnimation { to: 1; duration: 700 }
        }
    }

    NoResults {
        objectName: "boardsEmpty"
        anchors.fill: parent
        visible: boards.kind === "BoardListEmpty"
        message: Texts.text("noBoardsAtTheMoment", "No boards at the moment")
        onDragEnded: boards.pulled(verticalOvershoot)
    }

    ListView {
        objectName: "boardsList"
        anchors.fill: parent
        visible: boards.kind === "BoardListLoaded"
        clip: true
        model: boards.kind === "BoardListLoaded" ? boards.data.rows : []
        boundsBehavior: Flickable.DragOverBounds
        onDragEnded: boards.pulled(verticalOvershoot)
        delegate: BoardListDesign {
            width: ListView.view.width
            onTapped: (section, row) => boards.open(section, row)
        }
    }
}
