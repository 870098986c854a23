#include "screens/login/common/login_failure.h"

#include "network/app_service/api_failure.h"

LoginFailure LoginFailure::of(std::exception_ptr error)
{
    try {
        std::rethrow_exception(error);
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
