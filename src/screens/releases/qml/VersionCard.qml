pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Templates as T
import Trelliq.Theme
import Trelliq.Releases

// One version: name and menu, description, status chip and dates; a tap opens its issues.
// The card and its menu button are the bare control templates with their own look: the
// style's ripples and icon labels would make each card several times dearer to build, and
// a project's first screen of cards is built in one frame. Its parts are placed by their
// own bindings, not by layouts, so that each text is laid out once, at its width.
T.ItemDelegate {
    id: card

    required property ReleasesScreenAdapter adapter
    required property int index
    required property string versionId
    required property string name
    required property string description
    required property string statusLabel
    required property string statusColorKey
    required property string dateLine
    required property bool busy
    readonly property color statusBase: card.statusColorKey !== "" ? Theme.colors[card.statusColorKey] : "#4caf50"
    readonly property color statusFill: Qt.tint(Theme.colors.TextFieldBackground,
                                                Qt.rgba(card.statusBase.r, card.statusBase.g, card.statusBase.b, 0.12))
    readonly property color statusColor: Theme.legibleOn(card.statusBase, card.statusFill)

    objectName: "versionCard_" + index
    implicitHeight: (dates.visible ? dates.y + dates.height : chip.y + chip.height) + bottomPadding
    padding: 12
    highlighted: card.adapter.selectedVersionId === card.versionId
    onClicked: card.adapter.tapVersion(card.index)
    background: Rectangle {
        radius: 8
        color: Theme.colors.TextFieldBackground
        border.width: card.highlighted ? 1 : 0.5
        border.color: card.highlighted ? Theme.colors.AccentColor : Theme.colors.TableBorder
    }
    Text {
        id: title

        textFormat: Text.PlainText
        objectName: "versionName_" + card.index
        x: card.leftPadding
        y: card.topPadding
        width: (card.busy ? busyMark.x : menu.x) - 5 - x
        height: menu.height
        verticalAlignment: Text.AlignVCenter
        text: card.name
        elide: Text.ElideRight
        font.weight: Font.DemiBold
        font.pixelSize: 15
        color: Theme.colors.PrimaryText
    }
    // Made only while the version's change runs. A file, not an inline component: the
    // tab is made inside the project screen's Loader, where Qt 6.4 refuses bound ones.
    Loader {
        id: busyMark

        objectName: "versionBusy_" + card.index
        active: card.busy
        visible: active
        x: menu.x - 5 - width
        y: card.topPadding + 10
        width: 20
        height: 20
        source: "VersionBusyMark.qml"
    }
    T.ToolButton {
        id: menu

        objectName: "versionMenu_" + card.index
        x: card.width - card.rightPadding - width
        y: card.topPadding
        width: 40
        height: 40
        text: "\u22EE"
        onClicked: card.adapter.openActions(card.index)
        contentItem: menuGlyph
        Text {
            id: menuGlyph

            textFormat: Text.PlainText
            text: menu.text
            font.pixelSize: 18
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            color: Theme.colors.GrayText
        }
    }
    Text {
        id: about

        textFormat: Text.PlainText
        objectName: "versionAbout_" + card.index
        x: card.leftPadding
        y: title.y + title.height + 6
        width: card.availableWidth
        visible: card.description !== ""
        text: card.description
        maximumLineCount: 3
        elide: Text.ElideRight
        wrapMode: Text.WordWrap
        color: Theme.colors.LightGrayText
    }
    Rectangle {
        id: chip

        objectName: "versionStatus_" + card.index
        x: card.leftPadding
        y: (about.visible ? about.y + about.height : title.y + title.height) + 6
        // Whole pixels, as a layout would give it, so that the label sits on the pixel grid.
        width: Math.ceil(status.implicitWidth) + 16
        height: Math.ceil(status.implicitHeight) + 6
        radius: 10
        color: card.statusFill
        border.color: card.statusBase
        Text {
            id: status

            textFormat: Text.PlainText
            anchors.centerIn: parent
            text: card.statusLabel
            font.pixelSize: 12
            color: card.statusColor
        }
    }
    Text {
        id: dates

        textFormat: Text.PlainText
        objectName: "versionDates_" + card.index
        x: card.leftPadding
        y: chip.y + chip.height + 6
        width: card.availableWidth
        visible: card.dateLine !== ""
        text: card.dateLine
        elide: Text.ElideRight
        font.pixelSize: 12
        color: Theme.colors.LightGrayText
    }
}
