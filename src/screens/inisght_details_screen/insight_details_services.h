#pragma once

class AnalyticsManager;
struct IssueDetailsScreenServices;

/// What the Assets object screen reaches: the issue details' services (the site, the field
/// views' brand, dates and texts) and the analytics.
struct InsightDetailsServices
{
    IssueDetailsScreenServices &details;
    AnalyticsManager &analytics;
};
