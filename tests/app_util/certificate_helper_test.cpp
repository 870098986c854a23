/*
 * Checks that certificate settings are put together from two stores: path and enabled flag from
 * the plain key-value store, the password from the secure store alone. Both stores live in memory
 * and are handed over on each read, so a later read sees what was written in between.
 */
#include "app_util/certificate_helper.h"

#include "support/memory_key_value_store.h"
#include "support/memory_secure_store.h"

#include "support/await.h"

#include <gtest/gtest.h>

namespace {

using testing_support::await;

class CertificateHelperTest : public ::testing::Test
{
protected:
    QCoro::Task<CertificateInfo> readInfo() { return CertificateHelper::getCertificateInfo(store, secrets); }

    MemoryKeyValueStore store;
    MemoryKeyValueStore *prefs = &store;
    MemorySecureStore secrets;
};

TEST_F(CertificateHelperTest, NothingStoredReadsAsDisabledWithoutPathOrPassword)
{
    EXPECT_EQ(await(readInfo()), CertificateInfo{});
}

TEST_F(CertificateHelperTest, PasswordComesFromTheSecureStoreOnly)
{
    prefs->setValue(QStringLiteral("cert_path"), QStringLiteral("/docs/client_certs/cert_1.p12"));
    prefs->setValue(QStringLiteral("cert_enabled"), true);
    // Uses the same key as the secure entry below. If the read fell back to plain preferences,
    // this text would turn up instead of nullopt.
    prefs->setValue(QStringLiteral("cert_password"), QStringLiteral("plain-preference"));
    const auto info = await(readInfo());
    ASSERT_TRUE(info);
    EXPECT_EQ(info->path, QStringLiteral("/docs/client_certs/cert_1.p12"));
    EXPECT_TRUE(info->enabled);
    EXPECT_EQ(info->password, std::nullopt) << "never read from the plain preferences";

    ASSERT_TRUE(testing_support::awaitDone(
        secrets.write(QStringLiteral("cert_password"), QStringLiteral("from-keychain"))));
    EXPECT_EQ(await(readInfo())->password, QStringLiteral("from-keychain"));
}

} // namespace
