pragma ComponentBehavior: Bound
import QtQuick
import Trelliq.CoreWidgets
import Trelliq.JiraProductDiscovery

// The drawing of a field's icon name; nothing for an empty name.
SvgImage {
    required property string name
    property color color: "grey"

    implicitWidth: 18
    implicitHeight: 18
    visible: name !== ""
    svg: JpdFieldIcons.svg(name, color)
}
