#pragma once

#include "model/jira_user.h"

#include <QList>
#include <QString>

#include <QCoroTask>

#include <boost/json/value.hpp>

#include <optional>

class ApiService;

/// The user's e-mail address, display name, password and comment signature.
/// Each call fails with the common error text ("Connection Error", …) when
/// its request fails; the bodies, which may hold passwords, are never logged.
class ProfileApiCalls
{
public:
    explicit ProfileApiCalls(ApiService &api);

    /// Sends only the texts that are not empty; gives the updated user.
    QCoro::Task<std::optional<model::JiraUser>> updateUserProfile(QString emailAddress, QString displayName,
                                                                  QString password);
    QCoro::Task<std::optional<model::JiraUser>> updateUserSignature(QString signature);
    /// Cloud or Data Center by the site URL; gives an empty list on success.
    QCoro::Task<std::optional<QList<QString>>> updatePassword(QString siteUrl, QString username,
                                                              boost::json::value body);

private:
    QCoro::Task<std::optional<model::JiraUser>> putProfile(QString url, boost::json::object body);

    ApiService &m_api;
};
