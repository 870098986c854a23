pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Trelliq.Theme
import Trelliq.CoreWidgets
import Trelliq.Localization
import Trelliq.ChatWithAi

// The AI chat about one issue, shown in a sheet: the conversation, the chips
// with ready-made prompts and the message input; the add-on's error view in
// place of all of it when the chat failed.
Rectangle {
    id: screen

    property string issueKey
    property bool isServiceDesk: false
    property var description: null
    property string issueData
    property string openedFrom

    property bool isUserScrolling: false
    // The keyboard's visibility, taken after the frame it changed in.
    property bool keyboardVisible: false
    readonly property var inputMethod: Qt.inputMethod

    objectName: "chatWithAiScreen"
    implicitWidth: 375
    implicitHeight: adapter.heightFor(screen.keyboardVisible)
    color: Theme.colors.TextFieldBackground

    ChatWithAiAdapter {
        id: adapter

        issueKey: screen.issueKey
        isServiceDesk: screen.isServiceDesk
        description: screen.description
        issueData: screen.issueData
        openedFrom: screen.openedFrom
        onChanged: {
            screen.isUserScrolling = false;
            screen.scrollToEnd();
        }
    }

    readonly property var view: adapter.data
    readonly property bool streaming: view.streaming === true
    readonly property bool hasError: view.hasError === true
    readonly property bool isCloud: view.isCloud === true

    function scrollToEnd(): void {
        if (screen.isUserScrolling || conversation.count === 0)
            return;
        if (!Theme.animated) {
            conversation.positionViewAtEnd();
            return;
        }
        toEnd.to = Math.max(conversation.originY, conversation.originY + conversation.contentHeight - conversation.height);
        toEnd.restart();
    }

    Connections {
        target: screen.inputMethod
        function onVisibleChanged() {
            keyboardLater.restart();
        }
    }
    Timer {
        id: keyboardLater

        interval: 0
        onTriggered: screen.keyboardVisible = screen.inputMethod.visible === true
    }

    // The list glides to its newest message; once there it settles on the true end, which
    // the list knows only when its last rows are made.
    NumberAnimation {
        id: toEnd

        objectName: "chatScrollToEnd"
        target: conversation
        property: "contentY"
        duration: 300
        easing.type: Easing.OutCubic
        onFinished: if (!screen.isUserScrolling) conversation.positionViewAtEnd()
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 12
        spacing: 8

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            // The add-on's error view takes the conversation's place.
            EmptyState {
                objectName: "chatErrorView"
                visible: screen.hasError
                anchors.fill: parent
                title: screen.view.title !== undefined ? screen.view.title : ""
                message: screen.view.message !== undefined ? screen.view.message : ""
                actionLabel: screen.view.actionLabel !== undefined ? screen.view.actionLabel : ""
                rasterAsset: screen.view.picture !== undefined ? screen.view.picture : ""
                action: () => adapter.howToFix()
            }
            EmptyState {
                objectName: "chatEmptyView"
                visible: screen.view.isEmpty === true
                anchors.fill: parent
                title: Texts.text("conversationEmpty", "Conversation is Empty")
                message: Texts.text("noMessagesYet", "No messages yet. Start the conversation!")
                actionLabel: Texts.text("needHelp", "Need Help?")
                rasterAsset: "qrc:/Trelliq/ChatWithAi/assets/lumeq.png"
                action: () => adapter.needHelp()
            }

            ListView {
                id: conversation

                objectName: "chatConversation"
                visible: screen.view.isEmpty !== true && !screen.hasError
                anchors.fill: parent
                clip: true
                spacing: 4
                model: adapter.bubbles
                onMovementStarted: screen.isUserScrolling = true
                onCountChanged: screen.scrollToEnd()
                onAtYEndChanged: if (atYEnd && !moving) screen.isUserScrolling = false
                // The bubble's required properties are the model's roles.
                delegate: ChatBubble {
                    hasError: screen.hasError
                    isCloud: screen.isCloud
                    optionRows: adapter.optionRows()
                    commentsAdded: screen.commentsAdded
                    onCopyTapped: index => adapter.copy(index)
                    onRegenerateTapped: index => adapter.regenerate(index)
                    onLinkTapped: address => adapter.openLink(address)
                    onOptionChosen: (index, action, flag) => {
                        if (action === "comment")
                            adapter.addComment(index, flag);
                        else
                            adapter.editDescription(index, flag);
                    }
                }
            }
        }

        Flickable {
            objectName: "chatChips"
            visible: screen.view.showChips === true
            Layout.fillWidth: true
            Layout.preferredHeight: 40
            contentWidth: chips.implicitWidth
            clip: true
            Row {
                id: chips

                spacing: 8
                Repeater {
                    model: [Texts.text("summarizeTicket", "Summarize Ticket"),
                        Texts.text("enhanceDescription", "Enhance Description"),
                        Texts.text("aiGeneratedReply", "AI-Generated Reply"),
                        Texts.text("clearChat", "Clear Chat")]
                    Button {
                        id: chip

                        required property string modelData
                        required property int index

                        objectName: "chatChip" + index
                        enabled: !screen.streaming
                        flat: true
                        text: modelData
                        font.pixelSize: 12
                        palette.buttonText: Theme.colors.AccentColor
                        background: Rectangle {
                            radius: 16
                            color: chip.enabled ? Qt.rgba(Theme.colors.SelectedChip.r, Theme.colors.SelectedChip.g, Theme.colors.SelectedChip.b, 0.5)
                                         : Theme.colors.UnselectedChip
                        }
                        onClicked: adapter.tapChip(index)
                    }
                }
            }
        }

        AppFormField {
            id: input

            objectName: "chatInput"
            visible: screen.view.showInput === true
            Layout.fillWidth: true
            hintText: Texts.text("typeYourMessage", "Type your message...")
            fieldColor: Theme.colors.SelectedChip
            icon: screen.streaming ? "stop" : "send"
            inputMethodHints: Qt.ImhNoAutoUppercase
            iconAction: () => {
                if (adapter.tapInputIcon(input.text))
                    input.text = "";
            }
        }
    }

    // Each added comment closes the answers' option sheets.
    property int commentsAdded: 0
    Connections {
        target: adapter
        function onCommentAdded(): void {
            screen.commentsAdded += 1;
        }
    }
}
