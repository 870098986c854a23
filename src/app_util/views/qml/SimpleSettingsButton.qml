pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Shapes
import Trelliq.Theme
import Trelliq.AppUtil

// The settings icon of the login screens' app bars: a gear 30 wide that
// opens the short settings sheet.
ToolButton {
    id: button

    objectName: "settingsButton"
    onClicked: CommonSheets.showSimpleSettingsBottomsheet()

    contentItem: Item {
        implicitWidth: 30
        implicitHeight: 30

        Shape {
            anchors.fill: parent

            ShapePath {
                fillColor: Theme.colors.LightGrayText
                fillRule: ShapePath.OddEvenFill
                strokeColor: "transparent"
                scale: Qt.size(30 / 24, 30 / 24)

                PathSvg {
                    path: "M19.95 8.73 L22.73 9.60 L22.73 14.40 L19.95 15.27 L19.94 15.31 L21.29 17.89 L17.89 21.29 "
                          + "L15.31 19.94 L15.27 19.95 L14.40 22.73 L9.60 22.73 L8.73 19.95 L8.69 19.94 L6.11 21.29 "
                          + "L2.71 17.89 L4.06 15.31 L4.05 15.27 L1.27 14.40 L1.27 9.60 L4.05 8.73 L4.06 8.69 "
                          + "L2.71 6.11 L6.11 2.71 L8.69 4.06 L8.73 4.05 L9.60 1.27 L14.40 1.27 L15.27 4.05 "
                          + "L15.31 4.06 L17.89 2.71 L21.29 6.11 L19.94 8.69 Z "
                          + "M15.5 12 A3.5 3.5 0 1 0 8.5 12 A3.5 3.5 0 1 0 15.5 12 Z"
                }
            }
        }
    }
}
