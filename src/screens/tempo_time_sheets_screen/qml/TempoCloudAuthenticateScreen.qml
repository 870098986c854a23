pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Trelliq.Theme
import Trelliq.CoreWidgets
import Trelliq.Localization
import Trelliq.Navigation as Nav

// Tempo Cloud asks for the user's own API token: the way to add one.
Page {
    id: screen

    objectName: "tempoToken"
    background: Rectangle { color: Theme.colors.Background }

    header: TempoTitleBar {
        title: Texts.text("authenticationRequired", "Authentication Required")
        backArrow: true
        onBack: Nav.Navigator.pop()
    }

    EmptyState {
        objectName: "tempoAuthenticate"
        anchors.fill: parent
        // A padlock on a pale disc: the API token unlocks Tempo.
        svgAsset: "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 120 120'><circle cx='60' cy='60' r='56' fill='#DEEBFF'/><rect x='34' y='54' width='52' height='40' rx='6' fill='#0052CC'/><path d='M44 54V42a16 16 0 0 1 32 0v12' fill='none' stroke='#0052CC' stroke-width='7'/><circle cx='60' cy='72' r='6' fill='#FFFFFF'/><path d='M60 76v8' stroke='#FFFFFF' stroke-width='4'/></svg>"
        title: Texts.text("authenticationRequired", "Authentication Required")
        message: Texts.text("tempoAuthenticationText", "To unlock this feature, please add a Tempo API Token")
        actionLabel: Texts.text("authenticateNow", "Add API Token")
        actionName: "tempoAddToken"
        action: () => Nav.Navigator.push("tempoGenerateToken")
    }
}
