#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>

namespace fake_jira {

class FakeJira;

/// The maker's update-information file, as its file host serves it to every
/// build of the main brand: anonymous GET of one JSON file, newest and lowest
/// app versions per platform, add-on versions per Jira major version, and the
/// release notes per platform (a section of each kind, one colour that cannot
/// be read, notes with a picture, a video, an action).
class UpdateDocumentRoutes
{
public:
    /// The main brand's file on the host.
    static QString path();
    /// The app version the document names as newest ("4.2.1+93").
    static QString latestVersion();
    /// The picture of the document's picture note, on the same host.
    static QString picturePath();
    /// The document; its picture note shows `picture`.
    static QByteArray document(const QUrl &picture);
    /// Serves the document and its picture on `host` (a file host stand-in: no login).
    static void install(FakeJira &host);
};

} // namespace fake_jira
