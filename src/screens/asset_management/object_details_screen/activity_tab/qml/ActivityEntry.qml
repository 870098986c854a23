import QtQuick
import QtQuick.Controls
import Trelliq.Theme
import Trelliq.CoreWidgets
import Trelliq.Localization

// One entry on a white card: a comment's header (avatar, name, "commented :", time) over its
// body, or a history entry's avatar beside the name, the sentence and the time. A tap on the
// time shows the absolute time, a second tap the relative one.
Rectangle {
    id: card

    property var entry: ({})
    property bool absoluteTime: false

    signal timeTapped()
    signal linkTapped(string text, string destination)

    readonly property bool comment: (card.entry.kind ?? "") === "comment"

    implicitHeight: column.implicitHeight + 16
    color: "white"
    radius: 4

    Column {
        id: column

        x: 8
        y: 8
        width: card.width - 16
        spacing: 4

        Row {
            spacing: 10
            width: parent.width

            NetworkImage {
                width: 30
                height: 30
                round: true
                url: card.entry.avatarUrl ?? ""
            }
            Text {
                objectName: "activityHeader"
                width: parent.width - 40
                wrapMode: Text.Wrap
                textFormat: Text.StyledText
                color: "black"
                font.pixelSize: 14
                text: "<span style='color:" + Theme.colors.PrimaryColor + "; font-size:16px; font-weight:500'>"
                      + card.escaped(card.entry.actorName ?? "") + "</span>"
                      + (card.comment ? "\t" + card.escaped(Texts.text("commented", "commented")) + " :"
                                      : card.escaped(card.entry.text ?? "").replace(/\n/g, "<br>"))
            }
        }
        Label {
            objectName: "activityTime"
            leftPadding: 40
            textFormat: Text.PlainText
            text: card.absoluteTime ? (card.entry.createdText ?? "") : (card.entry.timeAgo ?? "")
            font.pixelSize: 12
            font.weight: Font.Medium
            color: "#595959"

            TapHandler {
                onTapped: card.timeTapped()
            }
        }
        Markdown {
            objectName: "activityBody"
            visible: card.comment
            width: parent.width
            leftPadding: 40
            rightPadding: 10
            commentPalette: true
            markdownText: card.entry.text ?? ""
            onLinkTapped: (text, destination) => card.linkTapped(text, destination)
        }
    }

    function escaped(text: string): string {
        return text.replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;")
    }
}
