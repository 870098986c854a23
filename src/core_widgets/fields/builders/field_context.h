#pragma once

class Clock;
class ElementConnectApiCalls;
class FieldAnalytics;
class FieldDates;
class FieldLocation;
class FieldSession;
class FormHost;
class IssueLinksApiCalls;
class SearchApiCalls;

/// The app services one form build talks to.
struct FieldContext
{
    const FieldSession &session;
    const FieldDates &dates;
    FieldAnalytics &analytics;
    FormHost &host;
    /// The Assets searches some fields start their default objects from.
    SearchApiCalls &searches;
    /// The link directions of the linked-issues field.
    IssueLinksApiCalls &issueLinks;
    /// The Elements Connect configurations and options.
    ElementConnectApiCalls &elementConnect;
    /// The time the rich-text fields' tables are stamped with.
    const Clock &clock;
    /// The device location of the location fields; none where the app has none.
    FieldLocation *location = nullptr;
};
