import QtQuick
import Trelliq.JiraProductDiscovery

// One field drawn by the view of its kind; an empty box where the field draws nothing.
Loader {
    id: host

    property jpdFieldView fieldView
    property JiraProductDiscoveryAdapter discovery

    onFieldViewChanged: host.load()
    Component.onCompleted: host.load()

    function load(): void {
        if (host.fieldView.empty)
            host.source = "";
        else
            host.setSource(host.fieldView.source, {
                "fieldView": host.fieldView,
                "discovery": host.discovery
            });
    }
}
