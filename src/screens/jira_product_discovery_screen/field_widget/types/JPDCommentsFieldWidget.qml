pragma ComponentBehavior: Bound
import QtQuick
import Trelliq.JiraProductDiscovery

// How many comments the idea has; a tap on the caption or the count opens its comments.
JpdFieldRow {
    id: view

    required property string ideaKey
    required property jpdValue value

    captionTappable: true
    onCaptionTapped: view.context.openComments(view.ideaKey)

    JpdCountValue {
        objectName: "jpdCommentsCount"
        svgPath: "M4 4h16v12H7l-3 3zm3 4v2h10V8zm0 3v2h7v-2z"
        text: view.context.wholeNumber(view.value)

        TapHandler {
            // Its own tap: the card or cell under it does not open the idea.
            gesturePolicy: TapHandler.ReleaseWithinBounds
            onTapped: view.context.openComments(view.ideaKey)
        }
    }
}
