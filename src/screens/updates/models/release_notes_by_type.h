#pragma once

#include "screens/updates/models/release_notes.h"

/// Release notes per platform build; a missing platform has none.
struct ReleaseNotesByType
{
    std::optional<ReleaseNotes> android;
    std::optional<ReleaseNotes> ios;
    std::optional<ReleaseNotes> huawei;
    std::optional<ReleaseNotes> macosDirect;
    std::optional<ReleaseNotes> macosStore;
    std::optional<ReleaseNotes> windowsDirect;
    std::optional<ReleaseNotes> windowsStore;

    static ReleaseNotesByType fromMap(const boost::json::value &value);
    /// All seven platform keys, null for a platform without notes.
    boost::json::object toMap() const;
    QString toJson() const;
};
