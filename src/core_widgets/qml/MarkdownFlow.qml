import QtQuick
import QtQuick.Controls
import Trelliq.CoreWidgets

// Qt 6.4 cannot build bound components through a Loader, so the components here reach
// the outer items by id unbound.
// qmllint disable unqualified

// A flow of the renderer's inline items: selectable rich text whose links reach the host,
// pictures through the app's image loader, and code blocks that scroll sideways.
Flow {
    id: flow

    property var items: []
    // The Markdown item whose tapLink() takes the taps; untyped, since that item is built from these.
    property var host
    /// A table cell's own text style, around its texts.
    property string cellCss

    readonly property real innerWidth: width - leftPadding - rightPadding

    Repeater {
        model: flow.items
        delegate: Loader {
            id: piece
            required property var modelData
            sourceComponent: modelData.kind === "image" ? imagePiece : modelData.kind === "code" ? codePiece : textPiece

            Component {
                id: textPiece
                TextEdit {
                    width: flow.innerWidth
                    readOnly: true
                    selectByMouse: true
                    wrapMode: TextEdit.Wrap
                    textFormat: TextEdit.RichText
                    horizontalAlignment: piece.modelData.align === "center" ? TextEdit.AlignHCenter
                                       : piece.modelData.align === "right" || piece.modelData.align === "end"
                                         ? TextEdit.AlignRight : TextEdit.AlignLeft
                    text: flow.cellCss === "" ? piece.modelData.content
                                              : "<div style=\"" + flow.cellCss + "\">" + piece.modelData.content + "</div>"
                    onLinkActivated: link => { if (flow.host) flow.host.tapLink(link); }
                    HoverHandler {
                        cursorShape: parent.hoveredLink !== "" ? Qt.PointingHandCursor : Qt.IBeamCursor
                    }
                }
            }

            Component {
                id: imagePiece
                NetworkImageItem {
                    width: piece.modelData.width !== undefined ? piece.modelData.width : Math.min(flow.innerWidth, 240)
                    height: piece.modelData.height !== undefined ? piece.modelData.height : 160
                    url: piece.modelData.content
                    TapHandler {
                        enabled: piece.modelData.link >= 0
                        onTapped: { if (flow.host) flow.host.tapLink("link:" + piece.modelData.link); }
                    }
                }
            }

            Component {
                id: codePiece
                ScrollView {
                    width: flow.innerWidth
                    contentWidth: code.implicitWidth
                    ScrollBar.vertical.policy: ScrollBar.AlwaysOff
                    // A label, so that the code takes the page's text colour in either mode.
                    Label {
                        id: code
                        padding: 8
                        text: piece.modelData.content
                        textFormat: Text.PlainText
                        font.family: "monospace"
                        font.pixelSize: 14
                    }
                }
            }
        }
    }
}
