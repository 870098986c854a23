#include "app_util/certificate_helper.h"

#include "local_data/memory_key_value_store.h"

#include "support/await.h"

#include <gtest/gtest.h>

namespace {

class CertificateHelperTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        auto store = std::make_unique<MemoryKeyValueStore>();
        prefs = store.get();
        KeyValueStore::setInstance(std::move(store));
    }
    void TearDown() override { CertificateHelper::setSecureReader({}); }

    MemoryKeyValueStore *prefs = nullptr;
};

TEST_F(CertificateHelperTest, NothingStoredReadsAsDisabledWithoutPathOrPassword)
{
    CertificateHelper::setSecureReader([](QString) -> QCoro::Task<std::optional<QString>> { co_return std::nullopt; });
    EXPECT_EQ(testing_support::await(CertificateHelper::getCertificateInfo()), CertificateInfo{});
}

TEST_F(CertificateHelperTest, PasswordComesFromTheSecureStoreOnly)
{
    prefs->setValue(QStringLiteral("cert_path"), QStringLiteral("/docs/client_certs/cert_1.p12"));
    prefs->setValue(QStringLiteral("cert_enabled"), true);
    prefs->setValue(QStringLiteral("cert_password"), QStringLiteral("plain-preference"));
    auto asked = std::make_shared<QStringList>();
    CertificateHelper::setSecureReader([asked](QString key) -> QCoro::Task<std::optional<QString>> {
        asked->append(key);
        co_return QStringLiteral("from-keychain");
    });
    const auto info = testing_support::await(CertificateHelper::getCertificateInfo());
    ASSERT_TRUE(info);
    EXPECT_EQ(info->path, QStringLiteral("/docs/client_certs/cert_1.p12"));
    EXPECT_TRUE(info->enabled);
    EXPECT_EQ(info->password, QStringLiteral("from-keychain"));
    EXPECT_EQ(*asked, QStringList{QStringLiteral("cert_password")});
}

} // namespace
