pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Trelliq.Theme
import Trelliq.Localization
import Trelliq.Releases

// The releases tab: search and status chip over the version cards, the "+"
// button, the message bar after an action and, on a tablet, the chosen
// version's issues beside the list.
Item {
    id: screen

    required property var project
    property var board
    property bool isProjectTab: false

    objectName: "projectReleases"

    ReleasesScreenAdapter {
        id: releases

        project: screen.project
        paneWidth: pane.width
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.colors.Background
    }

    Item {
        id: column

        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.margins: 12
        width: releases.tablet ? 360 : parent.width - 24

        RowLayout {
            id: filters

            anchors.left: parent.left
            anchors.right: parent.right
            spacing: 8
            TextField {
                objectName: "releasesSearch"
                Layout.fillWidth: true
                leftPadding: 32
                placeholderText: Texts.text("search", "Search")
                placeholderTextColor: Theme.colors.Hint
                color: Theme.colors.PrimaryText
                onTextChanged: releases.search(text)
                background: Rectangle {
                    radius: 8
                    color: Theme.colors.TextFieldBackground
                    border.color: Theme.colors.TableBorder
                    Text {
                        anchors.left: parent.left
                        anchors.leftMargin: 10
                        anchors.verticalCenter: parent.verticalCenter
                        text: "\u2315"
                        color: Theme.colors.GrayText
                        font.pixelSize: 16
                    }
                }
            }
            Button {
                objectName: "releasesStatusChip"
                flat: true
                text: releases.chipLabel + " \u25BE"
                palette.buttonText: Theme.colors.PrimaryText
                onClicked: releases.openStatusFilter()
                background: Rectangle {
                    radius: 8
                    color: Theme.colors.TextFieldBackground
                    border.color: Theme.colors.TableBorder
                }
            }
        }

        ReleasesList {
            adapter: releases
            anchors.top: filters.bottom
            anchors.topMargin: 24
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
        }
    }

    Item {
        id: pane

        objectName: "releasesPane"
        visible: releases.tablet
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.left: column.right
        anchors.leftMargin: 12
        anchors.right: parent.right

        Text {
            textFormat: Text.PlainText
            objectName: "releasesSelectHint"
            anchors.centerIn: parent
            visible: releases.selectedVersionId === ""
            text: Texts.text("select_release", "Select a release")
            color: Theme.colors.LightGrayText
        }
        // Made again for each chosen version, and when the pane's width calls for another screen.
        Repeater {
            model: releases.tablet && releases.paneScreen !== "" ? [releases.selectedVersionId] : []
            Loader {
                id: paneBody

                required property string modelData

                objectName: "releasesPane_" + modelData
                width: parent.width
                height: parent.height
                Component.onCompleted: paneBody.setSource(releases.paneSource, releases.paneProperties)
            }
        }
    }

    RoundButton {
        objectName: "releasesCreateButton"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 16
        width: 44
        height: 44
        text: "+"
        font.pixelSize: 22
        palette.button: Theme.colors.AccentColor
        palette.buttonText: Theme.readableOn(Theme.colors.AccentColor)
        onClicked: releases.openCreate()
    }

    ReleasesMessageBar {
        text: releases.messageText
        visible: releases.messageVisible
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 72
        width: Math.min(parent.width - 32, 480)
    }
}
