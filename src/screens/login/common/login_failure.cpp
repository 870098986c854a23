#include "screens/login/common/login_failure.h"

#include "local_data/secure_store/secure_store.h"
#include "local_data/sqlite/database_error.h"
#include "network/app_service/api_failure.h"

const QString LoginFailure::keychainUnavailableKey = QStringLiteral("keychainUnavailable");
const QString LoginFailure::keychainUnavailableText = QStringLiteral(
    "The keychain could not be reached, so your sign-in could not be read or stored. Unlock the keychain and try again.");

LoginFailure LoginFailure::of(std::exception_ptr error)
{
    try {
        std::rethrow_exception(error);
    } catch (const DatabaseError &failure) {
        return {0, QString::fromUtf8(failure.what()), failure.kind() == DatabaseError::Kind::Credentials};
    } catch (const SecureStoreError &failure) {
        return {0, QString::fromUtf8(failure.what()), true};
    } catch (const ApiFailureException &failure) {
        const auto &response = failure.failure().response;
        return {response ? response->statusCode.value_or(0) : 0, failure.failure().text()};
    } catch (const ApiException &failure) {
        return {0, failure.text()};
    } catch (const std::exception &failure) {
        return {0, QString::fromUtf8(failure.what())};
    } catch (...) {
        return {0, QString()};
    }
}
