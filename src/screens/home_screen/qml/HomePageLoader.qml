pragma ComponentBehavior: Bound
import QtQuick

// A screen of another feature shown inside the shell, built anew whenever
// its identity changes and kept otherwise.
Loader {
    id: loader

    // "identity", "source" and "properties"; empty shows nothing.
    property var view: ({})
    readonly property string identity: view.identity ?? ""

    onIdentityChanged: reload()
    Component.onCompleted: reload()

    function reload(): void {
        if (loader.identity === "")
            loader.source = "";
        else
            loader.setSource(loader.view.source, loader.view.properties);
    }
}
