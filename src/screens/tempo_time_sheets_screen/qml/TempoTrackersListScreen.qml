pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Trelliq.Theme
import Trelliq.CoreWidgets
import Trelliq.Navigation as Nav

// The page the tracker strip opens: its title and a close action.
Page {
    id: screen

    objectName: "tempoTrackers"
    background: Rectangle { color: Theme.colors.Background }

    header: TempoTitleBar {
        title: "Trackers"
        centred: true
        ToolButton {
            objectName: "tempoTrackersClose"
            contentItem: GlyphIcon { name: "close"; color: Theme.colors.GrayText }
            onClicked: Nav.Navigator.pop()
        }
    }
}
