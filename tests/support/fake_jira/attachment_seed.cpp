/*
 * Builds one issue full of attachments and, on request, a second attachment field on it. add
 * copies an existing seeded issue, clears what ties it to others and attaches the gallery files in
 * a fixed order. addEvidence looks that issue up again, so add must have run first. Fixed dates
 * and the seed's own ids keep the result the same from run to run.
 */
#include "support/fake_jira/attachment_seed.h"

#include "support/fake_jira/issue_json.h"
#include "support/fake_jira/seed_data.h"
#include "support/fake_jira/seed_files.h"
#include "support/fake_jira/tiny_video.h"

#include <QBuffer>
#include <QImage>
#include <QTimeZone>

namespace fake_jira {

namespace {

// A real PNG of 8 by 8 pixels in one colour, so image code can decode it and the colour tells the
// pictures apart.
QByteArray pictureOf(const QColor &color)
{
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(color);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return bytes;
}

// The order matters: add puts the media settings on whichever attachment comes last, so the
// picture for the media service must stay at the end.
QList<SeedFiles::File> galleryFiles(bool withMedia)
{
    QList<SeedFiles::File> files{
        {QStringLiteral("image.png"), "image/png", pictureOf(Qt::blue)},
        {QStringLiteral("image.png"), "image/png", pictureOf(Qt::red)},
        {QStringLiteral("clip.mp4"), "video/mp4", TinyVideo::mp4()},
        {QStringLiteral("budget.xlsx"), "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet", "PK sheet"},
        {QStringLiteral("memo.m4a"), "application/octet-stream", "voice"},
        SeedFiles::sample(1),
        {QStringLiteral("deck.pptx"), "application/vnd.openxmlformats-officedocument.presentationml.presentation", "PK deck"},
        {QStringLiteral("letter.docx"), "application/vnd.openxmlformats-officedocument.wordprocessingml.document", "PK doc"},
        SeedFiles::sample(3),
    };
    files << (withMedia ? SeedFiles::File{QStringLiteral("diagram.png"), "image/png", pictureOf(Qt::green)}
                        : SeedFiles::File{QStringLiteral("readme.txt"), "text/plain", "Read me first.\n"});
    return files;
}

} // namespace

void AttachmentSeed::add(SeedData &seed, const QUrl &mediaBase)
{
    // A copy, so TRL-3 itself stays unchanged; it must exist in the seed. The id, key and self
    // address are replaced because they would otherwise name TRL-3.
    boost::json::object issue = *seed.issue(QStringLiteral("TRL-3"));
    const std::string id = seed.nextId().toStdString();
    issue["id"] = id;
    issue["key"] = issueKey.toStdString();
    issue["self"] = "{baseUrl}/rest/api/{api}/issue/" + id;
    boost::json::object &fields = issue["fields"].as_object();
    fields["summary"] = "Attachment gallery";
    // Links, subtasks and attachments taken over from TRL-3 are emptied, which leaves the gallery
    // files as the only attachments.
    fields["issuelinks"] = boost::json::array{};
    fields["subtasks"] = boost::json::array{};
    fields["attachment"] = boost::json::array{};
    const boost::json::object author = fields["reporter"].as_object();
    const QDateTime at(QDate(2024, 3, 1), QTime(10, 0), QTimeZone::utc());
    // A valid media base decides twice, here for the tenth file and below for its settings; the
    // two checks must agree or the settings land on the text file.
    for (const SeedFiles::File &file : galleryFiles(mediaBase.isValid()))
        IssueJson::addAttachment(seed, issue, file, author, at);
    if (mediaBase.isValid()) {
        boost::json::object &last = fields["attachment"].as_array().back().as_object();
        last["mediaClientConfig"] = boost::json::object{{"clientId", mediaClientId.toStdString()},
                                                        {"mediaBaseUrl", mediaBase.toString().toStdString()},
                                                        {"mediaJwtToken", mediaToken.toStdString()},
                                                        {"fileId", mediaFileId.toStdString()}};
    }
    // Comes last because the issue is moved away here, after which fields no longer refers to
    // usable data.
    seed.issues.push_back(std::move(issue));
}

void AttachmentSeed::addEvidence(SeedData &seed)
{
    // The number in this id, 10400, is repeated in the clause name and in customId below; change
    // them together.
    const std::string id = evidenceFieldId.toStdString();
    seed.fields.push_back(boost::json::object{
        {"id", id}, {"key", id}, {"name", "Evidence"}, {"custom", true}, {"orderable", true}, {"navigable", true},
        {"searchable", false}, {"clauseNames", boost::json::array{"cf[10400]", "Evidence"}},
        {"schema", {{"type", "array"}, {"items", "attachment"},
                    {"custom", "com.example.jira:evidence-attachments"}, {"customId", 10400}}}});
    // Dereferenced unchecked, so the gallery issue must already be in the seed.
    boost::json::object &issue = *seed.issue(issueKey);
    boost::json::object &fields = issue["fields"].as_object();
    const boost::json::object author = fields["reporter"].as_object();
    const QDateTime at(QDate(2024, 3, 2), QTime(9, 0), QTimeZone::utc());
    // Each file is stored as the issue's own, then moved over to the field.
    boost::json::array evidence;
    for (const char *name : {"photo-log.txt", "witness.txt"}) {
        const SeedFiles::File file{QString::fromLatin1(name), "text/plain", QByteArray("Evidence: ") + name + '\n'};
        evidence.push_back(IssueJson::addAttachment(seed, issue, file, author, at));
        // Takes off only the entry just appended, so the gallery's ten attachments remain. The
        // returned copy in evidence is then the one place on the issue that lists the file.
        fields["attachment"].as_array().pop_back();
    }
    fields[id] = std::move(evidence);
}

} // namespace fake_jira
