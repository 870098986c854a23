import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Trelliq.Theme
import Trelliq.Localization

// A search field 42 high with a search icon and, while there is a text, a clear icon.
Rectangle {
    id: pill

    property bool showClear: false
    property alias text: field.text

    signal edited(string query)
    signal cleared()

    implicitHeight: 42
    radius: 8
    color: Theme.colors.TextFieldBackground

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 8
        anchors.rightMargin: 6
        spacing: 4
        Text {
            text: "\u2315"
            font.pixelSize: 18
            color: Theme.colors.GrayText
        }
        TextField {
            id: field

            objectName: "componentsSearch"
            Layout.fillWidth: true
            leftPadding: 2
            rightPadding: 2
            font.pixelSize: 13
            background: null
            placeholderText: Texts.text("searchComponents", "Search components")
            placeholderTextColor: Theme.colors.LightGrayText
            color: Theme.colors.PrimaryText
            onTextEdited: pill.edited(text)
        }
        ToolButton {
            objectName: "componentsSearchClear"
            visible: pill.showClear
            text: "\u2715"
            font.pixelSize: 14
            palette.buttonText: Theme.colors.GrayText
            onClicked: {
                field.text = "";
                pill.cleared();
            }
        }
    }
}
