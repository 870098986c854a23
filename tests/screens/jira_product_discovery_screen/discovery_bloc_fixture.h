/*
 * Gives each test a fresh component and a recorder attached to it, with helpers that send one
 * event and wait until no handler is running. A test usually calls load(), sends events, then
 * checks loaded(), the recorded states or the fake project. The recorder refers to the component,
 * so it is made after it and dropped before it.
 */
#pragma once

#include "discovery_site.h"

#include "screens/jira_product_discovery_screen/bloc/jira_product_discovery_bloc.h"

#include "support/await.h"
#include "support/fake_jira/discovery_project.h"
#include "support/state_recorder.h"

#include <QCoreApplication>
#include <QPointer>

/// PD's site prefix and the id of its view number n.
inline const QString prefix = QStringLiteral("ari:cloud:jira:a436116f-02ce-4520-8fbb-7301462a1674");
// For example, viewId(2) ends in ":view/10010/2".
inline QString viewId(int n)
{
    return prefix + QStringLiteral(":view/10010/%1").arg(n);
}

/// A product-discovery component of its own on the fake Cloud site, its states recorded.
class JiraProductDiscoveryBlocTest : public DiscoverySite
{
public:
    void SetUp() override
    {
        DiscoverySite::SetUp();
        makeBloc_();
    }

    void TearDown() override { closeBloc(); }

    // To make a second component within a test, call closeBloc() first; otherwise the old one is
    // released while its recorder still refers to it.
    void makeBloc_()
    {
        bloc = makeBloc<JiraProductDiscoveryBloc>(JiraProductDiscoveryBloc::Services{*api, preferences, toasts, clock});
        recorder = std::make_unique<testing_support::StateRecorder<JiraProductDiscoveryBloc>>(*bloc);
    }

    void closeBloc()
    {
        recorder.reset();
        QPointer<QObject> closing(bloc.get());
        bloc.reset();
        EXPECT_TRUE(testing_support::waitUntil([&] { return closing.isNull(); }));
    }

    void send(jpd::JiraProductDiscoveryEvent event)
    {
        bloc->add(std::move(event));
        QCoreApplication::processEvents();
        EXPECT_TRUE(testing_support::waitUntil([&] { return bloc->runningCount() == 0; }));
    }

    void load(bool reload = false) { send(jpd::LoadJiraProductDiscovery{projectId, QStringLiteral("Product Ideas"), reload, std::nullopt}); }

    // In any other state this returns an empty loaded state, so checks fail on values instead of
    // following a null pointer.
    const jpd::JiraProductDiscoveryLoadedState &loaded() const
    {
        static const jpd::JiraProductDiscoveryLoadedState none;
        const auto *state = std::get_if<jpd::JiraProductDiscoveryLoadedState>(&bloc->state());
        return state ? *state : none;
    }

    fake_jira::DiscoveryProject &project() { return *jira->discovery(); }

    BlocPtr<JiraProductDiscoveryBloc> bloc;
    std::unique_ptr<testing_support::StateRecorder<JiraProductDiscoveryBloc>> recorder;
};

