pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Trelliq.Theme
import Trelliq.CoreWidgets
import Trelliq.Localization
import Trelliq.IssuePicker

// The issues that can be linked, by section, under a search field; a row's
// checkbox or a tap on the row picks or unpicks it. The sheet's result is
// the selection as last shown.
Item {
    id: sheet

    // Gone a moment before the sheet when it closes.
    required property IssuePickerSheetAdapter adapter
    readonly property string kind: sheet.adapter ? sheet.adapter.kind : ""

    objectName: "issuePickerSheet"
    implicitWidth: 360
    implicitHeight: 520

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        TextField {
            objectName: "issuePickerSearch"
            Layout.fillWidth: true
            Layout.margins: 10
            placeholderText: Texts.text("search", "Search")
            placeholderTextColor: Theme.colors.Hint
            color: Theme.colors.GrayText
            onTextChanged: {
                // A new search starts at the top of its answer.
                results.keptY = 0;
                if (sheet.adapter)
                    sheet.adapter.searchChanged(text);
            }
        }

        Column {
            id: loadingBars

            objectName: "issuePickerLoading"
            visible: sheet.kind === "IssuePickerInitial"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true

            // The bars shimmer between the base and the highlight colour while the answer loads.
            property color shimmer: Theme.colors.ShimmerBase
            SequentialAnimation on shimmer {
                running: Theme.animated && sheet.kind === "IssuePickerInitial"
                loops: Animation.Infinite
                ColorAnimation { to: Theme.colors.ShimmerHighlight; duration: 700 }
                ColorAnimation { to: Theme.colors.ShimmerBase; duration: 700 }
            }
            Repeater {
                model: 10
                Item {
                    x: 10
                    width: sheet.width - 20
                    height: 30
                    Rectangle {
                        width: parent.width
                        height: 20
                        color: loadingBars.shimmer
                    }
                }
            }
        }

        // A failed load says why; Retry asks again for the same text, keeping what was picked.
        ColumnLayout {
            objectName: "issuePickerFailed"
            visible: sheet.kind === "IssuePickerFailed"
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: 8
            Item {
                Layout.fillHeight: true
            }
            GlyphIcon {
                Layout.alignment: Qt.AlignHCenter
                Layout.preferredWidth: 40
                Layout.preferredHeight: 40
                name: "errorOutline"
                color: Theme.colors.RedColor
            }
            Label {
                textFormat: Text.PlainText
                objectName: "issuePickerError"
                Layout.fillWidth: true
                Layout.leftMargin: 20
                Layout.rightMargin: 20
                text: sheet.adapter ? sheet.adapter.data.message ?? "" : ""
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                color: Theme.colors.PrimaryText
            }
            Button {
                objectName: "issuePickerRetry"
                Layout.alignment: Qt.AlignHCenter
                text: Texts.text("retry", "Retry")
                onClicked: sheet.adapter.retry()
            }
            Item {
                Layout.fillHeight: true
            }
        }

        ListView {
            id: results

            // Where the person scrolled to: a toggle shows the sections again as a new list,
            // which goes back there, as far as its rows reach, rather than to the top.
            property real keptY: 0
            property bool restoring: false

            function restoreScroll() {
                if (!restoring || count === 0)
                    return;
                contentY = Math.max(originY, Math.min(keptY, originY + contentHeight - height));
                restoring = Math.abs(contentY - keptY) >= 1;
            }

            objectName: "issuePickerList"
            visible: sheet.kind === "IssuePickerLoaded"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            boundsBehavior: Flickable.DragOverBounds
            model: sheet.adapter ? sheet.adapter.data.sections ?? [] : []
            onMovementStarted: restoring = false
            onMovementEnded: keptY = contentY
            onModelChanged: {
                restoring = true;
                restoreScroll();
            }
            onCountChanged: restoreScroll()
            onContentHeightChanged: restoreScroll()
            delegate: Column {
                id: section

                required property var modelData
                required property int index

                width: ListView.view.width

                Label {
                    textFormat: Text.PlainText
                    x: 10
                    topPadding: 10
                    text: section.modelData.label
                    font.pixelSize: 16
                    font.weight: Font.Medium
                    color: Theme.colors.GrayText
                }
                // The last section's "No Issues" fills the rest of the list.
                Label {
                    textFormat: Text.PlainText
                    objectName: "issuePickerNoIssues_" + section.index
                    x: 10
                    height: section.index === results.count - 1
                            ? Math.max(implicitHeight, results.height - (section.y - results.originY) - y)
                            : implicitHeight
                    visible: section.modelData.tickets.length === 0
                    text: Texts.text("noIssues", "No Issues")
                    font.pixelSize: 14
                    color: Theme.colors.LightGrayText
                }
                Repeater {
                    model: section.modelData.tickets
                    ItemDelegate {
                        id: row

                        required property var modelData
                        required property int index

                        objectName: "issuePickerTicket_" + row.modelData.key
                        width: section.width
                        height: 44
                        onClicked: sheet.adapter.toggle(section.index, row.index)
                        contentItem: RowLayout {
                            spacing: 8
                            CheckBox {
                                objectName: "issuePickerCheck_" + row.modelData.key
                                // Within its row: the style's own box is taller than a row.
                                Layout.preferredHeight: 28
                                checked: row.modelData.selected
                                onToggled: sheet.adapter.toggle(section.index, row.index)
                            }
                            PickerTypeIcon {
                                key: row.modelData.key
                                url: row.modelData.icon
                            }
                            Label {
                                textFormat: Text.PlainText
                                text: row.modelData.key
                                font.pixelSize: 14
                                color: Theme.colors.GrayText
                            }
                            Label {
                                // A long summary may end in an ellipsis in a row.
                                readonly property bool mayElide: true

                                textFormat: Text.PlainText
                                Layout.fillWidth: true
                                text: row.modelData.summary
                                elide: Text.ElideRight
                                font.pixelSize: 14
                                color: Theme.colors.GrayText
                            }
                        }
                    }
                }
            }
        }
    }
}
