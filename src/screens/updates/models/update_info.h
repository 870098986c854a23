#pragma once

#include "screens/updates/models/addon_version.h"
#include "screens/updates/models/app_version.h"
#include "screens/updates/models/release_notes_by_type.h"

namespace updates {
/// What an update check found; the issue lists have an event of the same name.
enum class UpdateStatus { Required, Optional, UpToDate };
} // namespace updates

/// A brand's update-information document. Read as a whole or not at all:
/// fromMap throws UpdateFormatError on any broken rule.
struct UpdateInfo
{
    AppVersion appVersion;
    ReleaseNotesByType releaseNotesByType;
    AddonVersion addonVersion;

    static UpdateInfo fromMap(const boost::json::value &value);
};
