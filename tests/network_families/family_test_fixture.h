#pragma once

#include "api_test_fixture.h"

#include "network/app_service/api_service.h"

#include "local_data/preferences/shared_preference_wrapper.h"
#include "local_data/records/user.h"
#include "support/manual_clock.h"
#include "support/memory_key_value_store.h"

#include <boost/json/value.hpp>

#include <optional>

/// A signed-in account (Data Center unless made Cloud) with its stored row,
/// for the REST families.
class FamilyTestFixture : public ApiTestFixture
{
protected:
    void SetUp() override;
    void TearDown() override;

    /// Makes the account a Cloud or a Data Center account.
    void setCloud(bool cloud);
    void signOutUser();

    /// The request body parsed as JSON (null when empty or not JSON).
    static boost::json::value bodyOf(const fake_jira::RecordedRequest &request);
    static boost::json::value parse(const char *text);
    /// The decoded path and query ("/a/b c?x=1,2&y=z") of a request.
    static QByteArray decodedTarget(const fake_jira::RecordedRequest &request);

    ApiService api;
    std::optional<User> user;
    MemoryKeyValueStore keyValues;
    ManualClock clock;
    SharedPreferenceWrapper preferences{keyValues, clock, {[this] { return user; }, {}, {}}};
};
