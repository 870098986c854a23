#include "network/extensions/notifications/push_registration.h"
#include "app/push_token_handler.h"
#include "support/memory_key_value_store.h"

#include "support/await.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace {

// Records each call with the registration id stored at that moment.
class RecordingRegistration final : public PushRegistration
{
public:
    // Keeps a reference, so the store must outlive this object; the fixture declares the store
    // first.
    explicit RecordingRegistration(KeyValueStore &store) : m_store(store) {}

    // Recorded before the result is returned, so a refused unregister also appears in the list.
    QCoro::Task<bool> unregisterFromNotification(QString caller) override
    {
        record(QStringLiteral("unregister"), caller);
        co_return unregisterSucceeds;
    }
    QCoro::Task<bool> addOnRegisterForPushNotifications(QString caller) override
    {
        record(QStringLiteral("register"), caller);
        co_return true;
    }

    bool unregisterSucceeds = true;
    QStringList calls;

private:
    // Writes an entry such as "unregister:MainApp:new". With no id stored, the last part is empty.
    // The key's spelling must stay as it is, since it has to match the one the handler uses.
    void record(const QString &name, const QString &caller)
    {
        calls << name + QLatin1Char(':') + caller + QLatin1Char(':')
                     + m_store.value(QStringLiteral("registerationId")).value_or(QString()).toString();
    }
    KeyValueStore &m_store;
};

class PushTokenHandlerTest : public ::testing::Test
{
protected:
    MemoryKeyValueStore store;
    RecordingRegistration registration{store};
    PushTokenHandler handler{store, registration};
};

TEST_F(PushTokenHandlerTest, SameTokenStoresNothingAndCallsNothing)
{
    store.setValue(QStringLiteral("registerationId"), QStringLiteral("tok-1"));
    // Set after the value above is stored, because that write would fail as well.
    store.failWrites = true; // a store would fail loudly
    ASSERT_TRUE(testing_support::awaitDone(handler.onTokenRefreshed(QStringLiteral("tok-1"))));
    EXPECT_TRUE(registration.calls.isEmpty());
}

TEST_F(PushTokenHandlerTest, NewTokenIsStoredBeforeUnregisterThenRegister)
{
    store.setValue(QStringLiteral("registerationId"), QStringLiteral("old"));
    ASSERT_TRUE(testing_support::awaitDone(handler.onTokenRefreshed(QStringLiteral("new"))));
    // Both entries end in "new". Had the handler stored the token after the calls, they would end
    // in "old".
    EXPECT_EQ(registration.calls,
              (QStringList{QStringLiteral("unregister:MainApp:new"), QStringLiteral("register:MainApp:new")}));
}

TEST_F(PushTokenHandlerTest, FirstTokenWithNothingStoredRegisters)
{
    ASSERT_TRUE(testing_support::awaitDone(handler.onTokenRefreshed(QStringLiteral("first"))));
    // A missing id counts as different from the new token, so both calls are made.
    EXPECT_EQ(registration.calls.size(), 2);
}

TEST_F(PushTokenHandlerTest, FailedUnregisterKeepsTheTokenAndDoesNotRetryLater)
{
    registration.unregisterSucceeds = false;
    ASSERT_TRUE(testing_support::awaitDone(handler.onTokenRefreshed(QStringLiteral("new"))));
    EXPECT_EQ(registration.calls, QStringList{QStringLiteral("unregister:MainApp:new")});

    // The token was stored before the unregister failed, so it now equals the incoming one and the
    // handler stops at the comparison. The count stays 1.
    ASSERT_TRUE(testing_support::awaitDone(handler.onTokenRefreshed(QStringLiteral("new"))));
    EXPECT_EQ(registration.calls.size(), 1);
}

} // namespace
