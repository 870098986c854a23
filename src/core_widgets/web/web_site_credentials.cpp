/*
 * Compares an address with each of the account's sites in turn; with no sites listed, none
 * matches.
 */
#include "core_widgets/web/web_site_credentials.h"

#include "network/app_service/credential_rule.h"

bool WebSiteCredentials::isOwnSite(const QUrl &url) const
{
    for (const QUrl &site : sites) {
        if (CredentialRule::sameOrigin(url, site))
            return true;
    }
    return false;
}
