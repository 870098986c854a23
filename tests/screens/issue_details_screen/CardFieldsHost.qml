import QtQuick
import Trelliq.Theme
import Trelliq.IssueDetails

// The field views in their card form, as a card's chosen fields stand, on the page colour.
Rectangle {
    id: host

    required property var rows

    color: Theme.colors.Background

    CardFields {
        x: 16
        y: 16
        width: host.width - 32
        rows: host.rows
    }
}
