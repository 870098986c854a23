pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Trelliq.Theme
import Trelliq.CoreWidgets
import Trelliq.JiraProductDiscovery

// The group-by sheet: the chosen field with its clear mark, and the fields able to group. Its
// state is made afresh each time it opens.
JpdSheetPanel {
    id: panel

    required property JiraProductDiscoveryAdapter discovery

    title: controller.text("groupBy", "Group by")
    height: parent.height
    onAboutToShow: {
        controller.discovery = null;
        controller.discovery = panel.discovery;
    }

    GroupByBottomSheet {
        id: controller

        objectName: "groupByController"
    }

    // The group-by sheet's button: a clear mark beside a chosen field, else a chevron.
    component DeleteIconButton: ToolButton {
        id: button

        property bool chosen: false

        contentItem: GlyphIcon {
            name: button.chosen ? "close" : "chevronDown"
            color: button.chosen ? Theme.colors.LightGrayText : Theme.colors.SecondaryColor
        }
    }

    JpdSheetSearch {
        objectName: "groupBySheetSearch"
        sheet: controller
        focus: true
    }
    Label {
        Layout.fillWidth: true
        wrapMode: Text.Wrap
        textFormat: Text.PlainText
        text: controller.text("SelectAFieldTheDifferentValuesOfThatFieldWillBeSwimlanesInYourList",
                              "Select a field. The different values of that field will be swimlanes in your list.")
        color: Theme.colors.GrayText
    }
    Label {
        Layout.topMargin: 15
        textFormat: Text.PlainText
        text: controller.text("groupBy", "Group by")
        font.bold: true
        color: Theme.colors.PrimaryText
    }
    RowLayout {
        objectName: "groupByChosen"
        visible: controller.chosen !== undefined
        Layout.fillWidth: true
        Layout.preferredHeight: 50
        spacing: 10
        JpdFieldIcon {
            name: controller.chosen?.icon ?? ""
            color: Theme.colors.GrayText
        }
        Label {
            Layout.preferredWidth: panel.tablet ? 160 : panel.parent.width * 0.3
            textFormat: Text.PlainText
            text: controller.chosen?.name ?? ""
            font.bold: true
            elide: Text.ElideRight
            color: Theme.colors.GrayText
        }
        Item {
            Layout.fillWidth: true
        }
        DeleteIconButton {
            objectName: "groupByClear"
            chosen: controller.chosen !== undefined
            onClicked: controller.clear()
        }
    }
    Repeater {
        model: controller.fields
        delegate: FilterListTile {
            required property var modelData
            required property int index

            objectName: "groupByField_" + index
            Layout.fillWidth: true
            name: modelData.name
            fieldIcon: modelData.icon
            onClicked: controller.choose(index)
        }
    }
}
