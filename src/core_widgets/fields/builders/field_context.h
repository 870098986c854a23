#pragma once

class FieldAnalytics;
class FieldDates;
class FieldSession;
class FormHost;

/// The app services one form build talks to.
struct FieldContext
{
    const FieldSession &session;
    const FieldDates &dates;
    FieldAnalytics &analytics;
    FormHost &host;
};
