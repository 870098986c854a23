pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Trelliq.Theme
import Trelliq.CoreWidgets
import Trelliq.Localization
import Trelliq.AssetManagement

// The Assets workspace's schemas with a search over them and the workspace; a row shows the
// schema's type tree.
Page {
    id: screen

    readonly property var rows: schemas.data.rows ?? []

    objectName: "objectSchemaList"
    background: Rectangle {
        color: Theme.colors.Background
    }

    ObjectSchemaListAdapter {
        id: schemas

        onSearchCleared: bar.searchText = ""
    }

    header: AssetsTopBar {
        id: bar

        name: "schemas"
        width: screen.width
        title: Texts.text("objectSchemas", "Object Schemas")
        actionsShown: schemas.showActions
        searchShown: schemas.kind === "ObjectSchemasListLoaded"
        suffixIcon: schemas.suffixIconFor(searchText)
        onTitleTapped: schemas.openHomeSheet()
        onCreateTapped: schemas.create()
        onScanTapped: schemas.scan()
        onSearchOpened: schemas.searchOpened()
        onSearchChanged: text => schemas.searchChanged(text)
        onSearchClosed: schemas.searchClosed()
        onSuffixTapped: schemas.suffixTapped(searchText)
    }

    // Ten shimmering rows while the workspace loads.
    Column {
        objectName: "schemasLoading"
        visible: schemas.kind === "ObjectSchemasListLoading"
        x: 16
        y: 12
        spacing: 14
        Repeater {
            model: 10
            Rectangle {
                required property int index

                width: screen.width - 32
                height: 40
                radius: 6
                color: index % 2 ? Theme.colors.ShimmerBase : Theme.colors.ShimmerHighlight
            }
        }
    }

    NoResults {
        objectName: "schemasMessage"
        anchors.fill: parent
        visible: schemas.kind === "ObjectSchemasListLoadingError"
                 || (schemas.kind === "ObjectSchemasListLoaded" && schemas.data.empty === true)
        message: schemas.kind === "ObjectSchemasListLoadingError" ? schemas.data.message ?? ""
                                                                   : Texts.text("objectSchemasEmpty", "No object schemas to display")
        onDragEnded: if (verticalOvershoot < -60) schemas.refresh()
    }

    // The site has no Assets set up.
    Flickable {
        objectName: "schemasConfiguration"
        anchors.fill: parent
        visible: schemas.kind === "AssetsConfigurationRequired"
        contentHeight: configuration.height
        boundsBehavior: Flickable.DragOverBounds
        onDragEnded: if (verticalOvershoot < -60) schemas.refresh()

        Column {
            id: configuration

            width: screen.width
            topPadding: screen.height * 0.15
            spacing: 12
            Label {
                width: parent.width - 32
                x: 16
                textFormat: Text.PlainText
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: Texts.text("assetsModuleNotEnabled", "Assets Module Not Enabled")
                font.pixelSize: 18
                font.bold: true
                color: Theme.colors.GrayText
            }
            Label {
                width: parent.width - 32
                x: 16
                textFormat: Text.PlainText
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: Texts.text("assetsModuleNotEnabledDescription",
                                 "It seems the Assets module is not installed or enabled on your Jira instance.")
                color: Theme.colors.LightGrayText
            }
            Button {
                objectName: "schemasLearnMore"
                anchors.horizontalCenter: parent.horizontalCenter
                flat: true
                text: Texts.text("learnMore", "Learn more")
                onClicked: schemas.learnMore()
            }
        }
    }

    // No rows of its own: the global search section alone.
    Flickable {
        objectName: "schemasSectionOnly"
        anchors.fill: parent
        visible: schemas.kind === "ObjectSchemasListLoaded" && schemas.data.sectionOnly === true
        contentHeight: sectionOnly.height
        boundsBehavior: Flickable.DragOverBounds

        OthersSection {
            id: sectionOnly

            width: screen.width
            view: schemas.data.section ?? ({})
            onObjectTapped: index => schemas.openSectionRow(true, index)
            onTypeTapped: index => schemas.openSectionRow(false, index)
        }
    }

    ListView {
        objectName: "schemasList"
        anchors.fill: parent
        visible: schemas.kind === "ObjectSchemasListLoaded" && schemas.data.empty !== true && schemas.data.sectionOnly !== true
        clip: true
        boundsBehavior: Flickable.DragOverBounds
        onDragEnded: if (verticalOvershoot < -60) schemas.refresh()
        model: screen.rows
        delegate: MouseArea {
            id: row

            required property var modelData
            required property int index

            objectName: "schemaRow_" + index
            width: ListView.view.width
            height: 60
            onClicked: schemas.openSchema(row.index)
            Item {
                anchors.fill: parent
                anchors.leftMargin: 16
                anchors.rightMargin: 16
                GlyphIcon {
                    id: icon

                    width: 40
                    height: 40
                    anchors.verticalCenter: parent.verticalCenter
                    name: "appsGrid"
                    color: Theme.colors.PrimaryColor
                }
                Label {
                    anchors.left: icon.right
                    anchors.leftMargin: 12
                    anchors.right: count.left
                    anchors.verticalCenter: parent.verticalCenter
                    textFormat: Text.PlainText
                    text: row.modelData.label
                    elide: Text.ElideRight
                    color: Theme.colors.GrayText
                }
                Label {
                    id: count

                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    textFormat: Text.PlainText
                    text: row.modelData.count
                    color: Theme.colors.LightGrayText
                }
            }
        }
        footer: OthersSection {
            width: ListView.view.width
            visible: schemas.data.section !== undefined
            view: schemas.data.section ?? ({})
            onObjectTapped: index => schemas.openSectionRow(true, index)
            onTypeTapped: index => schemas.openSectionRow(false, index)
        }
    }
}
