#pragma once

#include <QString>
#include <QUrl>

namespace fake_jira {

class SeedData;

/// An issue whose attachments cover every kind of tile: two different pictures both named
/// "image.png", a real MP4, a spreadsheet whose media type names both "sheet" and
/// "document", a voice note known only by its ".m4a" name, a PDF, a presentation, a Word
/// file, a text file and, as the tenth, a picture kept by the media service (when a media
/// host is given) or a plain file.
struct AttachmentSeed
{
    static inline const QString issueKey = QStringLiteral("TRL-9100");
    static inline const QString mediaToken = QStringLiteral("media-jwt-token");
    static inline const QString mediaClientId = QStringLiteral("media-client");
    static inline const QString mediaFileId = QStringLiteral("a1b2c3-file");
    /// A second field of attachments ("Evidence"), which forms and add-ons can define.
    static inline const QString evidenceFieldId = QStringLiteral("customfield_10400");
    /// Adds the issue; `mediaBase` is the media host's base URL, or empty.
    static void add(SeedData &seed, const QUrl &mediaBase = {});
    /// Defines "Evidence" on the site and puts two text files in it on the issue made by `add`.
    static void addEvidence(SeedData &seed);
};

} // namespace fake_jira
