pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Trelliq.Navigation as Nav
import Trelliq.Theme
import Trelliq.HomeScreen

// The home shell: the Home page (the account's home page), Search, Create on
// phones, Notifications and Settings; a bar on phones, a side rail on large
// windows. The pages keep their state while another one is shown.
Page {
    id: screen

    // The page to open on ("Settings" after an account switch).
    property string page

    objectName: "home"
    focus: true
    background: Rectangle {
        color: Theme.colors.Background
    }

    HomeScreenAdapter {
        id: shell

        initialPage: screen.page
        largeLayout: Nav.Navigator.isDesktopOrTablet
    }

    Keys.onBackPressed: shell.back()

    // 0 on phones, 1 on large windows, eased over 400 ms.
    property real railProgress: shell.largeLayout ? 1 : 0
    Behavior on railProgress {
        NumberAnimation {
            duration: 400
            easing.type: Easing.InOutQuad
        }
    }

    RowLayout {
        anchors.fill: parent
        spacing: 0

        HomeSideRail {
            objectName: "homeRail"
            Layout.fillHeight: true
            Layout.preferredWidth: width
            shell: shell
            progress: screen.railProgress
        }

        ColumnLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: 0

            StackLayout {
                Layout.fillWidth: true
                Layout.fillHeight: true
                currentIndex: shell.pageOrder

                Item {
                    objectName: "homePage"

                    BusyIndicator {
                        objectName: "homeLoading"
                        anchors.centerIn: parent
                        visible: shell.kind === "Initial"
                        running: visible
                    }
                    HomePageLoader {
                        objectName: "homeContent"
                        anchors.fill: parent
                        view: shell.homeView
                    }
                }
                HomePageLoader {
                    objectName: "searchPage"
                    // Made once the page is first shown, and asked again once the shell has
                    // its services (and state).
                    view: shell.kind === "" || !shell.searchOpened ? ({}) : shell.pageView("advancedSearch")
                }
                // The pages below are asked for again once the shell has its services:
                // a binding that reads nothing that changes would keep the empty view.
                HomePageLoader {
                    objectName: "createPage"
                    view: shell.kind === "" || shell.largeLayout || !shell.createOpened ? ({}) : shell.pageView("createHome")
                }
                HomePageLoader {
                    id: notificationsPage

                    objectName: "notificationsPage"
                    view: shell.kind === "" ? ({}) : shell.pageView("notifications", {isWide: shell.largeLayout})
                }
                // The page is made once; the layout it was made for changes with the window.
                Binding {
                    target: notificationsPage.item
                    property: "isWide"
                    value: shell.largeLayout
                    when: notificationsPage.item !== null
                }
                HomePageLoader {
                    objectName: "settingsPage"
                    view: shell.kind === "" ? ({}) : shell.pageView("settings")
                }
            }

            HomeBottomBar {
                objectName: "homeBar"
                Layout.fillWidth: true
                visible: !shell.largeLayout
                shell: shell
            }
        }
    }
}
