import QtQuick

// The app bar's actions while there is nothing to create.
Item {
    implicitWidth: 0
    implicitHeight: 0
}
