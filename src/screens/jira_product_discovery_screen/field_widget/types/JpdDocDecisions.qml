pragma ComponentBehavior: Bound
import QtQuick
import Trelliq.CoreWidgets
import Trelliq.JiraProductDiscovery

// A decision list: a green check circle for a decided item, a grey hollow circle otherwise.
Column {
    id: decisionsView

    property var block: ({})
    property JpdFieldContext context

    Repeater {
        model: decisionsView.block.items ?? []
        delegate: Row {
            id: decisionRow

            required property var modelData

            spacing: 5

            SvgImage {
                // Which side the mark stands on is part of the scene.
                readonly property bool sceneGeometry: true

                objectName: decisionRow.modelData.decided ? "jpdDecided" : "jpdUndecided"
                anchors.verticalCenter: parent.verticalCenter
                width: 18
                height: 18
                svg: decisionRow.modelData.decided
                     ? "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 24 24'><path fill='#4CAF50' d='M12 2a10 10 0 1 0 0 20 10 10 0 0 0 0-20zm-2 15-5-5 1.41-1.41L10 14.17l7.59-7.59L19 8l-9 9z'/></svg>"
                     : "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 24 24'><circle cx='12' cy='12' r='9' fill='none' stroke='#9E9E9E' stroke-width='2'/></svg>"
            }
            JpdDocumentParagraph {
                anchors.verticalCenter: parent.verticalCenter
                width: decisionsView.width - 24
                block: decisionRow.modelData
                context: decisionsView.context
            }
        }
    }
}
