import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Trelliq.Theme
import Trelliq.AppUtil
import Trelliq.CoreWidgets
import Trelliq.Localization
import Trelliq.SettingsScreen

// The Settings page of the home shell: the account's header, its two
// buttons and the settings rows; on a tablet the sub-screen a row opened
// stands in the detail pane beside them.
// The panes are components that CustomTwoPane's loaders build; Qt 6.4 cannot build
// bound components in another file, so they reach this file's ids through their
// creation context, which qmllint reads as unqualified.
// qmllint disable unqualified
Page {
    id: screen

    objectName: "settingsScreen"
    background: Rectangle {
        color: Theme.colors.Background
    }

    SettingsAdapter {
        id: tab
    }

    CustomTwoPane {
        anchors.fill: parent
        paneProportion: 0.4
        panePriority: tab.tablet ? "both" : "start"
        hideDivider: tab.data.hasPane !== true
        startPane: SettingsList {
            settings: tab
        }
        endPane: Rectangle {
            objectName: "settingsPane"
            color: Theme.colors.Background

            // Built anew whenever the pane's identity changes, over the frames that follow the
            // tap: the list beside it keeps being drawn while the sub-screen is made.
            Loader {
                id: pane

                objectName: "settingsPaneLoader"
                anchors.fill: parent
                asynchronous: true
                readonly property var view: tab.data.pane ?? ({})
                readonly property string identity: view.identity ?? ""

                onIdentityChanged: reload()
                Component.onCompleted: reload()

                function reload(): void {
                    if (pane.identity === "")
                        pane.source = "";
                    else
                        pane.setSource(pane.view.source, pane.view.properties);
                }
            }
        }
    }
}
