import QtQuick
import QtQuick.Controls
import Trelliq.Theme
import Trelliq.CoreWidgets
import Trelliq.Navigation as Nav

// One chip of an attribute: a round picture when it has one, the label on one line.
Rectangle {
    id: chip

    property string label
    property string pictureUrl
    property bool showPicture: false
    property color labelColour: Theme.colors.LightGrayText

    signal tapped()

    objectName: "detailsChip"
    implicitWidth: content.implicitWidth + 16
    implicitHeight: 36
    radius: height / 2
    color: Qt.alpha(Theme.colors.LightGrayText, 0.12)

    Row {
        id: content

        x: 8
        anchors.verticalCenter: parent.verticalCenter
        spacing: 6

        Rectangle {
            visible: chip.showPicture
            width: 28
            height: 28
            radius: 14
            color: Theme.colors.LightGrayText

            NetworkImage {
                anchors.centerIn: parent
                width: 20
                height: 20
                round: true
                url: chip.pictureUrl
            }
        }
        Label {
            objectName: "detailsChipLabel"
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(implicitWidth, (chip.Window.window ? chip.Window.window.width : 400) * 0.7)
            textFormat: Text.PlainText
            text: chip.label
            elide: Text.ElideRight
            maximumLineCount: 1
            font.pixelSize: Nav.Navigator.isDesktopOrTablet ? 16 : 14
            color: chip.labelColour
        }
    }
    TapHandler {
        onTapped: chip.tapped()
    }
}
