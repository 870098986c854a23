pragma ComponentBehavior: Bound
import QtQuick

// The bar's and the rail's drawings: an outline form and a filled one for
// the selected item.
Image {
    id: glyph

    required property string name
    property bool filled: false
    property color color: "grey"
    property real size: 24

    readonly property var shapes: ({
        home: "M4 11l8-7 8 7v9h-5v-6H9v6H4z",
        search: "M10.5 4.5a6 6 0 1 1 0 12a6 6 0 1 1 0-12zM15 15l5 5",
        bell: "M6 17V11a6 6 0 0 1 12 0v6l2 2H4zM10 21h4",
        gear: "M12 8a4 4 0 1 1 0 8a4 4 0 1 1 0-8zM12 2v3M12 19v3M2 12h3M19 12h3M5 5l2 2M17 17l2 2M5 19l2-2M17 7l2-2",
        add: "M12 5v14M5 12h14"
    })

    width: size
    height: size
    sourceSize.width: size * 2
    sourceSize.height: size * 2
    source: "data:image/svg+xml;utf8," + encodeURIComponent(
                "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 24 24'><path d='" + (shapes[name] ?? "")
                + "' fill='" + (filled && name !== "add" && name !== "search" ? glyph.color : "none")
                + "' stroke='" + glyph.color + "' stroke-width='2' stroke-linejoin='round' stroke-linecap='round'/></svg>")
}
