import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Trelliq.Theme
import Trelliq.Localization
import Trelliq.CoreWidgets
import Trelliq.IssueDetails

// A label after its icon: a round network picture when there is an address, else the given
// drawing, else none. The label is tappable only when the row is `clickable`.
RowLayout {
    id: row

    property string label
    property string imageUrl
    property bool updateUrl: true
    property string svgString
    property color svgIconColor: "transparent"
    property string errorSvg
    property real iconSize: 15
    property real paddingBetweenTextAndImage: 8
    property int maxLableLines: 3
    property color textColor: Theme.colors.GrayText
    property bool clickable: false
    property real padding: 0

    signal clicked()

    readonly property bool rightToLeft: AppTexts.rightToLeft
    readonly property bool picture: row.imageUrl !== ""
    // The large picture failed: the address as given is asked instead.
    property bool largeFailed: false

    onImageUrlChanged: row.largeFailed = false

    layoutDirection: row.rightToLeft ? Qt.RightToLeft : Qt.LeftToRight
    spacing: 0

    Item {
        implicitWidth: row.padding
    }
    NetworkImage {
        objectName: "rowPicture"
        visible: row.picture
        Layout.preferredWidth: row.iconSize
        Layout.preferredHeight: row.iconSize
        Layout.rightMargin: 8
        Layout.leftMargin: row.rightToLeft ? 8 : 0
        url: !row.picture ? "" : row.largeFailed ? row.imageUrl : CommonUi.rowImageUrl(row.imageUrl, row.updateUrl)
        errorSvg: row.errorSvg
        round: true
        onFailedChanged: if (failed) row.largeFailed = true
    }
    SvgImage {
        objectName: "rowDrawing"
        visible: !row.picture && row.svgString !== ""
        Layout.preferredWidth: row.iconSize
        Layout.preferredHeight: row.iconSize
        Layout.rightMargin: row.rightToLeft ? 0 : row.paddingBetweenTextAndImage
        Layout.leftMargin: row.rightToLeft ? row.paddingBetweenTextAndImage : 0
        svg: row.svgIconColor.a > 0 ? row.svgString.replace(/currentColor/g, row.svgIconColor.toString()) : row.svgString
    }
    Label {
        textFormat: Text.PlainText
        objectName: "rowLabel"
        Layout.fillWidth: true
        text: row.label
        maximumLineCount: row.maxLableLines
        wrapMode: Text.Wrap
        font.pixelSize: 16
        font.weight: Font.Normal
        color: row.textColor
        horizontalAlignment: row.rightToLeft ? Text.AlignRight : Text.AlignLeft

        TapHandler {
            enabled: row.clickable
            onTapped: row.clicked()
        }
    }
    Item {
        implicitWidth: row.padding
    }
}
