/*
 * Names the profile resources and declares the function that turns one into its address.
 */
#pragma once

#include "network/extensions/environment_type.h"

#include <QString>

#include <optional>

/// The profile resources.
enum class ProfileEndpoints { updateUserProfile, updatePassword, updateSignature };

// username has an effect only for updatePassword on Cloud.
QString getStringPresentation(ProfileEndpoints endpoint, const QString &baseUrl, EnvironmentType environmentType,
                              const std::optional<QString> &username = std::nullopt);
