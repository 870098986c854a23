#pragma once

#include <QByteArray>
#include <QString>

namespace fake_jira {

/// Small real files for seeded attachments: a PNG, a PDF, an MP4 and a text file, so that
/// previews and downloads have something true to open.
class SeedFiles
{
public:
    struct File {
        QString name;
        QByteArray contentType;
        QByteArray bytes;
    };
    /// One of the four kinds, chosen by `index`.
    static File sample(int index);
};

} // namespace fake_jira
