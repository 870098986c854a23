#pragma once

#include "network/extensions/assets/asset_endpoints.h"
#include "screens/issue_details_screen/details/issue_details_screen_bloc.h"

#include <QString>

#include <functional>

class Navigator;
class Toasts;
struct FieldViewServices;

/// What the details screen reaches: the details component's services (each screen makes a
/// component of its own over them), the screen stack, the toasts, the brand and the dates.
struct IssueDetailsScreenServices
{
    IssueDetailsServices details;
    Navigator &navigator;
    Toasts &toasts;
    std::function<QString()> brandKey;
    /// A Jira date text as the fields show it (see FieldViewer::formatDate).
    std::function<QString(const QString &text, bool dateAndTime, bool relative)> formatDate = {};
    /// The vendor's hosts the Assets chips read their objects from.
    AssetOrigins assetOrigins = {};
    /// Logs that the action menu's Attach was chosen.
    std::function<void()> attachmentFab = {};
    /// The services of the remote-link comment's editor; they outlive the screen.
    std::function<FieldViewServices &()> commentField = {};
};
