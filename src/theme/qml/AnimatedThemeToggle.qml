pragma ComponentBehavior: Bound
import QtQuick
import Trelliq.Theme

// The sun and moon switch. It moves as soon as it is tapped and reports the
// chosen mode through themeChosen(); it follows `dark` only when that changes,
// so a refused change leaves it where the tap put it.
Item {
    id: root

    property bool dark: false
    // Off: the switch jumps to its end position and the sun and stars stand still.
    property bool animated: Theme.animated
    signal themeChosen(bool dark)

    // The controller's value v: 0 light, 1 dark.
    readonly property alias progress: picture.progress

    implicitWidth: 64
    implicitHeight: 36

    function runTo(target: real) {
        switchAnimation.stop();
        if (!animated) {
            picture.progress = target;
            return;
        }
        switchAnimation.to = target;
        // 500 ms for the whole way; a switch turned round takes what is left.
        switchAnimation.duration = 500 * Math.abs(target - picture.progress);
        switchAnimation.start();
    }

    // Set once the start position is in place: the mode given at creation is
    // a position, not a change, so it must not start the switch animation.
    property bool ready: false

    onDarkChanged: if (ready) runTo(dark ? 1 : 0)

    Component.onCompleted: {
        switchAnimation.stop();
        picture.progress = dark ? 1 : 0;
        ready = true;
        if (!animated)
            return;
        starGrowth.start();
        if (!dark)
            rayTurn.restart();
    }

    ThemeTogglePicture {
        id: picture
        anchors.centerIn: parent
        width: root.width + 2 * shadowMargin
        height: root.height + 2 * shadowMargin

        readonly property bool sunShown: progress < 0.5
        onSunShownChanged: if (sunShown && root.animated) rayTurn.restart()
    }

    NumberAnimation {
        id: switchAnimation
        target: picture
        property: "progress"
        easing.type: Easing.Linear
    }

    NumberAnimation {
        id: rayTurn
        target: picture
        property: "rayTurn"
        from: 0
        to: 2 * Math.PI
        duration: 10000
    }

    NumberAnimation {
        id: starGrowth
        target: picture
        property: "starTime"
        from: 0
        to: 2500
        duration: 2500
    }

    TapHandler {
        onTapped: {
            const next = !root.dark;
            root.themeChosen(next);
            root.runTo(next ? 1 : 0);
        }
    }
}
