#pragma once

#include <QString>

#include <functional>
#include <optional>

/// A visible text by its key, with the English text shown when the language has none.
using FieldViewText = std::function<QString(const QString &key, const QString &english)>;

/// The custom fields a site keeps a position in ("locationFields", its first entry).
struct GpsFields
{
    QString latitudeFieldId;
    QString longitudeFieldId;
    bool enabled = false;
};

/// Who looks at the fields: the deployment, and the signed-in account's account id (Cloud)
/// and user name (Data Center).
struct FieldViewer
{
    bool isCloud = false;
    QString accountId;
    QString userName;
    /// A Jira date text as shown: `dateAndTime` adds the time, `relative` lets a recent moment
    /// read as a phrase. Without it the text itself.
    std::function<QString(const QString &text, bool dateAndTime, bool relative)> formatDate;
    /// Recent date-times read as phrases ("5 minutes ago"); on until the setting is read.
    bool humanDates = true;
    /// The account's site; relative links and pictures of rendered texts resolve on it.
    QString baseUrl;
    /// The configured GPS fields, once read.
    std::optional<GpsFields> gps;
};
