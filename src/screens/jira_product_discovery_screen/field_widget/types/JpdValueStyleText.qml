import QtQuick
import Trelliq.JiraProductDiscovery

// Text in the field-value style of the discovery screens, wrapped to its width.
Text {
    textFormat: Text.PlainText
    wrapMode: Text.Wrap
    font.family: JPDTheme.jpdFieldsValuesStyle.font.family
    font.weight: JPDTheme.jpdFieldsValuesStyle.font.weight
    font.pixelSize: JPDTheme.jpdFieldsValuesStyle.font.pixelSize
    color: JPDTheme.jpdFieldsValuesStyle.color
}
