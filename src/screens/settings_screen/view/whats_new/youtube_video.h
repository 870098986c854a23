#pragma once

#include <QString>
#include <QUrl>

/// The YouTube video a release note links to.
namespace youtube_video {

/// The video id in a YouTube address ("watch?v=", "youtu.be/", "embed/",
/// "shorts/", "v/", "live/") or a bare id; empty when there is none. Only an
/// id of the eleven letters, digits, "_" and "-" YouTube uses is taken, so
/// that nothing else of the address reaches the player's address.
QString idOf(const QString &address);

/// The video's embed page; the player is that page.
QUrl embedAddress(const QString &id);

} // namespace youtube_video
