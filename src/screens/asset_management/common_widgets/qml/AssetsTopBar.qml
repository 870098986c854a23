pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Trelliq.Theme
import Trelliq.CoreWidgets
import Trelliq.AppUtil
import Trelliq.Localization

// The bar of an Assets list: an optional back arrow, the title with the home sheet's badge,
// the create and scan buttons, and the expanding search field.
Item {
    id: bar

    required property string name
    required property string title
    property bool backShown: false
    property bool actionsShown: false
    property bool searchShown: false
    property alias suffixIcon: search.suffixIcon
    property alias searchOpen: search.open
    property alias searchText: search.text

    signal backTapped()
    signal titleTapped()
    signal createTapped()
    signal scanTapped()
    signal searchOpened()
    signal searchChanged(string text)
    signal searchClosed()
    signal suffixTapped()

    implicitHeight: 56

    Row {
        anchors.left: parent.left
        anchors.leftMargin: 4
        height: parent.height
        visible: !search.open
        spacing: 4
        ToolButton {
            objectName: bar.name + "Back"
            visible: bar.backShown
            anchors.verticalCenter: parent.verticalCenter
            contentItem: GlyphIcon {
                name: "back"
                color: Theme.colors.GrayText
            }
            onClicked: bar.backTapped()
        }
        MouseArea {
            objectName: bar.name + "TitleTap"
            width: titleLine.implicitWidth
            height: parent.height
            onClicked: bar.titleTapped()

            Row {
                id: titleLine

                anchors.verticalCenter: parent.verticalCenter
                spacing: 5
                Label {
                    objectName: bar.name + "Title"
                    textFormat: Text.PlainText
                    anchors.verticalCenter: parent.verticalCenter
                    width: Math.min(implicitWidth, bar.width - 220)
                    text: bar.title
                    elide: Text.ElideRight
                    font.pixelSize: 18
                    font.bold: true
                    color: Theme.colors.GrayText
                }
                HomeSheetBadge {
                    anchors.verticalCenter: parent.verticalCenter
                }
            }
        }
    }

    Row {
        anchors.right: parent.right
        anchors.rightMargin: 4
        height: parent.height
        layoutDirection: Qt.RightToLeft
        AnimSearchBar {
            id: search

            objectName: bar.name + "Search"
            visible: bar.searchShown
            anchors.verticalCenter: parent.verticalCenter
            openWidth: bar.width - 8
            helpText: Texts.text("startSearching", "Start Searching...")
            debounce: true
            openAction: () => bar.searchOpened()
            changeAction: text => bar.searchChanged(text)
            closeAction: () => {
                search.text = "";
                bar.searchClosed();
            }
            suffixAction: () => bar.suffixTapped()
        }
        ToolButton {
            objectName: bar.name + "Scan"
            visible: bar.actionsShown
            anchors.verticalCenter: parent.verticalCenter
            ToolTip.text: "scan qr code"
            contentItem: GlyphIcon {
                name: "qrCode"
                color: Theme.colors.GrayText
            }
            onClicked: bar.scanTapped()
        }
        ToolButton {
            objectName: bar.name + "Create"
            visible: bar.actionsShown
            anchors.verticalCenter: parent.verticalCenter
            contentItem: GlyphIcon {
                name: "plus"
                color: Theme.colors.GrayText
            }
            onClicked: bar.createTapped()
        }
    }
}
