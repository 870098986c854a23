pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Trelliq.Theme
import Trelliq.CoreWidgets
import Trelliq.JiraProductDiscovery

// The idea's comments newest first under a comment box that takes nothing yet; an invitation
// when there are none.
ColumnLayout {
    id: tab

    required property JPDIssueDetails details
    required property JpdFieldContext fieldContext

    spacing: 15

    RowLayout {
        objectName: "ideaCommentBox"
        Layout.fillWidth: true
        spacing: 10
        NetworkImage {
            Layout.preferredWidth: 32
            Layout.preferredHeight: 32
            round: true
            url: tab.details.accountAvatar
        }
        TextField {
            Layout.fillWidth: true
            Layout.preferredHeight: 45
            // Nothing can be typed or sent yet.
            readOnly: true
            placeholderText: tab.details.text("createAComment", "Create a comment")
            placeholderTextColor: Theme.colors.GrayText
        }
    }
    RowLayout {
        objectName: "ideaCommentsEmpty"
        Layout.fillWidth: true
        visible: tab.details.noComments
        spacing: 20
        GlyphIcon {
            Layout.preferredWidth: 88
            Layout.preferredHeight: 88
            name: "alternateEmail"
            color: Theme.colors.LightGrayText
        }
        JpdValueStyleText {
            Layout.fillWidth: true
            text: tab.details.text("commentsEmptyPhrase", "Create comments to discuss, share opinions, and ask questions about this idea.")
            wrapMode: Text.Wrap
            maximumLineCount: 4
            elide: Text.ElideRight
        }
    }
    Repeater {
        model: tab.details.comments

        RowLayout {
            id: comment

            required property var modelData
            required property int index

            objectName: "ideaComment_" + index
            Layout.fillWidth: true
            spacing: 15
            NetworkImage {
                Layout.alignment: Qt.AlignTop
                Layout.preferredWidth: 48
                Layout.preferredHeight: 48
                round: true
                url: comment.modelData.avatar
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 5
                JpdValueStyleText {
                    text: comment.modelData.name
                }
                Label {
                    textFormat: Text.PlainText
                    text: comment.modelData.date
                    font.pixelSize: 10
                    color: Theme.colors.LightGrayText
                }
                JPDDescriptionFieldWidget {
                    Layout.fillWidth: true
                    Layout.topMargin: 10
                    context: tab.fieldContext
                    document: comment.modelData.body
                }
                // Nothing to edit or delete yet: the buttons stand greyed.
                Row {
                    spacing: 10
                    Label {
                        textFormat: Text.PlainText
                        text: tab.details.text("edit", "Edit")
                        color: Theme.colors.GrayText
                    }
                    Label {
                        textFormat: Text.PlainText
                        text: tab.details.text("delete", "Delete")
                        color: Theme.colors.GrayText
                    }
                }
            }
        }
    }
}
