/*
 * Plain data filled by a brand's source; the initial values hold only for a record nobody has
 * filled.
 */
#pragma once

#include "config_manager/login_type.h"

#include <QString>

/// The brand configuration record: what differs between brand builds.
struct ConfigModel
{
    QString appName;
    QString addonServletPath;
    QString cloudBackendUrl;
    LoginType loginType = LoginType::BASIC;
    // Empty when the brand is not tied to one site.
    QString fixedServerUrl;
    QString supportEmail;
    QString defaultLanguage;
    bool showTempo = false;
    bool showAssets = false;
    bool serverUrlEditable = true;
    QString brandKey;
    QString commentSignature;
    bool useHumanDates = true;
    bool use24HourTime = false;

    // Compares every field, so records differ as soon as one setting does.
    bool operator==(const ConfigModel &) const = default;
};
