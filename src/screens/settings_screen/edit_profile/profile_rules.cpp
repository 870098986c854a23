/*
 * Decides what the profile and password pages may do next, without sending anything itself. The
 * checks run in a fixed order and the first that applies gives the answer.
 */
#include "screens/settings_screen/edit_profile/profile_rules.h"

#include "network/common/auth_headers.h"

bool ProfileRules::didChangeIdentity(const User &account, const ProfileTexts &texts)
{
    if (account.isCloud)
        return false;
    // Only the typed side is trimmed: " Ann " equals a stored "Ann". A missing stored value counts
    // as empty.
    return texts.displayName.trimmed() != account.displayName.value_or(QString())
           || texts.emailAddress.trimmed() != account.emailAddress.value_or(QString());
}

ProfileRules::Update ProfileRules::update(const User &account, const ProfileTexts &texts)
{
    // The signature is compared only when name and address are unchanged, so changing both answers
    // SendProfile.
    if (didChangeIdentity(account, texts))
        return texts.password.isEmpty() ? Update::FillAllRequiredFields : Update::SendProfile;
    if (texts.signature.trimmed() != account.signature.value_or(QString()))
        return Update::SendSignature;
    return Update::NoChanges;
}

ProfileRules::PasswordCheck ProfileRules::checkPassword(const QString &current, const QString &next,
                                                        const QString &confirmation)
{
    if (current.isEmpty() || next.isEmpty() || confirmation.isEmpty())
        return PasswordCheck::FillAllRequiredFields;
    // Comes before the confirmation check: "a", "a", "b" answers OldPasswordSimilar.
    if (current == next)
        return PasswordCheck::OldPasswordSimilar;
    if (confirmation != next)
        return PasswordCheck::ConfirmationDiffers;
    return PasswordCheck::Confirm;
}

User ProfileRules::withChangedPassword(User account, const QString &password)
{
    // Basic credentials contain the password itself, so they are built anew from "name:password".
    if (account.authenticationType == QLatin1String("Basic"))
        account.authentication =
            AuthHeaders::buildBasicWithEncodedString(account.username.value_or(QString()) + QLatin1Char(':') + password);
    return account;
}
