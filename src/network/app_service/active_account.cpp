#include "network/app_service/active_account.h"

#include "local_data/records/user.h"

ApiAccount ApiAccount::fromUser(const User &user)
{
    ApiAccount account;
    account.baseUrl = user.baseUrl.value_or(QString());
    account.rowId = user.userId;
    account.authentication = user.authentication.value_or(QString());
    account.authenticationType = user.authenticationType.value_or(QString());
    account.isCloud = user.isCloud;
    account.jiraVersion = user.jiraVersion.value_or(QString());
    return account;
}
