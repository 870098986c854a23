#pragma once

#include "support/rest/family_test_fixture.h"

#include "config_manager/config_model.h"
#include "support/fake_jira/fake_jira.h"
#include "support/fake_jira/push_routes.h"

#include <memory>

/// The push calls' peers: the server add-on's servlet on the fake site, and a
/// fake cloud backend over HTTPS that the service trusts.
class PushFixture : public FamilyTestFixture
{
protected:
    void SetUp() override;

    std::unique_ptr<fake_jira::FakeJira> backend;
    std::shared_ptr<fake_jira::PushRegistry> servlet;
    std::shared_ptr<fake_jira::PushRegistry> cloud;
    /// Points at both: the add-on's servlet path and the backend's address.
    ConfigModel brand;
};
