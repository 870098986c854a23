pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Trelliq.Theme
import Trelliq.Localization
import Trelliq.Releases

// The list area by the component's state: a spinner while loading, the error,
// the cards (pulled down, they load again), or nothing while a version is
// created or deleted.
Item {
    id: area

    required property ReleasesScreenAdapter adapter

    BusyIndicator {
        objectName: "releasesLoading"
        anchors.centerIn: parent
        visible: area.adapter.kind === "ReleasesInitial" || area.adapter.kind === "ReleasesLoading"
        running: visible
    }

    Text {
        textFormat: Text.PlainText
        objectName: "releasesError"
        anchors.centerIn: parent
        width: parent.width
        visible: area.adapter.kind === "ReleasesError"
        text: area.adapter.data.message ?? ""
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        color: Theme.legibleOn(Theme.colors.ErrorText, Theme.colors.Background)
    }

    ListView {
        id: list

        objectName: "releasesList"
        anchors.fill: parent
        visible: area.adapter.kind === "ReleasesLoaded"
        clip: true
        spacing: 6
        boundsBehavior: Flickable.DragOverBounds
        model: area.adapter.cards
        // Cards are made as they scroll into view (each is a few bare items): none beyond the
        // edges, which the first frame of a project's cards would otherwise wait for.
        cacheBuffer: 0
        onDragEnded: if (verticalOvershoot < -60) area.adapter.refresh()
        // A list that comes in makes its cards at once, in the wait for the next frame,
        // instead of in that frame's polish, which would only then begin to make them.
        onVisibleChanged: if (visible) list.forceLayout()
        delegate: VersionCard {
            adapter: area.adapter
            width: ListView.view.width
        }

        Text {
            textFormat: Text.PlainText
            objectName: "releasesEmpty"
            visible: list.count === 0
            anchors.horizontalCenter: parent.horizontalCenter
            y: 80
            text: Texts.text("no_releases_found", "No releases found")
            color: Theme.colors.LightGrayText
        }
    }
}
