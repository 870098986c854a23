pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Trelliq.Theme
import Trelliq.CoreWidgets
import Trelliq.JiraProductDiscovery

// One idea: its pinned fields, the others behind "More" / "Less", a stripe on its leading
// side for the Roadmap's first option. A tap outside the fields' own taps opens the idea.
Rectangle {
    id: card

    required property var row
    required property JiraProductDiscoveryAdapter discovery
    required property JpdFieldContext fieldContext

    implicitHeight: content.implicitHeight + 16
    color: Theme.colors.TextFieldBackground

    // Under the fields: a tap that no field takes opens the idea.
    MouseArea {
        objectName: "cardOpen"
        anchors.fill: parent
        onClicked: card.discovery.openIdea(card.row.key)
    }

    Rectangle {
        objectName: "cardStripe"
        width: 4
        height: parent.height
        color: card.row.stripe ?? Theme.colors.TextFieldBackground
    }

    ColumnLayout {
        id: content

        anchors.fill: parent
        anchors.margins: 8
        anchors.leftMargin: 12
        spacing: 0

        Repeater {
            model: card.row.fields
            delegate: JPDFieldViewHost {
                required property jpdFieldView modelData

                Layout.fillWidth: true
                fieldView: modelData
                context: card.fieldContext
            }
        }

        RowLayout {
            objectName: "cardToggle_" + (card.row.key ?? "")
            Layout.alignment: Qt.AlignHCenter
            spacing: 2
            Label {
                textFormat: Text.PlainText
                text: card.row.toggleText ?? ""
                color: Theme.colors.AccentColor
            }
            GlyphIcon {
                Layout.preferredWidth: 16
                Layout.preferredHeight: 16
                name: "chevronDown"
                rotation: card.row.expanded ? 180 : 0
                color: Theme.colors.AccentColor
            }
            TapHandler {
                gesturePolicy: TapHandler.ReleaseWithinBounds
                onTapped: card.discovery.toggleCard(card.row.key)
            }
        }
    }
}
