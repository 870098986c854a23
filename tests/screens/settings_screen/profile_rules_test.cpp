/*
 * Pins down the rules behind editing a profile: what an edit has to send, whether three typed
 * passwords may go on, and what the stored credentials become after a password change. The tests
 * call ProfileRules directly, without a network or a page, and most walk a table of cases. The
 * account from profileAccount is the stored side that typed texts are compared with. Its cloud
 * flag decides whether name and e-mail count at all.
 */
#include "screens/settings_screen/edit_profile/profile_rules.h"

#include <gtest/gtest.h>

namespace {

using Update = ProfileRules::Update;
using PasswordCheck = ProfileRules::PasswordCheck;

// These texts equal the ones the update test types as unchanged, so both have to be edited
// together. Another signature here would turn the "nothing changed" case into SendSignature.
User profileAccount(bool cloud)
{
    User user;
    user.isCloud = cloud;
    user.displayName = QStringLiteral("Alex Doe");
    user.emailAddress = QStringLiteral("alex@example.com");
    user.signature = QStringLiteral("Sent from Trelliq");
    return user;
}

TEST(ProfileRulesTest, TheUpdateSendsWhatChanged)
{
    struct Case
    {
        const char *name;
        bool cloud;
        ProfileRules::ProfileTexts texts;
        Update expected;
    };
    const QString name = QStringLiteral("Alex Doe");
    const QString mail = QStringLiteral("alex@example.com");
    const QString signature = QStringLiteral("Sent from Trelliq");
    // A changed name or e-mail needs the password: "Alex D." without one gives
    // FillAllRequiredFields, with "pw" it gives SendProfile. A changed signature alone needs none
    // and gives SendSignature, but together with a new name the whole profile is sent. A password
    // by itself is no change, and surrounding spaces are ignored.
    const Case cases[] = {
        {"nothing changed", false, {name, mail, signature, {}}, Update::NoChanges},
        {"a password alone", false, {name, mail, signature, QStringLiteral("secret")}, Update::NoChanges},
        {"spaces around the name", false, {QStringLiteral("  Alex Doe "), mail, signature, {}}, Update::NoChanges},
        {"a new name without the password", false, {QStringLiteral("Alex D."), mail, signature, {}},
         Update::FillAllRequiredFields},
        {"a new name with the password", false, {QStringLiteral("Alex D."), mail, signature, QStringLiteral("pw")},
         Update::SendProfile},
        {"the e-mail cleared with the password", false, {name, {}, signature, QStringLiteral("pw")}, Update::SendProfile},
        {"name and signature together", false,
         {QStringLiteral("Alex D."), mail, QStringLiteral("Bye"), QStringLiteral("pw")}, Update::SendProfile},
        {"the signature alone", false, {name, mail, QStringLiteral("Bye"), {}}, Update::SendSignature},
        {"spaces around the signature", false, {name, mail, QStringLiteral(" Sent from Trelliq "), {}},
         Update::NoChanges},
        // Cloud's identity is not the app's to change: its fields are not even shown.
        {"Cloud with other texts", true, {QStringLiteral("Other"), {}, signature, {}}, Update::NoChanges},
        {"Cloud with a password alone", true, {{}, {}, signature, QStringLiteral("pw")}, Update::NoChanges},
        {"Cloud's signature", true, {{}, {}, QStringLiteral("Bye"), {}}, Update::SendSignature},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ProfileRules::update(profileAccount(c.cloud), c.texts), c.expected);
    }
}

TEST(ProfileRulesTest, AnAccountWithoutTextsComparesWithEmptyTexts)
{
    // Qt compares a null QString equal to an empty one, so an account whose texts were never set
    // shows no difference from empty fields. "Sam" against the unset name is a change, and the
    // password lets it be sent.
    EXPECT_EQ(ProfileRules::update(User{}, {}), Update::NoChanges);
    EXPECT_EQ(ProfileRules::update(User{}, {QStringLiteral("Sam"), {}, {}, QStringLiteral("pw")}), Update::SendProfile);
}

TEST(ProfileRulesTest, ThePasswordCheckTakesTheTextsAsTyped)
{
    struct Case
    {
        const char *current;
        const char *next;
        const char *confirmation;
        PasswordCheck expected;
    };
    // Missing fields are reported first: "old", "new", "" asks for the field instead of calling
    // the confirmation different. The comparisons respect case and spaces, so "new " does not
    // confirm "new", and going from "old " to "old" counts as a real change.
    const Case cases[] = {
        {"", "new", "new", PasswordCheck::FillAllRequiredFields},
        {"old", "", "", PasswordCheck::FillAllRequiredFields},
        {"old", "new", "", PasswordCheck::FillAllRequiredFields},
        {"same", "same", "same", PasswordCheck::OldPasswordSimilar},
        {"old", "new", "New", PasswordCheck::ConfirmationDiffers},
        {"old", "new", "new ", PasswordCheck::ConfirmationDiffers},
        {"old", "new", "new", PasswordCheck::Confirm},
        {"old ", "old", "old", PasswordCheck::Confirm},
    };
    for (const Case &c : cases) {
        // Starting with a std::string makes the plus signs join texts; two const char pointers
        // could not be added.
        SCOPED_TRACE(std::string(c.current) + "/" + c.next + "/" + c.confirmation);
        EXPECT_EQ(ProfileRules::checkPassword(QString::fromLatin1(c.current), QString::fromLatin1(c.next),
                                              QString::fromLatin1(c.confirmation)),
                  c.expected);
    }
}

// After a change the site took, only a user-name-and-password login signs in with the new password.
TEST(ProfileRulesTest, AChangedPasswordSignsInOnlyTheLoginThatUsesIt)
{
    struct Case
    {
        const char *type;
        const char *stored;
        QString expected;
    };
    // The "generate_token" credential also starts with "Basic", yet it must stay as it is, so the
    // choice has to follow the authentication type and not the prefix. For the "Basic" type the
    // expected value is built from the user name, a colon and the new password. The accented
    // letter takes two bytes in UTF-8 but one in Latin-1, so the wrong encoding would change the
    // Base64 text.
    const Case cases[] = {
        {"Basic", "Basic YWxleDpvbGQ=", QStringLiteral("Basic ") + QString::fromLatin1(QByteArray("alex:n\u00e9w-1").toBase64())},
        {"generate_token", "Basic YWxleEBleGFtcGxlLmNvbTp0b2tlbg==", QStringLiteral("Basic YWxleEBleGFtcGxlLmNvbTp0b2tlbg==")},
        {"PAT", "Bearer pat-token", QStringLiteral("Bearer pat-token")},
        {"Cookie", "JSESSIONID=abc", QStringLiteral("JSESSIONID=abc")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.type);
        User account = profileAccount(false);
        account.username = QStringLiteral("alex");
        account.authenticationType = QString::fromLatin1(c.type);
        account.authentication = QString::fromLatin1(c.stored);
        const User changed = ProfileRules::withChangedPassword(account, QStringLiteral("n\u00e9w-1"));
        EXPECT_EQ(changed.authentication, c.expected);
        EXPECT_EQ(changed.username, account.username);
        EXPECT_EQ(changed.authenticationType, account.authenticationType);
    }
}

} // namespace
