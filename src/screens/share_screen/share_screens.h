#pragma once

#include <QString>
#include <QStringList>

class Navigator;
class QObject;
class SharedItems;

namespace share_screens {
/// The screen of one delivery of shared files.
inline const QString shareScreen = QStringLiteral("shareScreen");
/// Where its two options lead.
inline const QString advancedSearch = QStringLiteral("advancedSearch");

void registerScreens(Navigator &navigator);
/// Opens a share screen for the items the app was started with and for each
/// later delivery, while `owner` lives: its files as "files", the number of its
/// texts and links as "texts", the share program's copies and thumbnails among
/// them as "copies" (removed when the screen closes). An empty delivery opens nothing.
void listen(SharedItems &items, Navigator &navigator, QObject *owner);
} // namespace share_screens
