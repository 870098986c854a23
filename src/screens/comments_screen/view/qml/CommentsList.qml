pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Trelliq.Theme
import Trelliq.CoreWidgets
import Trelliq.Localization
import Trelliq.Navigation as Nav
import Trelliq.Comments

// The comments of one issue, oldest at the top, with the composer docked below them. In edit
// mode a phone shows the edit view in the composer's place, a tablet in the edited row's.
Page {
    id: screen

    property string issueKey
    property string projectTypeKey
    property bool showAppBar: true

    /// Each time the issue's comments are in, with their count.
    signal commentsLoaded(int count)

    readonly property bool wide: Nav.Navigator.isDesktopOrTablet
    readonly property bool listed: comments.kind === "Loaded" || comments.kind === "Empty"
    readonly property bool editing: screen.listed && comments.data.isEditMode === true

    objectName: "commentsList"
    background: Rectangle {
        color: Theme.colors.Background
    }

    CommentsListAdapter {
        id: comments

        objectName: "commentsAdapter"
        issueKey: screen.issueKey
        projectTypeKey: screen.projectTypeKey
        onAdded: composer.clear()
        onCommentsLoaded: count => screen.commentsLoaded(count)
    }

    header: ToolBar {
        visible: screen.showAppBar
        height: visible ? implicitHeight : 0
        background: Rectangle {
            color: Theme.colors.Background
        }

        RowLayout {
            anchors.fill: parent

            ToolButton {
                objectName: "commentsBack"
                contentItem: GlyphIcon {
                    name: "back"
                    color: Theme.colors.ScreenTitle
                }
                onClicked: Nav.Navigator.pop()
            }
            Label {
                textFormat: Text.PlainText
                text: screen.issueKey
                font.pixelSize: 18
                font.bold: true
                color: Theme.colors.ScreenTitle
                Layout.fillWidth: true
            }
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            CommentsShimmer {
                objectName: "commentsLoading"
                anchors.fill: parent
                visible: comments.kind === "Loading"
            }
            Label {
                textFormat: Text.PlainText
                objectName: "commentsFailed"
                anchors.centerIn: parent
                visible: comments.kind === "Failed"
                text: Texts.text("somethingWentWrong", "Something went wrong")
                color: Theme.colors.GrayText
            }
            Column {
                objectName: "commentsEmpty"
                anchors.centerIn: parent
                visible: comments.kind === "Empty"
                spacing: 8

                // In landscape 40 % of the window's height each way, else its own size.
                Image {
                    readonly property bool landscape: screen.Window.width > screen.Window.height

                    objectName: "commentsEmptyPicture"
                    anchors.horizontalCenter: parent.horizontalCenter
                    source: "qrc:/Trelliq/Comments/assets/comment_empty_state.svg"
                    sourceSize.width: 160
                    sourceSize.height: 160
                    width: landscape ? screen.Window.height * 0.4 : 160
                    height: width
                    fillMode: Image.PreserveAspectFit
                }
                Label {
                    textFormat: Text.PlainText
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: Texts.text("noCommentYet", "No comment yet")
                    font.bold: true
                    font.pixelSize: 20
                    color: Theme.colors.PrimaryText
                }
                Label {
                    textFormat: Text.PlainText
                    anchors.horizontalCenter: parent.horizontalCenter
                    horizontalAlignment: Text.AlignHCenter
                    text: Texts.text("currentlyNoComment", "Currently, there are \n no comments available.")
                    font.pixelSize: 14
                    color: Theme.colors.GrayText
                }
                Label {
                    textFormat: Text.PlainText
                    objectName: "commentsEmptyAdd"
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: Texts.text("addCommentButton", "Add Comment")
                    color: Theme.colors.AccentColor

                    TapHandler {
                        onTapped: composer.focusEditor()
                    }
                }
            }
            ListView {
                id: rows

                objectName: "commentRows"
                anchors.fill: parent
                anchors.margins: 12
                visible: comments.kind === "Loaded"
                clip: true
                spacing: 12
                model: comments.kind === "Loaded" ? comments.data.rows : []
                // The newest comment is at the bottom, where the list opens; it
                // stays there while rows grow as their bodies are laid out and
                // while the list is sized, until the person scrolls.
                property bool followsEnd: true

                verticalLayoutDirection: ListView.TopToBottom
                onCountChanged: {
                    followsEnd = true;
                    positionViewAtEnd();
                }
                onContentHeightChanged: {
                    if (followsEnd)
                        positionViewAtEnd();
                }
                onHeightChanged: {
                    if (followsEnd)
                        positionViewAtEnd();
                }
                onMovementStarted: followsEnd = false
                delegate: CommentRowView {
                    required property var modelData
                    required property int index

                    width: rows.width
                    row: modelData
                    rowIndex: index
                    editsInPlace: screen.wide
                    adapter: comments
                    editHtml: screen.editing ? (comments.data.editHtml ?? "") : ""
                    editVisibility: screen.editing ? (comments.data.editVisibility ?? "") : ""
                    projectTypeKey: screen.projectTypeKey
                }
                // Pulling down past the top reloads.
                onDragEnded: if (verticalOvershoot < -60) comments.load()
            }
        }

        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: childrenRect.height + 10
            Layout.maximumHeight: 400
            visible: screen.listed
            color: Theme.colors.TextFieldBackground
            radius: 15
            border.color: Theme.colors.TableBorder

            CommentComposer {
                id: composer

                objectName: "commentComposer"
                x: 8
                y: 8
                width: parent.width - 16
                visible: !(screen.editing && !screen.wide)
                projectTypeKey: screen.projectTypeKey
                issueKey: screen.issueKey
                isTablet: screen.wide
                siteIsCloud: comments.siteIsCloud()
                visibility: comments.visibilityValue
                onVisibilityChosen: value => comments.visibilityValue = value
                onSendRequested: (markup, plainText, serviceDesk, reply) => comments.send(markup, plainText, serviceDesk, reply)
            }
            EditCommentScreen {
                objectName: "phoneEditor"
                x: 8
                y: 8
                width: parent.width - 16
                visible: screen.editing && !screen.wide
                renderedBody: screen.editing ? (comments.data.editHtml ?? "") : ""
                restriction: screen.editing ? (comments.data.editVisibility ?? "") : ""
                siteBaseUrl: comments.siteBaseUrl()
                siteIsCloud: comments.siteIsCloud()
                issueKey: screen.issueKey
                projectTypeKey: screen.projectTypeKey
                onSaved: (markup, plainText, visibility, serviceDesk, reply) => comments.saveEdit(markup, plainText, visibility, serviceDesk, reply)
                onCancelled: comments.cancelEdit()
            }
        }
    }
}
