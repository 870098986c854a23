import QtQuick
import QtQuick.Controls
import Trelliq.Theme
import Trelliq.CoreWidgets

// A test-only page with every shared widget, for the offscreen load check and
// the screenshots.
Rectangle {
    id: gallery

    color: Theme.themeData.scaffoldBackground

    ScreenUtilInit {
        anchors.fill: parent
        builder: Component {
            Flickable {
                contentHeight: column.implicitHeight
                Column {
                    id: column
                    width: parent.width
                    spacing: 8
                    padding: 8

                    AppHeadLineSixText { headline: "Shared widgets gallery"; fontSize: 22 }
                    AppHeadLineOneText { text: "A small headline over the body text" }
                    AppBodyText { text: "The standard body text, centred, at most ten lines." }
                    AppBodyText { text: "Tap me"; pressAction: () => {} }
                    SubmitButton { objectName: "galleryPrimaryButton"; width: column.width - 16; label: "Submit"; pressAction: () => {} }
                    SubmitButton { objectName: "galleryLoadingButton"; width: column.width - 16; label: "Saving"; loading: true; pressAction: () => {} }
                    Row {
                        spacing: 8
                        CustomIconButton { icon: PelmoraIcon { name: "addSVG"; width: 20; height: 20 } }
                        TextButtonWidget { label: "Text button"; pressAction: () => {} }
                        IconTextWidget {
                            maxWidth: column.width
                            label: "Take photo"
                            insetIcon: true
                            icon: PelmoraIcon { anchors.fill: parent; name: "projectsSVG" }
                        }
                    }
                    Flow {
                        width: column.width - 16
                        spacing: 6
                        Repeater {
                            model: PelmoraSVGIcons.names()
                            PelmoraIcon {
                                required property string modelData
                                name: modelData
                                width: 28
                                height: 28
                            }
                        }
                    }
                    Flow {
                        width: column.width - 16
                        spacing: 6
                        Repeater {
                            model: GlyphIcons.names()
                            GlyphIcon {
                                required property string modelData
                                name: modelData
                                color: Theme.readableOn(Theme.themeData.scaffoldBackground)
                            }
                        }
                    }
                    Row {
                        spacing: 8
                        NetworkImage { width: 24; height: 24 }
                        NetworkImage { width: 24; height: 24; errorSvg: PelmoraSVGIcons.named("eyeSVGIcon", "red", "gray") }
                    }
                    ExpandableText {
                        width: column.width - 16
                        textColor: Theme.colors.PrimaryText
                        linkColor: Theme.colors.SecondaryText
                        text: "A long notification body. ".repeat(30)
                    }
                    AnimSearchBar { openWidth: column.width - 16; helpText: "Search"; debounce: true }
                    AnimSearchBar { objectName: "galleryOpenSearchBar"; openWidth: column.width - 16; helpText: "Search"; open: true }
                    SwipeDemoWidget {
                        width: column.width - 16
                        height: 48
                        tile: Rectangle { width: 300; height: 48; color: Theme.colors.TextFieldBackground }
                        background: Rectangle { anchors.fill: parent; color: Theme.colors.RedColor }
                    }
                    EmptyState { width: column.width; height: 360; title: "Nothing here"; message: "Try another search."; actionLabel: "How to fix" }
                    NoResults { width: column.width; height: 260; message: "No results" }
                    FullPageLoader { pageHeight: 80; color: Theme.themeData.scaffoldBackground }
                    AppScaffold {
                        width: column.width
                        height: 120
                        body: Component { AppBodyText { text: "Scaffold body" } }
                    }
                }
            }
        }
    }
}
