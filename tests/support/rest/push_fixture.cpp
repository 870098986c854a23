/*
 * Builds on the family fixture by starting a second fake server over HTTPS, installing push routes
 * on both servers and pointing `brand` at them.
 */
#include "support/rest/push_fixture.h"

#include "support/fake_jira/test_certificates.h"

void PushFixture::SetUp()
{
    FamilyTestFixture::SetUp();
    fake_jira::FakeJira::Options options;
    options.https = true;
    options.seed = false;
    options.requireLogin = false;
    backend = std::make_unique<fake_jira::FakeJira>(options);
    ASSERT_TRUE(backend->start());
    api.setTrust({{backend->baseUrl()}, {fake_jira::TestCertificates::ca()}});
    // Resets after the trust has changed, so the next shared client is built with it.
    api.resetSharedClient();
    servlet = fake_jira::PushRoutes::installServlet(*site);
    cloud = fake_jira::PushRoutes::installCloudBackend(*backend);
    brand.addonServletPath = QStringLiteral("/plugins/servlet/trelliq/");
    brand.cloudBackendUrl = backend->baseUrl().toString() + QLatin1Char('/');
}
