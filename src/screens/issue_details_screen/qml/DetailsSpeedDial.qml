pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Trelliq.Theme
import Trelliq.CoreWidgets
import Trelliq.Localization
import Trelliq.Navigation
import Trelliq.IssueDetails

// The details' action menu: on a phone a round button that fans its six
// entries out upwards over a dimmed screen; on a wide window a three-dots
// action of the app bar with a pop-up menu at the tap. Nothing shows before
// the issue has loaded, and each place shows only its own form.
Item {
    id: root

    required property IssueDetailsAdapter adapter
    readonly property bool wide: Navigator.isDesktopOrTablet
    /// The app bar's form; else the Details tab's button.
    property bool inAppBar: false
    property bool open: false
    /// Where the phone's open dial has its bottom right corner: the page button's, in the overlay.
    property point dialCorner
    /// Where the tablet's menu was asked for, in the overlay.
    property point menuTap
    /// The tablet menu's entry chosen while it closes: its action runs once the menu is gone,
    /// so that what it opens takes the focus from a menu no longer there.
    property string chosen
    /// The tablet menu's fill, which its drawings' boxes share: white in the light theme.
    readonly property color menuFill: Theme.colors.Background

    signal commentChosen()

    objectName: root.inAppBar ? "detailsMenu" : "detailsSpeedDial"
    visible: root.adapter.kind === "Loaded" && root.inAppBar === root.wide
    implicitWidth: 40
    implicitHeight: 40

    readonly property var entries: [
        { entry: "assign", title: Texts.text("assign", "Assign"), icon: "\u263A" },
        { entry: "attach", title: Texts.text("attach", "Attach"), icon: "\u2398" },
        { entry: "logWork", title: Texts.text("logWork", "Work Log"), icon: "\u25F4" },
        { entry: "share", title: Texts.text("share", "Share"), icon: "\u2934" },
        { entry: "comment", title: Texts.text("comment", "Comment"), icon: "\u270E" },
        { entry: "more", title: Texts.text("more", "More"), icon: "\u22EF" }
    ]

    DetailsSpeedDialActions {
        id: actions

        details: root.adapter
    }

    function choose(entry: string) {
        root.open = false;
        if (menu.visible) {
            root.chosen = entry;
            menu.close();
        } else {
            root.run(entry);
        }
    }

    function run(entry: string) {
        if (entry === "comment")
            root.commentChosen();
        else
            actions.choose(entry);
    }

    /// The dial's button, in the page while the dial is closed and over the dim while it is open.
    component DialButton: RoundButton {
        id: button

        width: root.inAppBar ? 40 : 56
        height: width
        flat: root.inAppBar
        // A plus that turns a quarter into a close cross as the dial opens.
        contentItem: GlyphIcon {
            name: root.inAppBar ? "more" : root.open ? "close" : "plus"
            color: root.inAppBar ? Theme.colors.LoginScreenMain : Theme.readableOn(Theme.colors.LoginScreenMain)
            rotation: root.inAppBar ? 0 : root.open ? 90 : 0
            Behavior on rotation {
                NumberAnimation { duration: Theme.animated ? 150 : 0 }
            }
        }
        background: Rectangle {
            radius: width / 2
            color: button.flat ? "transparent" : Theme.colors.LoginScreenMain
        }
    }

    DialButton {
        id: dialButton

        objectName: root.inAppBar ? "speedDialMenuButton" : "speedDialButton"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        // Open, the dial's own button over the dim stands in its place.
        opacity: dial.visible ? 0 : 1
        enabled: !dial.visible
        onClicked: {
            if (root.inAppBar) {
                root.menuTap = dialButton.mapToItem(menu.parent, dialButton.pressX, dialButton.pressY);
                menu.open();
            } else {
                root.dialCorner = dialButton.mapToItem(dial.parent, dialButton.width, dialButton.height);
                root.open = true;
            }
        }
    }

    onOpenChanged: root.open ? dial.open() : dial.close()

    // The open dial lies over the whole window, its app bar and tab bar included, behind a dim
    // that closes it when tapped.
    Popup {
        id: dial

        parent: Overlay.overlay
        x: root.dialCorner.x - width
        y: root.dialCorner.y - height
        padding: 0
        modal: true
        closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
        background: null
        onClosed: root.open = false
        enter: Transition {
            NumberAnimation { property: "opacity"; from: 0; to: 1; duration: Theme.animated ? 150 : 0 }
        }
        exit: null

        Overlay.modal: Rectangle {
            objectName: "speedDialDim"
            color: Qt.rgba(0, 0, 0, 0.8)
        }

        // The popup's one item: the popup takes its size.
        Column {
            objectName: "speedDialEntries"
            spacing: 10

            Repeater {
                // Each form makes only its own entries.
                model: root.inAppBar ? [] : root.entries
                Row {
                    id: dialEntry

                    required property var modelData

                    anchors.right: parent.right
                    // The entries' rounds stand above the button's centre.
                    anchors.rightMargin: 8
                    spacing: 10
                    layoutDirection: Qt.RightToLeft
                    RoundButton {
                        objectName: "speedDial_" + dialEntry.modelData.entry
                        // One round size for every entry: each glyph would size its button its own way.
                        width: 40
                        height: 40
                        // The glyph takes the whole round: some fonts draw these symbols tall.
                        padding: 0
                        text: dialEntry.modelData.icon
                        // A fill of its own: the style's raised one needs a GPU.
                        background: Rectangle {
                            radius: width / 2
                            color: Theme.colors.LoginScreenMain
                        }
                        contentItem: Label {
                            textFormat: Text.PlainText
                            text: dialEntry.modelData.icon
                            horizontalAlignment: Text.AlignHCenter
                            verticalAlignment: Text.AlignVCenter
                            font.pixelSize: 18
                            color: Theme.readableOn(Theme.colors.LoginScreenMain)
                        }
                        onClicked: root.choose(dialEntry.modelData.entry)
                    }
                    Label {
                        textFormat: Text.PlainText
                        anchors.verticalCenter: parent.verticalCenter
                        text: dialEntry.modelData.title
                        font.weight: Font.Medium
                        color: "white"
                    }
                }
            }

            DialButton {
                objectName: "speedDialClose"
                anchors.right: parent.right
                onClicked: root.open = false
            }
        }
    }

    // The tablet's menu stands at the tap, growing away from the nearer edges. While it is
    // open the page takes no taps: one beside the menu only closes it.
    Menu {
        id: menu

        parent: Overlay.overlay
        modal: true
        Overlay.modal: Item {}
        // Faded, not scaled: a row stays where it is drawn while the menu comes.
        enter: Transition {
            NumberAnimation { property: "opacity"; from: 0; to: 1; duration: Theme.animated ? 120 : 0 }
        }
        exit: Transition {
            NumberAnimation { property: "opacity"; from: 1; to: 0; duration: Theme.animated ? 100 : 0 }
        }
        readonly property point at: actions.menuAt(Qt.size(parent ? parent.width : 0, parent ? parent.height : 0), root.menuTap,
                                                   Qt.size(width, height), root.LayoutMirroring.enabled)
        x: menu.at.x
        y: menu.at.y
        // A plain opaque fill: the style's shadowed one is not drawn by the software renderer,
        // and nothing of the page may show through.
        background: Rectangle {
            objectName: "speedDialMenuBox"
            implicitWidth: 200
            radius: 4
            color: root.menuFill
            border.color: Theme.colors.SelectedChip
        }

        Repeater {
            model: root.entries
            MenuItem {
                id: menuEntry

                required property var modelData

                objectName: "speedDialMenu_" + modelData.entry
                height: 48
                text: modelData.title
                // The drawing in a rounded box 40 wide, 8 of room around it, then the label.
                contentItem: Row {
                    spacing: 12
                    Rectangle {
                        objectName: "speedDialMenuIcon"
                        anchors.verticalCenter: parent.verticalCenter
                        width: 40
                        height: 40
                        radius: 5
                        color: root.menuFill
                        Label {
                            anchors.fill: parent
                            anchors.margins: 8
                            textFormat: Text.PlainText
                            text: menuEntry.modelData.icon
                            horizontalAlignment: Text.AlignHCenter
                            verticalAlignment: Text.AlignVCenter
                            font.pixelSize: 18
                            color: Theme.legibleOn(Theme.colors.LoginScreenMain, root.menuFill)
                        }
                    }
                    Label {
                        anchors.verticalCenter: parent.verticalCenter
                        textFormat: Text.PlainText
                        text: menuEntry.modelData.title
                        font.weight: Font.Medium
                        color: Theme.colors.GrayText
                    }
                }
                onTriggered: root.choose(modelData.entry)
            }
        }

        onClosed: {
            const entry = root.chosen;
            root.chosen = "";
            if (entry !== "")
                root.run(entry);
        }
    }
}
