#pragma once

#include "config_manager/config_types.h"

#include <optional>

/// A value a brand's owner supplies: read from TRELLIQ_<key>, else the placeholder.
struct OwnerValue
{
    const char *key;
    const char *placeholder;
};

/// The literals of one brand's configuration.
struct BrandConfig
{
    const char *appName;
    const char *addonServletPath;
    /// The backend the brand talks to (one of BrandSettings' URLs).
    QString (*cloudBackendUrl)();
    LoginType loginType;
    /// The customer site the app is fixed to; none for brands that ask for it.
    std::optional<OwnerValue> fixedServerUrl;
    /// The brand's support address; none for the maker's own.
    std::optional<OwnerValue> supportEmail;
    const char *defaultLanguage;
    bool showTempo;
    bool showAssets;
    bool serverUrlEditable;
    const char *brandKey;
    /// None for brands that sign no comments.
    const char *commentSignature;
    bool useHumanDates;
    bool use24HourTime;
};

/// The one implementation of the brand configuration sources: builds the
/// record from the brand's table, reading owner-supplied values on each call.
class BrandConfigType : public ConfigTypes
{
public:
    explicit BrandConfigType(const BrandConfig &config);
    ConfigModel getConfiguration() const override;

private:
    BrandConfig m_config;
};
