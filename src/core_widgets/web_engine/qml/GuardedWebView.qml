pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtWebEngine
import Trelliq.Theme
import Trelliq.WebEngine

// The page view every web screen shows: the scope's profile, a transparent
// ground, media without a gesture, and the challenges answered by the
// account's rules (a certificate only to its own site; a password dialog is
// cancelled, never answered with empty credentials). A page wanting the
// camera or the microphone gets the user's answer; anything else is refused.
// A page whose renderer could not start, or ended other than normally, shows
// an error with a way to try again instead of an empty page.
WebEngineView {
    id: root

    required property WebSession session
    // The renderer of the page ended abnormally; cleared by a new load.
    property bool failed: false

    profile: root.session.profile
    backgroundColor: "transparent"
    settings.playbackRequiresUserGesture: false
    settings.fullScreenSupportEnabled: true

    // A script that throws only ends itself, quietly: a page without the
    // element a script hides (a page met while leaving, one not yet built)
    // is no error. The block's value is still the script's result.
    function caught(script: string): string {
        return "try {\n" + script + "\n} catch (e) {}";
    }

    // Runs the scripts one after another, each after the one before has ended.
    function runScriptsInOrder(scripts: list<string>): void {
        function next(index) {
            if (index < scripts.length)
                root.runJavaScript(root.caught(scripts[index]), () => next(index + 1));
        }
        next(0);
    }

    // Starts every script at once, in order, without waiting for any.
    function startScripts(scripts: list<string>): void {
        for (const script of scripts)
            root.runJavaScript(root.caught(script));
    }

    onSelectClientCertificate: function(selection) {
        const subject = root.session.certificateSubjectFor(selection.host);
        for (let i = 0; subject !== "" && i < selection.certificates.length; ++i) {
            if (selection.certificates[i].subject === subject) {
                selection.certificates[i].select();
                return;
            }
        }
        selection.selectNone();
    }
    onAuthenticationDialogRequested: function(request) {
        request.accepted = true;
        request.dialogReject();
    }
    onRenderProcessTerminated: function(status, exitCode) {
        if (status === WebEngineView.NormalTerminationStatus)
            return;
        console.warn("the web page's renderer ended with status", status, "and code", exitCode);
        root.failed = true;
    }
    onFullScreenRequested: function(request) {
        request.accept();
    }
    onFeaturePermissionRequested: function(origin, feature) {
        const both = feature === WebEngineView.MediaAudioVideoCapture;
        const camera = both || feature === WebEngineView.MediaVideoCapture;
        const microphone = both || feature === WebEngineView.MediaAudioCapture;
        const question = root.session.permissionQuestion(origin, camera, microphone);
        if (question === "")
            root.grantFeaturePermission(origin, feature, false);
        else
            permissionPrompt.ask(origin, feature, question);
    }

    // The owners handle the loads themselves; this only clears the failure.
    Connections {
        target: root

        function onLoadingChanged(request) {
            if (request.status === WebEngineView.LoadSucceededStatus)
                root.failed = false;
        }
    }

    Rectangle {
        objectName: "webEngineError"
        anchors.fill: parent
        z: 1
        visible: root.failed
        color: Theme.colors.Background

        Column {
            anchors.centerIn: parent
            width: parent.width - 32
            spacing: 16

            Label {
                textFormat: Text.PlainText
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                color: Theme.legibleOn(Theme.colors.ErrorText, Theme.colors.Background)
                text: qsTr("The web page could not be shown.")
            }
            Button {
                objectName: "webEngineRetry"
                anchors.horizontalCenter: parent.horizontalCenter
                text: qsTr("Try again")
                onClicked: root.reload()
            }
        }
    }

    // One question at a time; requests that come meanwhile wait their turn.
    Dialog {
        id: permissionPrompt

        property var waiting: []
        property var current: null

        function ask(origin: url, feature: int, question: string): void {
            permissionPrompt.waiting.push({origin: origin, feature: feature, question: question});
            if (!permissionPrompt.visible)
                permissionPrompt.next();
        }
        function next(): void {
            permissionPrompt.current = permissionPrompt.waiting.shift() ?? null;
            if (permissionPrompt.current) {
                permissionPrompt.result = Dialog.Rejected;
                permissionPrompt.open();
            }
        }
        function answer(granted: bool): void {
            const asked = permissionPrompt.current;
            if (asked)
                root.grantFeaturePermission(asked.origin, asked.feature, granted);
            permissionPrompt.current = null;
        }

        objectName: "permissionPrompt"
        anchors.centerIn: parent
        modal: true
        title: "Permission"
        standardButtons: Dialog.Yes | Dialog.No

        Label {
            textFormat: Text.PlainText
            objectName: "permissionQuestion"
            text: permissionPrompt.current ? permissionPrompt.current.question : ""
            wrapMode: Text.Wrap
        }

        // Dismissed without an answer counts as no.
        onClosed: {
            permissionPrompt.answer(permissionPrompt.result === Dialog.Accepted);
            permissionPrompt.next();
        }
    }
}
