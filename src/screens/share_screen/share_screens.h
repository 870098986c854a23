#pragma once

#include <QString>
#include <QStringList>

class Navigator;
class QObject;
class SharedItems;

namespace share_screens {
/// The screen of one delivery of shared files.
inline const QString shareScreen = QStringLiteral("shareScreen");
/// The search its existing-issue option shows, under the share bar.
inline const QString advancedSearch = QStringLiteral("advancedSearch");
/// The page of that search and the bar, with "attachments" and the share screen's "share".
inline const QString searchPage = QStringLiteral("shareSearch");

void registerScreens(Navigator &navigator);
/// Opens a share screen for the items the app was started with and for each
/// later delivery, while `owner` lives: its files as "files", the number of its
/// texts and links as "texts", the share program's copies and thumbnails among
/// them as "copies" (removed when the screen closes). An empty delivery opens nothing.
void listen(SharedItems &items, Navigator &navigator, QObject *owner);
} // namespace share_screens
