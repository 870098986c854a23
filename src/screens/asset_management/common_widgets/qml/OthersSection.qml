pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Trelliq.Theme
import Trelliq.CoreWidgets

// The workspace-wide results under a list: a spinner while they load, then the objects and the
// object types found (two open groups when there are both).
Column {
    id: section

    required property var view

    signal objectTapped(int index)
    signal typeTapped(int index)

    readonly property string form: view.form ?? "empty"

    padding: 8
    spacing: 8

    Label {
        objectName: "othersHeading"
        visible: section.form !== "empty"
        textFormat: Text.PlainText
        text: section.view.heading ?? ""
        font.pixelSize: 16
        font.bold: true
        color: Theme.colors.GrayText
        bottomPadding: 12
    }
    BusyIndicator {
        objectName: "othersLoading"
        visible: section.form === "loading"
        running: visible
        anchors.horizontalCenter: parent.horizontalCenter
    }
    OthersGroup {
        objectName: "othersObjects"
        width: section.width - 16
        visible: section.form === "objects" || section.form === "groups"
        title: section.view.objectsTitle ?? ""
        rows: section.view.objects ?? []
        foldable: section.form === "groups"
        rowName: "othersObject"
        onTapped: index => section.objectTapped(index)
    }
    OthersGroup {
        objectName: "othersTypes"
        width: section.width - 16
        visible: section.form === "types" || section.form === "groups"
        title: section.view.typesTitle ?? ""
        rows: section.view.types ?? []
        foldable: section.form === "groups"
        rowName: "othersType"
        onTapped: index => section.typeTapped(index)
    }
}
