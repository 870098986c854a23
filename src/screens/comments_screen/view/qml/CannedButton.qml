import QtQuick
import QtQuick.Layouts
import Trelliq.Theme
import Trelliq.CoreWidgets
import Trelliq.Localization

// The canned-response button of the service-desk composer: the speech bubble with a plus
// and its name on a light tint; a tap anywhere on it opens the list.
Rectangle {
    id: button

    /// Only the icon, where the row is short of room.
    property bool compact: false

    signal pressed()

    objectName: "cannedButton"
    implicitWidth: content.implicitWidth + 12
    implicitHeight: 36
    radius: 6
    color: Qt.alpha(Theme.colors.SelectedTab, 0.15)

    RowLayout {
        id: content

        anchors.centerIn: parent
        spacing: 4

        SvgImage {
            Layout.preferredWidth: 35
            Layout.preferredHeight: 35
            svg: "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 15 14'>"
                + "<path fill='#1B5494' d='M2 0h11a2 2 0 0 1 2 2v7a2 2 0 0 1-2 2h-1l1 3-4-3H2a2 2 0 0 1-2-2V2a2 2 0 0 1 2-2z"
                + "M6.7 2.5v2.3H4.4v1.4h2.3v2.3h1.4V6.2h2.3V4.8H8.1V2.5z' fill-rule='evenodd'/></svg>"
        }
        Text {
            textFormat: Text.PlainText
            visible: !button.compact
            text: Texts.text("cannedResponses", "Canned Responses")
            font.pixelSize: 14
            color: Theme.colors.DarkMain
        }
    }
    TapHandler {
        onTapped: button.pressed()
    }
}
