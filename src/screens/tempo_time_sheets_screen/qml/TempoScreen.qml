pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Trelliq.Theme
import Trelliq.CoreWidgets
import Trelliq.Localization
import Trelliq.Navigation as Nav
import Trelliq.TempoTimeSheets

// The Tempo menu: My Work, Submit Timesheets and Tracker, each the home page's new content.
Page {
    id: screen

    objectName: "tempoMenu"
    background: Rectangle { color: Theme.colors.Background }

    TempoMenuAdapter { id: menu }

    header: TempoTitleBar {
        title: "Tempo"
        opensHomeSheet: true
        onTitleTapped: menu.openHomeSheet()
    }

    Column {
        width: screen.width
        Repeater {
            model: [
                { "name": "tempoMyWork", "icon": "calendarMonth", "text": Texts.text("myWorkOption", "My Work") },
                { "name": "tempoSubmitTimesheets", "icon": "timer", "text": Texts.text("submitTimesheetsOption", "Submit Timesheets") },
                { "name": "tempoTracker", "icon": "appsGrid", "text": Texts.text("trackerOption", "Tracker") }
            ]
            delegate: ItemDelegate {
                id: row

                required property var modelData
                required property int index

                objectName: row.modelData.name
                width: screen.width
                height: 64
                onClicked: {
                    if (row.index === 0)
                        menu.openMyWork();
                    else if (row.index === 1)
                        menu.openSubmitTimesheets();
                    else
                        menu.openTracker();
                }
                contentItem: Row {
                    spacing: 16
                    leftPadding: 8
                    GlyphIcon {
                        anchors.verticalCenter: parent.verticalCenter
                        name: row.modelData.icon
                        color: Theme.colors.PrimaryColor
                    }
                    Label {
                        anchors.verticalCenter: parent.verticalCenter
                        textFormat: Text.PlainText
                        text: row.modelData.text
                        font.weight: Font.Medium
                        font.pixelSize: Nav.Navigator.isDesktopOrTablet ? 20 : 18
                        color: Theme.colors.AccentColor
                    }
                }
                background: Rectangle {
                    color: "transparent"
                    Rectangle {
                        anchors.bottom: parent.bottom
                        width: parent.width
                        height: 1
                        color: Theme.colors.TableBorder
                    }
                }
            }
        }
    }
}
