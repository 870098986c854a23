#include "local_data/secure_store/secure_store.h"

#include "local_data/secure_store/keychain_secure_store.h"

namespace {
std::unique_ptr<SecureStore> &holder()
{
    static std::unique_ptr<SecureStore> store;
    return store;
}
} // namespace

SecureStore &SecureStore::instance()
{
    auto &store = holder();
    if (!store)
        store = std::make_unique<KeychainSecureStore>();
    return *store;
}

void SecureStore::setInstance(std::unique_ptr<SecureStore> store)
{
    holder() = std::move(store);
}
