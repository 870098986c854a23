#pragma once

#include <QString>
#include <QStringList>

class Navigator;

/// The navigator's name of the details screen. Its arguments: "issueKey" (text), or "issue"
/// (the shared issue record the opener holds, which the screen changes in place); it closes
/// with the loaded issue record.
inline const QString issueDetailsScreen = QStringLiteral("issueDetails");

/// The remote-link form; its arguments are "issueKey" and "projectTypeKey".
inline const QString remoteLinkScreen = QStringLiteral("remoteLinkScreen");

/// A field's rendered value on a page of its own; its arguments are "title" and "html".
inline const QString htmlPreviewScreen = QStringLiteral("htmlPreviewScreen");

/// The request-type sheet of a service-desk issue, which its feature registers: it is given
/// "issueId" and "serviceDeskId" and closes with the chosen type as JSON text.
inline const QString customerRequestSheet = QStringLiteral("customerRequestSheet");
/// The details of one Assets object; its arguments are "objectId" (the object key),
/// "workspaceId" and "assetId" (the object's id: a view's property cannot be named "id").
inline const QString insightDetailsScreen = QStringLiteral("insightDetails");

void registerIssueDetailsScreens(Navigator &navigator);
