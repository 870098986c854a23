import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Trelliq.Theme
import Trelliq.Localization
import Trelliq.Navigation
import Trelliq.IssueDetails

// Makes a calendar event of a date of the issue: the title (the issue's summary to start
// with), a description and the reminder; the start is the date itself. Create hands the event
// to the calendar and the page stays open; back closes it.
Page {
    id: screen

    required property date date

    objectName: "addEventScreen"
    background: Rectangle {
        color: Theme.colors.Background
    }

    AddEventController {
        id: form

        start: screen.date
        title: screen.title
    }

    header: ToolBar {
        background: Rectangle {
            color: Theme.colors.Background
        }
        RowLayout {
            anchors.fill: parent
            ToolButton {
                objectName: "addEventBack"
                text: "\u2190"
                onClicked: Navigator.pop()
            }
            Label {
                textFormat: Text.PlainText
                Layout.fillWidth: true
                text: Texts.text("addEvent", "Add Event")
                font.pixelSize: 20
                font.bold: true
                color: Theme.colors.GrayText
            }
            ToolButton {
                objectName: "addEventCreate"
                text: Texts.text("create", "Create")
                palette.buttonText: Theme.colors.AccentColor
                onClicked: form.create()
            }
        }
    }

    component FieldLabel: Label {
        textFormat: Text.PlainText
        font.pixelSize: 14
        font.weight: Font.Normal
        color: Theme.colors.GrayText
    }
    // The theme's own text colours: the style's defaults are dark on the dark page.
    component EventField: TextField {
        Layout.fillWidth: true
        color: Theme.colors.GrayText
        placeholderTextColor: Theme.legibleOn(Theme.colors.Hint, Theme.colors.Background)
        placeholderText: Texts.text("startTypingHere", "Start typing here")
    }

    Flickable {
        anchors.fill: parent
        contentHeight: fields.implicitHeight + 32
        clip: true

        ColumnLayout {
            id: fields

            x: 16
            y: 16
            width: parent.width - 32
            spacing: 8

            FieldLabel {
                text: Texts.text("title", "Title")
            }
            EventField {
                objectName: "addEventTitle"
                text: screen.title
                onTextEdited: form.title = text
            }
            FieldLabel {
                text: Texts.text("description", "Description")
            }
            EventField {
                objectName: "addEventDescription"
                onTextEdited: form.description = text
            }
            FieldLabel {
                text: Texts.text("startDate", "Start Date")
            }
            EventField {
                objectName: "addEventStart"
                readOnly: true
                text: form.startText
            }
            FieldLabel {
                text: Texts.text("remindMinutesBefore", "Remind (Minutes Before)")
            }
            EventField {
                objectName: "addEventReminder"
                inputMethodHints: Qt.ImhDigitsOnly
                onTextEdited: form.reminderMinutes = text
            }
        }
    }
}
