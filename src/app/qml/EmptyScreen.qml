pragma ComponentBehavior: Bound
import QtQuick

// Nothing at all: what a brand shows instead of the splash while it starts.
Item {
    objectName: "empty"
}
