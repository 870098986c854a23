/*
 * Maps each profile resource to its REST address behind the base URL; only the password resource
 * differs between Cloud and Data Center.
 */
#include "network/extensions/profile/profile_endpoints.h"

#include "network/extensions/rest_url.h"

QString getStringPresentation(ProfileEndpoints endpoint, const QString &baseUrl, EnvironmentType environmentType,
                              const std::optional<QString> &username)
{
    RestUrl url(baseUrl);
    switch (endpoint) {
    case ProfileEndpoints::updateUserProfile:
        return url.path(u"/rest/api/2/myself");
    case ProfileEndpoints::updatePassword:
        // The user name reaches the address only on Cloud; on Data Center the argument is ignored.
        if (environmentType == EnvironmentType::cloud)
            return url.path(u"/rest/api/2/user/password").query(u"username", username);
        return url.path(u"/rest/api/2/myself/password");
    case ProfileEndpoints::updateSignature:
        return url.path(u"/rest/mobile/1.0/profile/signature");
    }
    return baseUrl;
}
