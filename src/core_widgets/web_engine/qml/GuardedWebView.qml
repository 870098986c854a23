pragma ComponentBehavior: Bound
import QtQuick
import QtWebEngine
import Trelliq.WebEngine

// The page view every web screen shows: the scope's profile, a transparent
// ground, media without a gesture, and the challenges answered by the
// account's rules (a certificate only to its own site; a password dialog is
// cancelled, never answered with empty credentials).
WebEngineView {
    id: root

    required property WebSession session

    profile: root.session.profile
    backgroundColor: "transparent"
    settings.playbackRequiresUserGesture: false
    settings.fullScreenSupportEnabled: true

    // Runs the scripts one after another, each after the one before has
    // ended; a script that throws only ends itself.
    function runScriptsInOrder(scripts: list<string>): void {
        function next(index) {
            if (index < scripts.length)
                root.runJavaScript(scripts[index], () => next(index + 1));
        }
        next(0);
    }

    // Starts every script at once, in order, without waiting for any.
    function startScripts(scripts: list<string>): void {
        for (const script of scripts)
            root.runJavaScript(script);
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
    onFullScreenRequested: function(request) {
        request.accept();
    }
}
