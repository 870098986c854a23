pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Trelliq.Theme
import Trelliq.CoreWidgets
import Trelliq.JiraProductDiscovery

// An idea up close, sliding in from the right: its type, key and watchers, the summary, a row
// of the five sections and the section picked; the loading strip until the answers are in. On
// a phone it fills the screen and only the back arrow closes it; on a tablet it is 500 wide and
// a tap beside it or its close button closes it.
Popup {
    id: panel

    property JPDIssueDetails details
    required property JpdFieldContext fieldContext
    readonly property bool wide: panel.details?.wide ?? false
    // What the header's type draws once the details have gone: nothing.
    property jpdFieldView noType
    // The section row's names, taken once: the tabs stay laid out from one opening to the next.
    property var sectionNames: []

    objectName: "ideaDetails"
    parent: Overlay.overlay
    modal: true
    padding: 16
    width: panel.wide ? 500 : parent.width
    height: parent.height
    x: parent.width - width
    closePolicy: panel.wide ? Popup.CloseOnPressOutside | Popup.CloseOnEscape : Popup.CloseOnEscape
    Overlay.modal: Rectangle {
        color: Qt.rgba(0, 0, 0, 0.54)
    }
    enter: Transition {
        NumberAnimation {
            property: "x"
            from: panel.parent.width
            to: panel.parent.width - panel.width
            duration: Theme.animated ? 300 : 0
        }
    }
    exit: Transition {
        NumberAnimation {
            property: "x"
            to: panel.parent.width
            duration: Theme.animated ? 300 : 0
        }
    }
    background: Rectangle {
        color: Theme.colors.Background
    }

    onDetailsChanged: panel.show()
    Component.onCompleted: panel.show()
    onClosed: panel.details?.close()

    function show(): void {
        if (!panel.details) {
            panel.close();
            return;
        }
        if (panel.sectionNames.length === 0)
            panel.sectionNames = panel.details.sections;
        panel.open();
    }

    Flickable {
        id: body

        objectName: "ideaDetailsBody"
        anchors.fill: parent
        contentHeight: column.implicitHeight
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        ColumnLayout {
            id: column

            width: body.width
            spacing: 8

            Item {
                Layout.preferredHeight: 60
            }
            // The header's two ends: back arrow (phone), type and key; eye, watchers and close (tablet).
            Item {
                Layout.fillWidth: true
                implicitHeight: Math.max(leading.implicitHeight, trailing.implicitHeight)

                Row {
                    id: leading

                    anchors.left: parent.left
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 5

                    ToolButton {
                        objectName: "ideaDetailsBack"
                        anchors.verticalCenter: parent.verticalCenter
                        visible: !panel.wide
                        contentItem: GlyphIcon {
                            name: "back"
                            color: Theme.colors.PrimaryText
                        }
                        onClicked: panel.close()
                    }
                    JPDFieldViewHost {
                        anchors.verticalCenter: parent.verticalCenter
                        width: 19
                        height: 19
                        fieldView: panel.details?.issueType ?? panel.noType
                        context: panel.fieldContext
                    }
                    Label {
                        objectName: "ideaDetailsKey"
                        anchors.verticalCenter: parent.verticalCenter
                        textFormat: Text.PlainText
                        text: panel.details?.ideaKey ?? ""
                        font.family: "Montserrat"
                        color: Theme.colors.PrimaryText
                    }
                }
                Row {
                    id: trailing

                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 5

                    GlyphIcon {
                        objectName: "ideaDetailsEye"
                        anchors.verticalCenter: parent.verticalCenter
                        width: 20
                        height: 20
                        name: "eye"
                        color: panel.details?.watching ? Theme.colors.AccentColor : Theme.colors.GrayText
                    }
                    Label {
                        objectName: "ideaDetailsWatchers"
                        anchors.verticalCenter: parent.verticalCenter
                        textFormat: Text.PlainText
                        text: String(panel.details?.watcherCount ?? 0)
                        font.family: "Montserrat"
                        color: Theme.colors.PrimaryText
                    }
                    ToolButton {
                        objectName: "ideaDetailsClose"
                        anchors.verticalCenter: parent.verticalCenter
                        visible: panel.wide
                        contentItem: GlyphIcon {
                            name: "close"
                            color: Theme.colors.PrimaryText
                        }
                        onClicked: panel.close()
                    }
                }
            }
            Label {
                objectName: "ideaDetailsSummary"
                Layout.fillWidth: true
                textFormat: Text.PlainText
                text: panel.details?.summary ?? ""
                wrapMode: Text.Wrap
                font.family: "Montserrat"
                font.pixelSize: 20
                font.weight: 600
                color: Theme.colors.GrayText
            }
            // The sections, sharing the row: a tap changes only what shows below.
            RowLayout {
                Layout.fillWidth: true
                spacing: 0

                Repeater {
                    model: panel.sectionNames

                    TabButton {
                        required property var modelData
                        required property int index

                        objectName: "ideaSection_" + modelData.key
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                        leftPadding: 2
                        rightPadding: 2
                        text: modelData.text
                        font.family: "Montserrat"
                        font.pixelSize: 12
                        checkable: false
                        checked: panel.details?.section === index
                        onClicked: panel.details?.selectSection(index)
                    }
                }
            }
            IdeaDetailsLoading {
                Layout.fillWidth: true
                visible: !(panel.details?.loaded ?? false)
            }
            Loader {
                id: section

                readonly property list<url> sources: [Qt.resolvedUrl("IdeaOverviewTab.qml"), Qt.resolvedUrl("IdeaCommentsTab.qml"),
                    Qt.resolvedUrl("IdeaInsightsTab.qml"), Qt.resolvedUrl("IdeaDeliveryTab.qml"), Qt.resolvedUrl("IdeaHistoryTab.qml")]
                readonly property string shown: panel.details?.loaded ? "" + section.sources[panel.details.section] : ""

                objectName: "ideaDetailsSection"
                Layout.fillWidth: true
                onShownChanged: section.show()
                Component.onCompleted: section.show()

                function show(): void {
                    if (section.shown === "") {
                        section.source = "";
                        return;
                    }
                    section.setSource(section.shown, {
                        "details": panel.details,
                        "fieldContext": panel.fieldContext
                    });
                }
            }
        }
    }
}
