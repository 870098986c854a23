import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Trelliq.Theme
import Trelliq.Localization
import Trelliq.AppUtil
import Trelliq.AdvanceSearchScreen

// The advanced search: the builder, natural-language and JQL tabs under one
// Search button; on a wide window the result opens beside the form.
// The panes are components that CustomTwoPane's loaders build; they reach
// this file's ids through their creation context, which qmllint reads as
// unqualified.
// qmllint disable unqualified
Page {
    id: screen

    /// The shared files' paths, when the share screen pushed the screen.
    property var attachments: []
    readonly property bool searching: search.data.searching === true
    readonly property var result: search.data.result ?? ({})

    objectName: "advancedSearch"
    background: Rectangle {
        color: Theme.colors.Background
    }

    AdvancedSearchScreenAdapter {
        id: search
        attachments: screen.attachments
    }

    onWidthChanged: search.setWidth(screen.width)
    Component.onCompleted: search.setWidth(screen.width)

    CustomTwoPane {
        anchors.fill: parent
        followsProportion: true
        paneProportion: search.startShare
        panePriority: search.isDesktopLarge ? "both" : "start"
        startPane: ColumnLayout {
            spacing: 0

            RowLayout {
                Layout.fillWidth: true
                Layout.preferredHeight: 56
                Layout.leftMargin: 16
                Layout.rightMargin: 8

                Label {
                    objectName: "advancedSearchTitle"
                    Layout.fillWidth: true
                    textFormat: Text.PlainText
                    text: Texts.text("issueSearch", "Issue Search")
                    elide: Text.ElideRight
                    font.pixelSize: 18
                    font.bold: true
                    color: Theme.colors.GrayText
                }
                BusyIndicator {
                    objectName: "searchBusy"
                    visible: screen.searching
                    running: visible
                    Layout.preferredWidth: 20
                    Layout.preferredHeight: 20
                }
                Button {
                    objectName: "searchButton"
                    visible: !screen.searching
                    flat: true
                    text: Texts.text("search", "SEARCH")
                    palette.buttonText: Theme.colors.AccentColor
                    onClicked: search.search(pages.currentIndex, naturalLanguage.question, jqlPage.jql)
                }
            }
            // A narrow window scrolls the tabs instead of cutting their titles short.
            Flickable {
                id: tabScroll

                Layout.fillWidth: true
                Layout.preferredHeight: 40
                contentWidth: tabBar.width
                flickableDirection: Flickable.HorizontalFlick
                boundsBehavior: Flickable.StopAtBounds
                clip: true

                CustomTabBar {
                    id: tabBar

                    objectName: "searchTabs"
                    width: Math.max(tabScroll.width, implicitWidth)
                    height: 40
                    tabs: [
                        { title: Texts.text("issueSearch", "Issue Search") },
                        { title: Texts.text("naturalLanguage", "Natural Language") },
                        { title: Texts.text("advancedSearch", "Advanced Search") }
                    ]
                    controller: pages
                    onTabSelected: index => pages.currentIndex = index
                }
            }
            StackLayout {
                id: pages

                objectName: "searchPages"
                Layout.fillWidth: true
                Layout.fillHeight: true
                onCurrentIndexChanged: search.tabShown(pages.currentIndex)

                IssueSearchScreen {
                    adapter: search
                }
                NaturalLanguageSearchScreen {
                    id: naturalLanguage
                    adapter: search
                    shown: pages.currentIndex === 1
                }
                AdvancedSearchPage {
                    id: jqlPage
                    adapter: search
                    shown: pages.currentIndex === 2
                }
            }
        }
        endPane: Rectangle {
            objectName: "searchResultPane"
            color: Theme.colors.Background

            Loader {
                id: resultLoader

                objectName: "searchResult"
                anchors.fill: parent
                readonly property string identity: screen.result.identity ?? ""
                onIdentityChanged: reload()
                Component.onCompleted: reload()

                function reload(): void {
                    if (identity === "")
                        source = "";
                    else
                        setSource(screen.result.source, screen.result.properties);
                }
            }
        }
    }
}
