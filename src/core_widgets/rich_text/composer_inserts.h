#pragma once

#include <QString>

#include <optional>

class Delta;
class EditorController;

/// What the writing pages' buttons put into the document: a file as the embed of its kind,
/// a canned response, and the device text that the check box adds and takes away.
namespace composer_inserts {

enum class EmbedKind
{
    Image,
    Video,
    Voice,
    File,
};

/// By the path's ending, letter case as it is: a ".JPG" is a file like any other.
EmbedKind embedKindFor(const QString &path);

/// One file the attachment sheet uploaded, in place of the selection: pictures, videos and
/// other files leave the caret at the end of the document, a voice note right behind it.
/// Videos are drawn 200 by 200, voice notes 100 by 100. The file becomes one of the document's own, which the
/// editor shows and plays.
void insertUploadedFile(EditorController &editor, const QString &path);
/// One file a form's attachment sheet handed back, the same way, except that pictures are
/// drawn 200 by 200 as well: the form uploads the file itself when it is sent.
void insertFormFile(EditorController &editor, const QString &path);

/// A canned response's document in place of the selection, the caret at the end.
void insertCanned(EditorController &editor, const Delta &response);

/// The device text of the check box, and where it was put.
class DeviceText
{
public:
    /// Ticked while the document holds the text, whatever blanks stand between its words.
    static bool isTicked(const QString &plainText, const QString &deviceText);

    /// In place of the selection, after a blank line when the document holds text already;
    /// the caret at the end.
    void tick(EditorController &editor, const QString &deviceText);
    /// Takes the text out again where it still stands (it moves when text before it
    /// changed); nothing when it is gone. A device text that was in the document before
    /// (read back from Jira, its blanks changed) is taken out where it stands.
    void untick(EditorController &editor, const QString &deviceText);

private:
    struct Inserted
    {
        int offset = 0;
        QString text;
    };
    std::optional<Inserted> m_inserted;
};

} // namespace composer_inserts
