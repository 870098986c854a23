#pragma once

#include <QByteArray>
#include <QList>
#include <QSet>
#include <QString>

#include <memory>

namespace fake_jira {

class FakeJira;

/// One file part of a multipart upload as the fake read it.
struct UploadedFile
{
    QString id;
    QString issueKey;
    /// The part's form field name ("file" for Jira).
    QString fieldName;
    QString fileName;
    QByteArray contentType;
    QByteArray content;
};

/// What the attachment stand-in keeps: every accepted file, and the file
/// names it refuses with Jira's size-limit message.
struct AttachmentStore
{
    QList<UploadedFile> files;
    QSet<QString> tooLarge;
    qint64 sizeLimit = 10485760;
};

/// Jira's attachment resources: POST /rest/api/{version}/issue/{key}/attachments
/// (multipart, one part "file", needs "X-Atlassian-Token: nocheck") and the
/// content of a kept file at /secure/attachment/{id}/{name}.
class AttachmentRoutes
{
public:
    static std::shared_ptr<AttachmentStore> install(FakeJira &site);
    /// The file parts of a multipart/form-data body.
    static QList<UploadedFile> parseMultipart(const QByteArray &contentType, const QByteArray &body);
};

} // namespace fake_jira
