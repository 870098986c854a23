pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Trelliq.Theme
import Trelliq.CoreWidgets
import Trelliq.SettingsScreen

// One settings row: its icon in a circle, the title, and at the end the row's
// own control: the dark-mode toggle, the notification or the shake switch,
// or a chevron. A tap anywhere on the row runs its action.
Item {
    id: row

    required property string name
    required property string iconSvg
    required property string title
    required property bool notificationSwitch
    required property bool shakeSwitch
    required property real iconSize
    required property color titleColor
    required property bool themeToggle
    property var tapAction: null

    objectName: "settingsRow:" + row.name
    // The row and its 10 below.
    implicitHeight: 56

    // Under the toggle's and the switches' own handling. It holds the
    // pointer, so a tap on the row never reaches the sheet's backdrop.
    TapHandler {
        gesturePolicy: TapHandler.ReleaseWithinBounds
        onTapped: if (row.tapAction) row.tapAction.call(row)
    }

    SingleSettingsRowController {
        id: controller

        notificationSwitch: row.notificationSwitch
        shakeSwitch: row.shakeSwitch
    }

    RowLayout {
        anchors.fill: parent
        anchors.bottomMargin: 10
        spacing: 12

        Rectangle {
            Layout.preferredWidth: 35
            Layout.preferredHeight: 35
            radius: 17.5
            color: Theme.colors.LoginScreenMain

            SvgImage {
                anchors.centerIn: parent
                width: row.iconSize > 0 ? row.iconSize : Math.min(implicitWidth, 35)
                height: row.iconSize > 0 ? row.iconSize : Math.min(implicitHeight, 35)
                svg: row.iconSvg
            }
        }
        Label {
            textFormat: Text.PlainText
            Layout.fillWidth: true
            text: row.title
            // A long title takes a second line on a phone rather than losing its end.
            wrapMode: Text.WordWrap
            elide: Text.ElideRight
            maximumLineCount: 2
            font.pixelSize: 16
            color: row.titleColor.valid ? Theme.legibleOn(row.titleColor, Theme.colors.Background) : Theme.colors.LightGrayText
        }
        // Only the dark-mode row makes its toggle, which animates while shown.
        Loader {
            active: row.themeToggle
            visible: active
            Layout.preferredWidth: 64
            Layout.preferredHeight: 36
            source: "ThemeToggleTrailing.qml"
        }
        BusyIndicator {
            objectName: "settingsRowBusy"
            visible: !row.themeToggle && ((row.notificationSwitch && controller.busy)
                                          || (row.shakeSwitch && !controller.shakeLoaded && !controller.shakeReadFailed))
            running: visible
            Layout.preferredWidth: 15
            Layout.preferredHeight: 15
            Layout.rightMargin: 10
        }
        AppSwitch {
            objectName: "notificationSwitch"
            visible: !row.themeToggle && row.notificationSwitch && controller.registrationLoaded && !controller.busy
            checked: controller.registered
            onToggled: {
                controller.switchNotifications(checked);
                checked = Qt.binding(() => controller.registered);
            }
        }
        AppSwitch {
            objectName: "shakeSwitch"
            visible: !row.themeToggle && !row.notificationSwitch && row.shakeSwitch && controller.shakeLoaded
            checked: controller.shakeOn
            onToggled: {
                controller.switchShake(checked);
                checked = Qt.binding(() => controller.shakeOn);
            }
        }
        Label {
            textFormat: Text.PlainText
            objectName: "chevron"
            visible: !row.themeToggle && !row.notificationSwitch && !row.shakeSwitch
            text: row.LayoutMirroring.enabled ? "‹" : "›"
            color: Theme.colors.Hint
            font.pixelSize: 22
        }
    }
}
