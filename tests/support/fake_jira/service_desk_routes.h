#pragma once

namespace fake_jira {

class FakeJira;

/// The service-desk project "SD" (seed/service_desk.json): its queues and
/// counts ("/rest/servicedesk/1/...": the Cloud categories and the Data Center
/// pages side by side), the SLA timers of a request and its related articles.
/// Other projects get 404.
class ServiceDeskRoutes
{
public:
    static void install(FakeJira &jira);
};

} // namespace fake_jira
