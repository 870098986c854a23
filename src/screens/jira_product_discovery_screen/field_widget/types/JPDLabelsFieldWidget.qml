import QtQuick
import Trelliq.JiraProductDiscovery

// The labels of an idea as chips in their decorations' colours.
JpdValueChips {
    chips: context.revision >= 0 ? context.labelChips(value, field, width) : []
}
