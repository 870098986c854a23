pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Trelliq.Theme
import Trelliq.Localization
import Trelliq.WelcomeScreen

// The onboarding of a first start: five pages to swipe through, a page
// indicator, a skip control on the first four and "Let's Start" on the last.
Page {
    id: screen

    required property string appName

    objectName: "welcome"

    // The arrow keys turn the pages as a swipe does, mirrored right to left.
    focus: true
    Component.onCompleted: forceActiveFocus()
    Keys.onLeftPressed: mirrored ? carousel.incrementCurrentIndex() : carousel.decrementCurrentIndex()
    Keys.onRightPressed: mirrored ? carousel.decrementCurrentIndex() : carousel.incrementCurrentIndex()

    WelcomeController {
        id: controller
    }

    onHeightChanged: controller.measure(height, width)
    onWidthChanged: controller.measure(height, width)

    readonly property var pages: [
        { title: controller.welcomeTitle(screen.appName),
          body: "Take your work with you wherever you go with " + screen.appName
                + "! Quickly and easily manage your projects and tasks on the fly.",
          hint: "Swipe to learn more." },
        { title: "Create new issues in a snap",
          body: "Create new issues is fast and easy. You can create issues with all the custom fields you need. You can also take advantage of our seamless third party integrations to customize your issues even further.",
          hint: "" },
        { title: "Unlock insights anywhere with powerful dashboards",
          body: "Get real-time access to Jira dashboards and stay informed about the latest developments\nin your projects, all from your mobile device.",
          hint: "" },
        { title: "Powerful search & quick actions",
          body: "Finding and taking action on issues has never been easier. Quickly search and sort through your issues, and take action on them with just a few taps.",
          hint: "" },
        { title: "Deliver Exceptional customer service on the go",
          body: "Support your service desk customers and respond to requests quickly. Stay on top of your workload by tracking SLAs, managing your queues, and receiving timely notifications.",
          hint: "" }
    ]
    // Pages 3 and 5 have dark illustrations: white controls there.
    readonly property bool lightControls: carousel.currentIndex === 2 || carousel.currentIndex === 4
    readonly property real textMargin: 16 + 8 * controller.sizeClass
    readonly property bool tabletLandscape: Math.min(width, height) > 600 && width > height

    SwipeView {
        id: carousel

        objectName: "welcomeCarousel"
        anchors.fill: parent
        Component.onCompleted: controller.pageShown(0)
        onCurrentIndexChanged: controller.pageShown(currentIndex)

        Repeater {
            model: controller.pageCount

            delegate: Rectangle {
                id: page

                required property int index
                readonly property var modelData: screen.pages[index]
                readonly property var art: controller.pictures(index)
                readonly property bool dark: page.index === 2 || page.index === 4
                // Pages 3 and 4 put their texts above the illustration.
                readonly property bool textsFirst: page.index === 2 || page.index === 3
                readonly property int textAlignment: page.index === 2 && screen.tabletLandscape
                                                     ? Text.AlignLeft : Text.AlignHCenter

                color: page.dark ? Theme.colors.LoginScreenMain : Theme.colors.Background

                // The last page's background fills the whole screen.
                Image {
                    objectName: "welcomeBackdrop"
                    anchors.fill: parent
                    visible: page.index === 4
                    source: page.index === 4 ? page.art.background : ""
                    fillMode: Image.PreserveAspectCrop
                    sourceSize.width: width
                    sourceSize.height: height
                }
                // The second page's band along the very bottom.
                Image {
                    objectName: "welcomeBand"
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.bottom: parent.bottom
                    height: 60
                    visible: page.index === 1
                    source: page.art.band ?? ""
                    fillMode: Image.Stretch
                    sourceSize.width: width
                    sourceSize.height: height
                }

                Item {
                    anchors.centerIn: parent
                    width: parent.width - 2 * screen.textMargin
                    height: illustration.height + texts.height + 16

                    Item {
                        id: illustration

                        objectName: "welcomeIllustration"
                        y: page.textsFirst ? texts.height + 16 : 0
                        width: parent.width
                        height: Math.min(page.height * (screen.tabletLandscape ? 0.5 : 0.36), width * 5 / 6)

                        Image {
                            anchors.fill: parent
                            visible: page.index !== 4
                            source: page.index !== 4 ? page.art.background : ""
                            fillMode: Image.PreserveAspectFit
                            sourceSize.width: width
                            sourceSize.height: height
                        }
                        Image {
                            anchors.fill: parent
                            source: page.art.foreground
                            fillMode: Image.PreserveAspectFit
                            sourceSize.width: width
                            sourceSize.height: height
                        }
                    }

                    Column {
                        id: texts

                        y: page.textsFirst ? 0 : illustration.height + 16
                        width: parent.width
                        spacing: 16

                        Label {
                            textFormat: Text.PlainText
                            width: parent.width
                            text: page.modelData.title
                            wrapMode: Text.WordWrap
                            horizontalAlignment: page.textAlignment
                            font.pixelSize: 24
                            font.bold: true
                            color: page.dark ? "white" : Theme.colors.LoginScreenMain
                        }
                        Label {
                            textFormat: Text.PlainText
                            width: parent.width
                            text: page.modelData.body
                            wrapMode: Text.WordWrap
                            horizontalAlignment: page.textAlignment
                            color: page.dark ? "white" : Theme.colors.Hint
                        }
                        Label {
                            textFormat: Text.PlainText
                            width: parent.width
                            visible: page.modelData.hint !== ""
                            text: page.modelData.hint
                            horizontalAlignment: Text.AlignHCenter
                            color: page.dark ? "white" : Theme.colors.Hint
                        }
                        Button {
                            objectName: "letsStartButton"
                            anchors.horizontalCenter: parent.horizontalCenter
                            visible: page.index === controller.pageCount - 1
                            text: "Let's Start"
                            onClicked: controller.letsStartPressed()
                        }
                    }
                }
            }
        }
    }

    Item {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 56

        Row {
            objectName: "pageIndicator"
            anchors.centerIn: parent
            spacing: 8

            Repeater {
                model: carousel.count

                delegate: Rectangle {
                    required property int index

                    width: 8
                    height: 8
                    radius: 4
                    color: screen.lightControls ? "white" : "grey"
                    opacity: index === carousel.currentIndex ? 1 : 0.45
                    Behavior on opacity { NumberAnimation { duration: 300 } }
                }
            }
        }

        ToolButton {
            objectName: "skipButton"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            visible: carousel.currentIndex < controller.pageCount - 1
            text: Texts.text("skip", "SKIP")
            // The style's own text colour: the palette does not reach it.
            Material.foreground: screen.lightControls ? "white" : Theme.colors.PrimaryColor
            onClicked: controller.skip()
        }
    }
}
