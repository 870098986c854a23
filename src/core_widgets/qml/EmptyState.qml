pragma ComponentBehavior: Bound
import QtQuick
import Trelliq.Theme
import Trelliq.CoreWidgets

// The placeholder of an empty or failed page: picture, title, message and an
// optional action label.
Item {
    id: root

    required property string title
    required property string message
    property string actionLabel
    property var action: null
    /// The action label's object name, for tests that tap it.
    property string actionName
    property url rasterAsset
    property string svgAsset
    property url defaultPicture: "qrc:/Trelliq/CoreWidgets/assets/no_result.png"

    implicitWidth: parent ? parent.width : 375
    implicitHeight: parent ? parent.height : 600

    Column {
        anchors.centerIn: parent
        width: parent.width
        spacing: 0

        Image {
            anchors.horizontalCenter: parent.horizontalCenter
            visible: root.svgAsset === ""
            width: 150
            height: 150
            fillMode: Image.PreserveAspectFit
            source: String(root.rasterAsset) !== "" ? root.rasterAsset : root.defaultPicture
        }
        SvgImage {
            anchors.horizontalCenter: parent.horizontalCenter
            visible: root.svgAsset !== "" && String(root.rasterAsset) === ""
            width: visible ? root.height / 4 : 0
            height: width
            svg: root.svgAsset
        }
        Item { width: 1; height: 20 }
        Text {
            textFormat: Text.PlainText
            width: parent.width
            text: root.title
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            font.family: "Montserrat"
            font.pixelSize: 18
            font.weight: Font.Bold
            color: Theme.colors.GrayText
        }
        Item { width: 1; height: 10 }
        Text {
            textFormat: Text.PlainText
            x: 20
            width: parent.width - 40
            text: root.message
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            font.family: "Montserrat"
            font.pixelSize: 14
            color: Theme.colors.LightGrayText
        }
        Item { width: 1; height: 10; visible: root.actionLabel !== "" }
        Text {
            objectName: root.actionName
            textFormat: Text.PlainText
            anchors.horizontalCenter: parent.horizontalCenter
            visible: root.actionLabel !== ""
            text: root.actionLabel
            font.family: "Montserrat"
            font.pixelSize: 14
            font.weight: Font.Medium
            color: Theme.colors.AccentColor
            MouseArea {
                anchors.fill: parent
                onClicked: if (typeof root.action === "function") root.action.call(root)
            }
        }
    }
}
