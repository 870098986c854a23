#pragma once

#include "screens/updates/models/version.h"

#include <QString>
#include <QVariantMap>

#include <functional>
#include <optional>

/// A text by key, with the English text used when the key has none.
using UpdateTexts = std::function<QString(const QString &key, const QString &fallback)>;

/// What the update screen is opened for.
struct UpdateScreenRequest
{
    bool isRequired = false;
    bool isAppUpdate = false;
    bool isAddonUpdate = false;
    std::optional<Version> latestAppVersion;
    std::optional<Version> addonLatestVersion;
    QString brandKey;
};

/// The update screen's view arguments: screenTitle, what's-new label, and the app
/// and add-on cards (each with "visible" and its texts).
QVariantMap updateScreenArguments(const UpdateScreenRequest &request, const UpdateTexts &texts);
