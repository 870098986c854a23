pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Trelliq.Theme
import Trelliq.CoreWidgets
import Trelliq.JiraProductDiscovery

// One choice of the picked field: its check box or radio button, then the parts its kind
// shows (avatar, name or operator, chip, status, number inputs). A tap on the row flips it.
ItemDelegate {
    id: row

    required property var modelData
    required property int index
    required property FilterBottomSheet sheet
    required property real maxTextWidth

    padding: 0
    bottomPadding: row.modelData.radio || row.modelData.avatar ? 15 : 4
    onClicked: sheet.toggle(index)

    contentItem: Flow {
        width: row.availableWidth
        spacing: 10
        CheckBox {
            objectName: "filterCheck_" + row.index
            visible: !row.modelData.radio
            checked: row.modelData.checked
            onClicked: row.sheet.toggle(row.index)
        }
        RadioButton {
            objectName: "filterRadio_" + row.index
            visible: row.modelData.radio
            checked: row.modelData.checked
            onClicked: row.sheet.toggle(row.index)
        }
        Item {
            visible: row.modelData.avatar
            width: 30
            height: 40
            NetworkImage {
                anchors.verticalCenter: parent.verticalCenter
                width: 20
                height: 20
                round: true
                visible: row.modelData.avatarUrl !== ""
                url: row.modelData.avatarUrl ?? ""
            }
            GlyphIcon {
                anchors.verticalCenter: parent.verticalCenter
                width: 20
                height: 20
                visible: (row.modelData.avatarUrl ?? "") === ""
                name: "person"
                color: Theme.colors.PrimaryText
            }
        }
        Label {
            visible: !row.modelData.chip && !row.modelData.status
            topPadding: 10
            bottomPadding: 10
            // A long operator wraps rather than losing its end.
            width: Math.min(implicitWidth, row.maxTextWidth)
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
            text: row.modelData.text
            color: Theme.colors.PrimaryText
        }
        Label {
            visible: row.modelData.chip || row.modelData.status
            height: 30
            y: 5
            leftPadding: 8
            rightPadding: 8
            width: Math.min(implicitWidth, row.maxTextWidth)
            verticalAlignment: Text.AlignVCenter
            textFormat: Text.PlainText
            text: row.modelData.text
            elide: Text.ElideRight
            font.weight: Font.DemiBold
            color: (row.modelData.chipColor ?? "") !== "" ? (row.modelData.chipOnLight ? "#172B4D" : "#FFFFFF")
                                                         : row.modelData.chipGrey ? Theme.colors.GrayText : Theme.colors.PrimaryText
            background: Rectangle {
                radius: 5
                color: (row.modelData.chipColor ?? "") !== "" ? row.modelData.chipColor : Theme.colors.UnselectedChip
            }
        }
        Repeater {
            model: row.modelData.inputs
            delegate: TextField {
                required property int index

                objectName: "filterNumber_" + index
                width: 100
                height: 40
                text: index === 0 ? row.modelData.from : row.modelData.to
                placeholderText: "0"
                inputMethodHints: Qt.ImhDigitsOnly
                color: Theme.colors.AccentColor
                onTextEdited: index === 0 ? row.sheet.setFrom(text) : row.sheet.setTo(text)
            }
        }
    }
}
