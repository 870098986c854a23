#pragma once

#include "local_data/records/user.h"

#include <QString>

/// What the profile page's update and the password page's check decide, from
/// the account and the texts as typed.
class ProfileRules
{
public:
    enum class Update { FillAllRequiredFields, SendProfile, SendSignature, NoChanges };
    enum class PasswordCheck { FillAllRequiredFields, OldPasswordSimilar, ConfirmationDiffers, Confirm };

    struct ProfileTexts
    {
        QString displayName;
        QString emailAddress;
        QString signature;
        QString password;
    };

    ProfileRules() = delete;

    /// The name or e-mail address differs from the account's, ends trimmed;
    /// never on Cloud, whose profile is not the app's to change.
    static bool didChangeIdentity(const User &account, const ProfileTexts &texts);
    static Update update(const User &account, const ProfileTexts &texts);
    static PasswordCheck checkPassword(const QString &current, const QString &next, const QString &confirmation);
    /// The account once the site took `password`: one signed in with its user name and
    /// password signs in with the new one; other kinds of login are unchanged by it.
    static User withChangedPassword(User account, const QString &password);
};
