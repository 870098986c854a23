/*
 * Builds the objects an issue action needs on top of the fake site and API of the base fixture,
 * and lets tests edit the fake's stored data directly. Order matters in SetUp: the base comes
 * first, then the navigator, toasts and dialogs, then the transition services, and last the action
 * services that take them all.
 */
#include "issue_actions_fixture.h"

#include "network/extensions/environment_type.h"
#include "support/fake_jira/seed_data.h"

#include <boost/json.hpp>

void IssueActionsSite::SetUp()
{
    IssueListSite::SetUp();
    User me;
    me.baseUrl = jira->baseUrl().toString();
    me.username = QStringLiteral("demo");
    me.accountId = QStringLiteral("5b10ac8d82e05b22cc7d4ef5");
    me.displayName = QStringLiteral("Demo User");
    me.isCloud = cloud();
    user = me;
    navigator = std::make_unique<Navigator>(nullptr);
    navigator->push(QStringLiteral("home"));
    toasts = std::make_unique<Toasts>(clock, nullptr);
    dialogs = std::make_unique<Dialogs>([](const QString &, const QString &english) { return english; }, nullptr);
    assignees = makeBloc<AssigneesBloc>(*api);
    transitionCalls = std::make_unique<TransitionsApiCalls>(*api);
    const auto english = [](const QString &, const QString &text) { return text; };
    transitions = std::make_unique<QuickTransitionServices>(QuickTransitionServices{
        *transitionCalls, *navigator, *toasts, english, [this] { return cloud(); },
        [this] { return jira->baseUrl().toString(); }});
    // The user is read through a lambda at each call, so a test may change it after SetUp.
    services = std::make_unique<IssueActionServices>(IssueActionServices{
        *api, *navigator, *toasts, *dialogs, share, clock, english, [this] { return user; }, [] { return false; },
        [this]() -> AssigneesBloc & { return *assignees; }, [this](const QString &text) { copied << text; },
        [this]() -> QuickTransitionServices & { return *transitions; }, {}});
}

void IssueActionsSite::TearDown()
{
    assignees.reset();
}

void IssueActionsSite::setStatus(const QString &key, const QString &statusId)
{
    fake_jira::SeedData &seed = *jira->seed();
    // Copies the seed's status into the issue without any request; the key and the status id must
    // both exist in the seed.
    seed.issue(key)->at("fields").as_object()["status"] = *seed.status(statusId);
}

// Returns a reference into the seed, so edits change the stored workflow itself; an unknown id
// throws.
boost::json::object &IssueActionsSite::workflowTransition(const QString &id)
{
    for (auto &transition : jira->seed()->workflow.at("transitions").as_array()) {
        if (transition.at("id").as_string() == id.toStdString())
            return transition.as_object();
    }
    throw std::runtime_error("no such transition");
}
