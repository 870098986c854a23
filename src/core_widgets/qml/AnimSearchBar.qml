pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Trelliq.Theme
import Trelliq.CoreWidgets

// A search field that waits as an icon and widens into a text field. Each
// bar keeps its own open state; with `debounce` changes are handed on 1000 ms
// after the last one.
Item {
    id: root

    required property real openWidth
    property string helpText
    // A GlyphIcons name.
    property string prefixIcon: "search"
    // What the bar stands on; its glyphs and texts are made to read on it.
    property color backdrop: Theme.themeData.scaffoldBackground
    readonly property color glyphColor: Theme.legibleOn(Theme.colors.PrimaryText, backdrop)
    property int animationDuration: 0
    property bool debounce: false
    property bool open: false
    property alias text: field.text
    property var suffixAction: null
    // The end control's GlyphIcons name.
    property string suffixIcon: "close"
    property var changeAction: null
    property var openAction: null
    property var closeAction: null

    // Its parts are placed by x and by anchors alike: mirrored, the field would slide under the
    // leading button.
    LayoutMirroring.enabled: false
    LayoutMirroring.childrenInherit: true

    implicitWidth: open ? openWidth : 48
    implicitHeight: 48
    width: implicitWidth
    Behavior on implicitWidth { NumberAnimation { duration: root.animationDuration; easing.type: Easing.OutCubic } }

    function openBar(): void {
        open = true;
        field.forceActiveFocus();
        if (typeof openAction === "function")
            openAction.call(root);
    }

    function closeBar(): void {
        open = false;
        field.focus = false;
        if (typeof closeAction === "function")
            closeAction.call(root);
    }

    SearchDebouncer {
        id: debouncer
        delayMs: root.debounce ? 1000 : 0
        onFired: text => {
            if (typeof root.changeAction === "function")
                root.changeAction.call(root, text);
        }
    }

    Rectangle {
        anchors.fill: parent
        anchors.leftMargin: 8
        radius: 30
        color: "transparent"
    }

    ToolButton {
        id: suffix
        anchors.right: parent.right
        anchors.rightMargin: 7
        y: 6
        contentItem: GlyphIcon {
            objectName: "searchBarClearGlyph"
            name: root.suffixIcon
            color: root.glyphColor
        }
        opacity: root.open ? 1 : 0
        visible: opacity > 0
        rotation: root.open ? 360 : 0
        Behavior on opacity { NumberAnimation { duration: 200 } }
        Behavior on rotation { NumberAnimation { duration: root.animationDuration } }
        onClicked: {
            try {
                if (typeof root.suffixAction === "function")
                    root.suffixAction.call(root);
            } catch (error) {
                console.debug(error);
            }
        }
    }

    TextField {
        id: field
        objectName: "searchBarField"
        // Between the leading button and the clear button, never under either.
        x: root.open ? 48 : 20
        y: 11
        width: Math.min(root.openWidth / 1.7, root.openWidth - 48 - suffix.width - suffix.anchors.rightMargin)
        opacity: root.open ? 1 : 0
        visible: opacity > 0
        placeholderText: root.helpText
        placeholderTextColor: Theme.legibleOn(Theme.colors.Hint, root.backdrop)
        color: root.glyphColor
        font.family: "Montserrat"
        background: null
        Behavior on x { NumberAnimation { duration: root.animationDuration; easing.type: Easing.OutCubic } }
        Behavior on opacity { NumberAnimation { duration: 200 } }
        onTextEdited: debouncer.push(text)
        onAccepted: {
            focus = false;
            root.open = false;
        }
    }

    ToolButton {
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        contentItem: GlyphIcon {
            objectName: "searchBarLeadingGlyph"
            name: root.open ? "back" : root.prefixIcon
            color: root.glyphColor
        }
        onClicked: root.open ? root.closeBar() : root.openBar()
    }
}
