pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Trelliq.Theme
import Trelliq.Localization
import Trelliq.IssueDetails

// A service-desk list read once: the request's SLA timers, or its related articles, each of
// which can be shared as a comment or have its link copied. Nothing until something is found.
ColumnLayout {
    id: view

    required property var field
    required property IssueFieldActions actions
    readonly property var look: view.field.data
    readonly property bool articles: view.look.what === "articles"

    spacing: 8
    visible: loader.kind === "loaded" && (!view.articles || loader.rows.length > 0)

    ServiceDeskLoader {
        id: loader

        issueKey: view.look.issueKey
        what: view.look.what
    }

    FieldHeader {
        Layout.fillWidth: true
        title: view.field.name
    }
    Repeater {
        model: view.articles ? [] : loader.rows

        SlaRow {
            required property var modelData

            Layout.fillWidth: true
            look: modelData
        }
    }
    Repeater {
        model: view.articles ? loader.rows : []

        Rectangle {
            id: entry

            required property var modelData

            objectName: "articleRow"
            Layout.fillWidth: true
            implicitHeight: line.implicitHeight + 16
            radius: 5
            color: Theme.colors.TextFieldBackground

            RowLayout {
                id: line

                anchors.fill: parent
                anchors.margins: 8
                spacing: 8

                Label {
                    textFormat: Text.PlainText
                    Layout.fillWidth: true
                    text: entry.modelData.title
                    elide: Text.ElideRight
                    color: Theme.colors.AccentColor
                    font.pixelSize: 14
                }
                Button {
                    objectName: "articleMenu"
                    flat: true
                    background: null
                    contentItem: Label {
                        text: "\u22EE"
                        color: Theme.colors.AccentColor
                        font.pixelSize: 18
                    }
                    onClicked: menu.open()

                    Menu {
                        id: menu

                        MenuItem {
                            objectName: "shareArticle"
                            text: Texts.text("shareAsComment", "Share as comment")
                            onTriggered: view.actions.shareArticle(entry.modelData.title, entry.modelData.url)
                        }
                        MenuItem {
                            objectName: "copyArticle"
                            text: Texts.text("copyConfluenceLink", "Copy confluence link")
                            onTriggered: view.actions.copyArticleLink(entry.modelData.url)
                        }
                    }
                }
            }
        }
    }
    Item {
        implicitHeight: 8
    }
}
