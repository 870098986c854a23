#pragma once

#include "screens/updates/models/addon_version.h"
#include "screens/updates/models/app_version.h"
#include "screens/updates/models/release_notes_by_type.h"

enum class UpdateStatus { Required, Optional, UpToDate };

/// A brand's update-information document. Read as a whole or not at all:
/// fromMap throws UpdateFormatError on any broken rule.
struct UpdateInfo
{
    AppVersion appVersion;
    ReleaseNotesByType releaseNotesByType;
    AddonVersion addonVersion;

    static UpdateInfo fromMap(const boost::json::value &value);
};
