/*
 * Builds the nested map that the update screen's view reads from an update request.
 * updateScreenArguments() fills one map for each card, then wraps both with the screen title and
 * the shared labels. Both cards are in the result whatever was asked for, and their "visible"
 * entry tells the view which to draw. Texts with a key go through the given lookup together with
 * their English fallback.
 */
#include "screens/updates/update_screen_arguments.h"

namespace {

// This build's platform, as the app card names it.
const char *const kPlatformName = "Linux";

QString withoutBuild(const std::optional<Version> &version)
{
    // No version gives an empty text, so a subtitle then ends after "New Version ".
    return version ? version->toStringWithNoBuildNumber() : QString();
}

QString title(const UpdateScreenRequest &request, const UpdateTexts &texts)
{
    // The order decides the title: a required update wins over its kind, so a required add-on
    // update reads "Update Required". An optional update of both app and add-on is titled as the
    // app's.
    if (request.isRequired)
        return texts(QStringLiteral("updateRequired"), QStringLiteral("Update Required"));
    if (request.isAppUpdate)
        return texts(QStringLiteral("newVersion"), QStringLiteral("New Version"));
    return texts(QStringLiteral("newAddOnVersion"), QStringLiteral("New Add-on Version"));
}

} // namespace

QVariantMap updateScreenArguments(const UpdateScreenRequest &request, const UpdateTexts &texts)
{
    const QVariantMap appCard{
        {QStringLiteral("visible"), request.isAppUpdate},
        {QStringLiteral("title"), QString::fromLatin1(kPlatformName) + QStringLiteral(" App")},
        {QStringLiteral("subtitle"), QStringLiteral("New Version ") + withoutBuild(request.latestAppVersion)},
        {QStringLiteral("updateLabel"), texts(QStringLiteral("update"), QStringLiteral("Update"))},
    };
    const QVariantMap addonCard{
        {QStringLiteral("visible"), request.isAddonUpdate},
        {QStringLiteral("title"), request.brandKey.toUpper() + QStringLiteral(" Jira Addon")},
        {QStringLiteral("subtitle"), texts(QStringLiteral("newVersion"), QStringLiteral("New Version")) +
                                         QLatin1Char(' ') + withoutBuild(request.addonLatestVersion)},
        {QStringLiteral("warning"), texts(QStringLiteral("youNeedToInformYourJiraAdminToUpdate"),
                                          QStringLiteral("You need to inform your Jira admin to update"))},
        {QStringLiteral("linkText"),
         texts(QStringLiteral("howToUpdateTrelliqAddOn"), QStringLiteral("How to Update Trelliq Add-on?"))},
    };
    return {
        {QStringLiteral("screenTitle"), title(request, texts)},
        {QStringLiteral("isRequired"), request.isRequired},
        {QStringLiteral("whatsNewLabel"), texts(QStringLiteral("whatsNew"), QStringLiteral("What's new"))},
        {QStringLiteral("appCard"), appCard},
        {QStringLiteral("addonCard"), addonCard},
    };
}
