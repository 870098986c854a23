/*
 * Checks the list of peer addresses built from an environment variable and a backend address
 * passed in. A scoped guard sets or clears the variable before each call, since the result depends
 * on its value at that moment. The lists are compared whole, so order counts: built-in gateway,
 * configured gateway, then backend.
 */
#include "app/app_services.h"

#include <gtest/gtest.h>

namespace {

// Sets the variable for the test's life, then puts back what was there.
class ScopedVariable
{
public:
    ScopedVariable(const char *name, const QByteArray &value)
        : m_name(name)
        , m_old(qgetenv(name))
        , m_wasSet(qEnvironmentVariableIsSet(name))
    {
        // A null array asks for no variable at all, which is different from an empty, non-null
        // one.
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value);
    }
    ~ScopedVariable()
    {
        if (m_wasSet)
            qputenv(m_name, m_old);
        else
            qunsetenv(m_name);
    }

private:
    // Only the pointer is kept, so the name must outlive the guard, as the string literals used
    // here do.
    const char *m_name;
    QByteArray m_old;
    bool m_wasSet;
};

TEST(TrustedPeers, TheConfiguredAssetsGatewaysOriginJoinsTheVendorsGatewayAndTheBrandsBackend)
{
    {
        const ScopedVariable unset("TRELLIQ_ASSETS_GATEWAY_URL", QByteArray());
        EXPECT_EQ(trustedPeersFromSettings(QString()), QList<QUrl>{QUrl(QStringLiteral("https://api.atlassian.com"))})
            << "the default Assets gateway is the vendor's own gateway";
    }
    const ScopedVariable configured("TRELLIQ_ASSETS_GATEWAY_URL", "https://gateway.example:8443/jsm/base?x=1");
    EXPECT_EQ(trustedPeersFromSettings(QStringLiteral("https://backend.example")),
              (QList<QUrl>{QUrl(QStringLiteral("https://api.atlassian.com")),
                           QUrl(QStringLiteral("https://gateway.example:8443")),
                           QUrl(QStringLiteral("https://backend.example"))}))
        << "the gateway's origin, without its path";
}

} // namespace
