pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Trelliq.Theme
import Trelliq.CoreWidgets
import Trelliq.AssetManagement

// The details tab: the rows once loaded (pulled down, they load again), the skeleton cards
// while loading, the failure's text.
Item {
    id: tab

    required property ObjectDetailsScreenAdapter adapter

    objectName: "objectDetailsTab"

    ObjectDetailsShimmer {
        x: 15
        y: 5
        width: tab.width - 30
        visible: tab.adapter.kind === "ObjectDetailsLoading"
    }

    ListView {
        id: rows

        objectName: "objectDetailRows"
        anchors.fill: parent
        anchors.leftMargin: 15
        anchors.rightMargin: 15
        anchors.topMargin: 5
        visible: tab.adapter.kind === "ObjectDetailsLoaded"
        clip: true
        boundsBehavior: Flickable.DragOverBounds
        model: tab.adapter.data.rows ?? []
        onDragEnded: {
            if (rows.verticalOvershoot < -60)
                tab.adapter.refresh()
        }
        delegate: ObjectDetailRow {
            required property var modelData

            field: modelData
            width: ListView.view.width
            onChipTapped: chip => tab.adapter.openChip(index, chip)
            onLinkedTapped: (section, at) => tab.adapter.openLinked(index, section, at)
            onLozengeTapped: (section, at) => tab.adapter.openTransitions(index, section, at)
            onAddFiles: tab.adapter.addAttachments()
            onDeleteFile: at => tab.adapter.deleteAttachment(index, at)
        }
    }

    Label {
        objectName: "objectDetailsError"
        anchors.centerIn: parent
        width: tab.width - 40
        visible: tab.adapter.kind === "ObjectDetailsLoadingError"
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        textFormat: Text.PlainText
        text: tab.adapter.data.message ?? ""
        font.family: "MontserratMedium"
        color: Theme.colors.LightGrayText
    }
}
