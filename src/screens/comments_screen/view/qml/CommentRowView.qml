// Not bound: the row is a delegate made in another file, and Qt 6.4 cannot build the
// edit Loader's inline component of a bound file there; it reaches the row by id
// unbound, which qmllint reads as unqualified.
// qmllint disable unqualified
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Trelliq.Theme
import Trelliq.CoreWidgets
import Trelliq.Localization
import Trelliq.Comments

// One comment: avatar, name, date and label over the body, with the edit, copy and delete
// menu. On a tablet the row being edited is the edit view itself.
Column {
    id: entry

    required property var row
    required property int rowIndex
    property bool editsInPlace: false
    property string editHtml
    property string editVisibility
    property string projectTypeKey
    property CommentsListAdapter adapter

    objectName: "commentRow:" + entry.row.commentId
    spacing: 6

    // The editor is made only for the row being edited.
    Loader {
        objectName: "rowEditor"
        width: entry.width
        active: entry.editsInPlace && entry.row.isBeingEdited
        visible: active
        sourceComponent: EditCommentScreen {
            width: entry.width
            framed: true
            renderedBody: entry.editHtml
            restriction: entry.editVisibility
            siteBaseUrl: entry.adapter ? entry.adapter.siteBaseUrl() : ""
            siteIsCloud: entry.adapter ? entry.adapter.siteIsCloud() : false
            projectTypeKey: entry.projectTypeKey
            issueKey: entry.adapter ? entry.adapter.issueKey : ""
            onSaved: (markup, plainText, visibility, serviceDesk, reply) => entry.adapter.saveEdit(markup, plainText, visibility, serviceDesk, reply)
            onCancelled: entry.adapter.cancelEdit()
        }
    }

    RowLayout {
        width: entry.width
        visible: !(entry.editsInPlace && entry.row.isBeingEdited)
        spacing: 8

        NetworkImage {
            Layout.preferredWidth: 40
            Layout.preferredHeight: 40
            url: entry.row.avatarUrl
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2

            Label {
                textFormat: Text.PlainText
                objectName: "commentAuthor"
                text: entry.row.displayName + " "
                font.pixelSize: 16
                color: Theme.colors.GrayText
            }
            RowLayout {
                spacing: 4

                Label {
                    id: date
                    textFormat: Text.PlainText

                    // A tap flips between the time in words and the moment as written.
                    property bool showAbsoluteDate: false

                    objectName: "commentDate"
                    Layout.maximumWidth: entry.width / 2
                    text: date.showAbsoluteDate ? entry.row.date : entry.row.timeAgo
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    font.pixelSize: 9
                    font.underline: true
                    color: Theme.colors.GrayText

                    TapHandler {
                        onTapped: date.showAbsoluteDate = !date.showAbsoluteDate
                    }
                }
                GlyphIcon {
                    objectName: "commentLock"
                    visible: entry.row.isRestricted
                    implicitWidth: 14
                    implicitHeight: 14
                    name: "lock"
                    color: Theme.colors.SecondaryText
                }
                Label {
                    textFormat: Text.PlainText
                    objectName: "commentLabel"
                    visible: text.length > 0
                    text: entry.row.label
                    font.pixelSize: 10
                    color: Theme.colors.SecondaryText
                }
            }
        }
        ProgressBar {
            objectName: "commentDownload"
            Layout.preferredWidth: 20
            visible: entry.adapter !== null && entry.adapter.downloadingComment === entry.row.commentId
            value: entry.adapter ? entry.adapter.downloadProgress : 0
        }
        ToolButton {
            objectName: "commentMenuButton"
            // Three dots standing, in the row's grey (157 of 255) where it reads on the page.
            contentItem: GlyphIcon {
                name: "more"
                rotation: 90
                color: Theme.legibleOn("#9D9D9D", Theme.colors.Background)
            }
            onPressed: menu.open()

            // The options: a sheet from the bottom with its handle, on every screen.
            ListSheet {
                id: menu

                objectName: "commentMenu"
                dialogOnTablet: false
                fixedHeight: options.implicitHeight + 72

                component Option: ItemDelegate {
                    id: option

                    required property string glyph
                    signal triggered()

                    Layout.fillWidth: true
                    contentItem: RowLayout {
                        spacing: 20
                        GlyphIcon {
                            name: option.glyph
                            color: Theme.colors.GrayText
                        }
                        Label {
                            textFormat: Text.PlainText
                            Layout.fillWidth: true
                            text: option.text
                            color: Theme.colors.GrayText
                        }
                    }
                    onClicked: {
                        menu.close()
                        option.triggered()
                    }
                }

                ColumnLayout {
                    id: options

                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.margins: 16
                    spacing: 40

                    Option {
                        objectName: "commentEdit"
                        glyph: "pencil"
                        text: Texts.text("edit", "Edit")
                        onTriggered: entry.adapter.edit(entry.rowIndex)
                    }
                    Option {
                        objectName: "commentCopy"
                        glyph: "copy"
                        text: Texts.text("copy", "Copy")
                        onTriggered: entry.adapter.copy(entry.rowIndex)
                    }
                    Option {
                        objectName: "commentDelete"
                        glyph: "trash"
                        text: Texts.text("delete", "Delete")
                        onTriggered: entry.adapter.remove(entry.rowIndex)
                    }
                }
            }
        }
    }
    RenderedHtmlText {
        objectName: "commentBody"
        width: entry.width
        visible: !(entry.editsInPlace && entry.row.isBeingEdited)
        html: entry.row.body
        commentPalette: true
        baseUrl: entry.adapter ? entry.adapter.siteBaseUrl() : ""
        onLinkTapped: (text, destination) => entry.adapter.openLink(destination, text, entry.row.commentId)
    }
    Rectangle {
        visible: entry.row.showDivider
        width: entry.width
        height: 1
        color: Theme.colors.TableBorder
    }
}
