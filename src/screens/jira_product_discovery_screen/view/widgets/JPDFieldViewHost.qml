import QtQuick
import Trelliq.JiraProductDiscovery

// One field drawn by the view of its kind, handed the idea, the field, the value and the
// screen's field context; an empty box where the field draws nothing.
Loader {
    id: host

    property jpdFieldView fieldView
    property JpdFieldContext context

    onFieldViewChanged: host.load()
    Component.onCompleted: host.load()

    function load(): void {
        if (host.fieldView.empty || !host.context) {
            host.source = "";
            return;
        }
        const inputs = host.fieldView.inputs();
        inputs.context = host.context;
        host.setSource(host.fieldView.source, inputs);
    }
}
