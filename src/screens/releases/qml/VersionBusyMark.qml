import QtQuick
import QtQuick.Controls

// The turning mark of a card whose version is being changed.
BusyIndicator {
    implicitWidth: 20
    implicitHeight: 20
    running: true
}
