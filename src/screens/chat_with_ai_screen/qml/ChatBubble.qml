pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Trelliq.Theme
import Trelliq.CoreWidgets
import Trelliq.ChatWithAi

// One message of the AI chat: prompts at the right, answers at the left with
// their light markup; under a Cloud answer the regenerate (last answer only),
// copy and more icons. The more icon opens the answer's option sheet.
Item {
    id: bubble

    required property int index
    required property string text
    required property bool isUser
    required property bool isLastMessage
    required property bool isStreaming
    property bool hasError: false
    property bool isCloud: false
    property var optionRows: []

    signal copyTapped(int index)
    signal regenerateTapped(int index)
    signal linkTapped(string address)
    signal optionChosen(int index, string action, bool flag)

    property int commentsAdded: 0
    onCommentsAddedChanged: options.close()

    readonly property bool showIcons: !isUser && !hasError && isCloud && !isStreaming

    // Whether the box fits its text. A streaming answer's takes the widest box until it ends:
    // fitting makes the view lay the whole answer out twice more (unwrapped, then wrapped) on
    // every token, where a fixed width lays out only the line that changed.
    property bool fitted: false
    function fitWhenDone() {
        // The text's width is asked before the box's binding asks it: the first ask lays the
        // text out and changes the width it answers, which inside the binding reads as a loop.
        fitted = !isStreaming && message.implicitWidth >= 0
    }
    Component.onCompleted: fitWhenDone()
    onIsStreamingChanged: fitWhenDone()

    objectName: "chatBubble" + index
    width: ListView.view ? ListView.view.width : 360
    height: box.height + (showIcons ? icons.height : 0) + 8

    Rectangle {
        id: box

        anchors.right: bubble.isUser ? parent.right : undefined
        anchors.left: bubble.isUser ? undefined : parent.left
        anchors.margins: 8
        width: bubble.fitted ? Math.min(message.implicitWidth + 24, bubble.width * 0.8) : bubble.width * 0.8
        height: message.implicitHeight + 20
        radius: 12
        color: bubble.isUser ? Theme.colors.SelectedChip : Theme.colors.UnselectedChip

        TextEdit {
            id: message

            objectName: bubble.objectName + "Text"
            anchors.fill: parent
            anchors.margins: 10
            readOnly: true
            selectByMouse: true
            wrapMode: TextEdit.Wrap
            // The message is written into the document with its markup, a
            // streaming answer's last line at a time; the view parses nothing.
            textFormat: TextEdit.PlainText
            color: Theme.colors.GrayText
            onLinkActivated: link => bubble.linkTapped(link)

            ChatAnswerText {
                document: message.textDocument
                text: bubble.text
                linkColor: "#2196F3"
            }
        }
    }

    Row {
        id: icons

        visible: bubble.showIcons
        anchors.top: box.bottom
        anchors.left: box.left
        anchors.right: box.right
        height: 36
        spacing: 4

        ToolButton {
            objectName: bubble.objectName + "Regenerate"
            visible: bubble.isLastMessage
            contentItem: GlyphIcon { name: "refresh"; color: Theme.colors.AccentColor }
            onClicked: bubble.regenerateTapped(bubble.index)
        }
        ToolButton {
            objectName: bubble.objectName + "Copy"
            contentItem: GlyphIcon { name: "copy"; color: Theme.colors.AccentColor }
            onClicked: bubble.copyTapped(bubble.index)
        }
        Item {
            width: Math.max(0, icons.width - x - more.width)
            height: 1
        }
        ToolButton {
            id: more

            objectName: bubble.objectName + "More"
            contentItem: GlyphIcon { name: "more"; color: Theme.colors.AccentColor }
            onClicked: options.open()
        }
    }

    ChatOptionSheet {
        id: options

        rows: bubble.optionRows
        onChosen: (action, flag) => bubble.optionChosen(bubble.index, action, flag)
    }
}
