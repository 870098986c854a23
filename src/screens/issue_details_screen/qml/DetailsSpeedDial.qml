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
        menu.close();
        if (entry === "comment")
            root.commentChosen();
        else
            actions.choose(entry);
    }

    Rectangle {
        objectName: "speedDialDim"
        anchors.fill: parent
        anchors.margins: -16
        visible: root.open && !root.wide
        color: "black"
        opacity: 0.8
        TapHandler {
            onTapped: root.open = false
        }
    }

    Column {
        objectName: "speedDialEntries"
        visible: root.open && !root.wide
        anchors.bottom: dialButton.top
        anchors.right: dialButton.right
        anchors.bottomMargin: 10
        spacing: 10
        Repeater {
            // Each form makes only its own entries.
            model: root.inAppBar ? [] : root.entries
            Row {
                id: dialEntry

                required property var modelData

                anchors.right: parent.right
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
    }

    RoundButton {
        id: dialButton

        objectName: root.inAppBar ? "speedDialMenuButton" : "speedDialButton"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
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
            color: dialButton.flat ? "transparent" : Theme.colors.LoginScreenMain
        }
        onClicked: {
            if (root.inAppBar)
                menu.popup(dialButton, 0, dialButton.height);
            else
                root.open = !root.open;
        }
    }

    Menu {
        id: menu

        // A plain opaque fill: the style's shadowed one is not drawn by the software renderer,
        // and nothing of the page may show through.
        background: Rectangle {
            implicitWidth: 200
            radius: 4
            color: Theme.colors.Background
            border.color: Theme.colors.SelectedChip
        }

        Repeater {
            model: root.entries
            MenuItem {
                required property var modelData

                objectName: "speedDialMenu_" + modelData.entry
                height: 48
                text: modelData.icon + "  " + modelData.title
                onTriggered: root.choose(modelData.entry)
            }
        }
    }
}
