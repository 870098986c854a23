import QtQuick
import Trelliq.Theme
import Trelliq.CoreWidgets

// A test-only page with attachment tiles in their states and layouts and the
// voice-note panel in its three modes, for the load check and the screenshots.
Rectangle {
    id: gallery

    /// Files the test wrote: a picture and a document.
    required property string imageFile
    required property string documentFile

    color: Theme.themeData.scaffoldBackground

    Column {
        width: parent.width
        spacing: 8
        padding: 8

        Flow {
            width: parent.width - 16
            // A picture its host cannot edit: no edit control (the field's tile below has one).
            AttachmentWidget { file: gallery.imageFile; type: "image"; extension: "image"; name: "photo.png"
                deleteItem: () => {} }
            AttachmentWidget { file: gallery.documentFile; type: "application"; extension: "pdf"; name: "report.pdf"
                uploading: true; deleteItem: () => {}; editImage: () => {} }
            AttachmentWidget { file: gallery.documentFile; type: "audio"; extension: "m4a"; name: "audio_1.m4a"
                uploaded: true; uploadStatus: 200; deleteItem: () => {}; editImage: () => {} }
            AttachmentWidget { file: gallery.documentFile; type: "application"; extension: "zip"; name: "bundle.zip"
                uploaded: true; uploadStatus: "Internet error"; deleteItem: () => {}; editImage: () => {} }
            AttachmentWidget { file: gallery.documentFile; type: "application"; extension: "xlsx"; name: "sheet.xlsx"
                isNotBottomSheet: true; deleteItem: () => {} }
            AttachmentWidget { file: gallery.imageFile; type: "image/png"; extension: "png"; name: "field.png"
                isNotBottomSheet: true; uploaded: true; uploadStatus: false; deleteItem: () => {}; editImage: () => {} }
        }
        VoiceRecorderPanel { width: parent.width - 16; isRecording: true; seconds: 65; level: -10 }
        VoiceRecorderPanel { width: parent.width - 16; isPaused: true; seconds: 6000; level: -45 }
        VoiceRecorderPanel { width: parent.width - 16; seconds: 12; previewPlaying: true }
    }
}
