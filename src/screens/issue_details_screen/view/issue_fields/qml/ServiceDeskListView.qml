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
        model: loader.rows

        Rectangle {
            id: entry

            required property var modelData

            objectName: view.articles ? "articleRow" : "slaRow"
            Layout.fillWidth: true
            implicitHeight: line.implicitHeight + 16
            radius: 5
            color: Theme.colors[view.articles ? "TextFieldBackground" : entry.modelData.chipFill]

            RowLayout {
                id: line

                anchors.fill: parent
                anchors.margins: 8
                spacing: 8

                Label {
                    Layout.fillWidth: true
                    text: view.articles ? entry.modelData.title : entry.modelData.name
                    elide: Text.ElideRight
                    color: view.articles ? Theme.colors.AccentColor : Theme.colors.GrayText
                    font.pixelSize: 14
                }
                Label {
                    visible: !view.articles
                    text: view.articles ? "" : entry.modelData.goal
                    color: Theme.colors.LightGrayText
                    font.pixelSize: 12
                }
                Rectangle {
                    visible: !view.articles && entry.modelData.time !== ""
                    implicitWidth: time.implicitWidth + 12
                    implicitHeight: time.implicitHeight + 6
                    radius: 4
                    color: view.articles ? "transparent" : Theme.colors[entry.modelData.timeFill]

                    Label {
                        id: time

                        anchors.centerIn: parent
                        text: view.articles ? "" : entry.modelData.time
                        color: view.articles ? "transparent" : Theme.colors[entry.modelData.timeColor]
                        font.pixelSize: 12
                    }
                }
                Button {
                    objectName: "articleMenu"
                    visible: view.articles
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
