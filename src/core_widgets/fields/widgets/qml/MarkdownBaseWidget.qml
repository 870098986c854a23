// Not bound: the parts made only when needed reach the view by id, unbound, since Qt 6.4
// cannot build a bound file's inline components where this view is made (inside a Loader,
// or as the base of another view); qmllint reads that as unqualified.
// qmllint disable unqualified
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Trelliq.Theme
import Trelliq.CoreWidgets
import Trelliq.FieldWidgets

// A rich-text field: on wide layouts the editor in the field; on phones a
// prompt whose arrow (and the label) opens the editor as a page and whose
// rest opens it in a sheet, with a clear cross while the field holds text.
BaseCreateWidget {
    id: root

    required property MarkdownRow markdown

    row: markdown
    onLabelTapped: root.markdown.openPage()
    card: [
        // On wide layouts the editor itself; it is made only there.
        Repeater {
            model: root.markdown.embedded && root.markdown.embeddedEditor ? [root.markdown.embeddedEditor] : []
            CreateTextFullScreen {
                required property TextEditorSession modelData
                width: parent ? parent.width : 0
                session: modelData
            }
        },
        Rectangle {
            objectName: "markdownCard"
            visible: !root.markdown.embedded
            width: root.width
            implicitHeight: 48
            radius: 7
            color: Theme.colors.TextFieldBackground

            TapHandler {
                onTapped: root.markdown.openSheet()
            }
            RowLayout {
                anchors.fill: parent
                anchors.leftMargin: 12
                spacing: 4
                Text {
                    textFormat: Text.PlainText
                    objectName: "markdownPrompt"
                    Layout.fillWidth: true
                    text: root.markdown.prompt
                    elide: Text.ElideRight
                    font.pixelSize: 15
                    color: root.markdown.promptIsHint
                           ? Theme.legibleOn(Theme.colors.Hint, Theme.colors.TextFieldBackground)
                           : Theme.legibleOn(Theme.colors.GrayText, Theme.colors.TextFieldBackground)
                }
                Loader {
                    active: root.markdown.clearShown
                    visible: active
                    sourceComponent: ClearWidget {
                        objectName: "markdownClear"
                        onClicked: root.markdown.clear()
                    }
                }
                ToolButton {
                    objectName: "markdownOpen"
                    onClicked: root.markdown.openPage()
                    contentItem: GlyphIcon {
                        name: "back"
                        rotation: 180
                        implicitWidth: 18
                        implicitHeight: 18
                        color: Theme.legibleOn(Theme.colors.GrayText, Theme.colors.TextFieldBackground)
                    }
                }
            }
        }
    ]

    // The editor's popup is made while it is open.
    Loader {
        active: root.markdown.openEditor !== null
        sourceComponent: Popup {
            // Shown and gone at once: the field decides when.
            enter: null
            exit: null
            objectName: "markdownEditor"
            parent: Overlay.overlay
            visible: root.markdown.openEditor !== null
            modal: true
            // The page takes the keyboard as it opens: its editor shows its caret and buttons.
            focus: true
            closePolicy: Popup.NoAutoClose
            width: parent ? parent.width : 0
            height: parent ? (root.markdown.openAsSheet ? parent.height * 0.8 : parent.height) : 0
            y: parent ? parent.height - height : 0
            background: Rectangle {
                radius: root.markdown.openAsSheet ? 20 : 0
                color: Theme.colors.Background
            }

            // The open editor, made while it is open.
            Repeater {
                model: root.markdown.openEditor ? [root.markdown.openEditor] : []
                CreateTextFullScreen {
                    required property TextEditorSession modelData
                    anchors.fill: parent
                    session: modelData
                }
            }
        }
    }
}
