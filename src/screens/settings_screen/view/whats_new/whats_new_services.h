#pragma once

#include "screens/updates/update_manager.h"

#include <QUrl>

#include <functional>
#include <optional>

class Navigator;

/// What the what's-new page and a note's detail view work with, from the
/// app: one per service scope, where their controllers find it.
struct WhatsNewServices
{
    Navigator &navigator;
    /// The release notes the update manager holds; none before a check loaded them.
    std::function<std::optional<ReleaseNotes>()> releaseNotes;
    /// Hands an address to the desktop; false when nothing opened it.
    std::function<bool(const QUrl &)> openUrl;
    /// Empties the settings tab's detail pane: the back action of a page shown there.
    std::function<void()> hideSecondPane;
    /// Whether the web engine can show a page here (the video's player is one).
    std::function<bool()> canShowPages;
};
