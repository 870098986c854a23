pragma ComponentBehavior: Bound
import QtQuick
import Trelliq.JiraProductDiscovery

// How many insights the idea has; a tap on the count opens the idea's details on its insights.
JpdFieldRow {
    id: view

    required property string ideaKey
    required property jpdValue value

    JpdCountValue {
        objectName: "jpdInsightsCount"
        svgPath: "M3 17l6-6 4 4 8-8 1.4 1.4L13 17.8l-4-4-4.6 4.6z"
        iconHeight: 11
        text: view.context.wholeNumber(view.value)

        TapHandler {
            // Its own tap: the card or cell under it does not open the idea.
            gesturePolicy: TapHandler.ReleaseWithinBounds
            onTapped: view.context.openDetails(view.ideaKey, true)
        }
    }
}
