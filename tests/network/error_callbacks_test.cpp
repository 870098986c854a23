/*
 * Checks how the error callbacks turn a failed request into an exception text or a return value,
 * without any network. Small helpers build the failures by hand, as an answer with a status or as
 * a transport error, and the table runs each one through the two text-producing callbacks.
 * Separate tests cover the callbacks that rethrow or return, and the choice of REST version.
 */
#include "network/extensions/environment_type.h"
#include "network/extensions/error_callbacks.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

ApiFailure answered(int status, const char *body)
{
    ApiResponse response;
    response.statusCode = status;
    response.body = body;
    return ApiFailure::fromResponse(response);
}

// Given a body, the failure also holds a response, as when the connection breaks in the middle of
// an answer. The kind stays Transport and no status is set.
ApiFailure transport(QString description, std::optional<QByteArray> body = std::nullopt)
{
    ApiFailure failure;
    failure.kind = ApiFailure::Kind::Transport;
    failure.description = std::move(description);
    if (body) {
        ApiResponse response;
        response.body = *body;
        failure.response = response;
    }
    return failure;
}

// Catches by reference, so a derived exception keeps its type. The marker returned at the end
// matches no expected text, and an exception of another type passes through and fails the test.
template<typename Shape>
QString thrownText(Shape shape, const ApiFailure &failure)
{
    try {
        shape(failure);
    } catch (const ApiException &error) {
        return error.text();
    }
    return QStringLiteral("<nothing thrown>");
}

// The name becomes part of the gtest test name, so it must be unique and consist of letters,
// digits or underscores.
struct TextCase
{
    const char *name;
    ApiFailure failure;
    const char *commonText;
    const char *builtText;
};

class ErrorCallbackTexts : public testing::TestWithParam<TextCase>
{
};

TEST_P(ErrorCallbackTexts, CommonAndBuiltShapesThrowTheirTexts)
{
    const TextCase &c = GetParam();
    EXPECT_EQ(thrownText(ErrorCallbacks::commonError<int>(), c.failure), QString::fromUtf8(c.commonText));
    EXPECT_EQ(thrownText(ErrorCallbacks::builtTextError<int>(), c.failure), QString::fromUtf8(c.builtText));
}

// The common text depends on the status or the kind of failure and never shows the body: 401 and
// 400 have their own texts, 500 gets the general one. The built text shows the details, and for a
// cut-off answer the received body wins over the description, so "partial" appears.
INSTANTIATE_TEST_SUITE_P(
    Shapes, ErrorCallbackTexts,
    testing::Values(
        TextCase{"Unauthorized", answered(401, "no"), "Error, Unauthorized client",
                 "Error Response(statusCode: 401, body: no)"},
        TextCase{"BadRequest", answered(400, "{\"errorMessages\":[\"x\"]}"), "Error, Bad request",
                 "Error Response(statusCode: 400, body: {\"errorMessages\":[\"x\"]})"},
        TextCase{"ServerError", answered(500, "down"), "Error, Try Again", "Error Response(statusCode: 500, body: down)"},
        TextCase{"NoConnection", transport(QStringLiteral("SocketException: connection refused")), "Connection Error",
                 "SocketException: connection refused"},
        TextCase{"Handshake", transport(QStringLiteral("HandshakeException: bad certificate")), "Connection Error",
                 "HandshakeException: bad certificate"},
        TextCase{"CutOffBody", transport(QStringLiteral("SocketException: closed"), QByteArray("partial")),
                 "Connection Error", "partial"},
        TextCase{"Thrown", ApiFailure::thrown(QStringLiteral("parse failed")), "Error, Try Again",
                 "Error parse failed"}),
    [](const testing::TestParamInfo<TextCase> &info) { return std::string(info.param.name); });

// FAIL() guards against a callback that returns normally, since the checks in the catch block
// would then never run.
TEST(ErrorCallbackShapes, RethrowHandsOverTheFailureUnchanged)
{
    const ApiFailure failure = answered(403, "forbidden");
    try {
        ErrorCallbacks::rethrowing<int>()(failure);
        FAIL() << "nothing thrown";
    } catch (const ApiFailureException &error) {
        EXPECT_EQ(error.failure().kind, ApiFailure::Kind::Response);
        ASSERT_TRUE(error.failure().response);
        EXPECT_EQ(error.failure().response->statusCode, 403);
        EXPECT_EQ(error.failure().response->body, QByteArray("forbidden"));
    }
}

TEST(ErrorCallbackShapes, ReturningShapesGiveTheAnswerOrNothing)
{
    const ApiFailure failure = answered(404, "gone");
    const auto returned = ErrorCallbacks::returningResponse<std::optional<ApiResponse>>()(failure);
    ASSERT_TRUE(returned);
    EXPECT_EQ(returned->statusCode, 404);
    EXPECT_EQ(returned->body, QByteArray("gone"));
    // A transport failure built without a body has no response to return, so the optional stays
    // empty.
    EXPECT_FALSE(ErrorCallbacks::returningResponse<std::optional<ApiResponse>>()(transport(QStringLiteral("x"))));
    // For int, nothing means the default value 0, even though this failure does hold a response.
    EXPECT_EQ(ErrorCallbacks::returningNothing<int>()(failure), 0);
}

TEST(EnvironmentSwitch, CloudUsesVersionThreeAndDataCenterVersionTwo)
{
    EXPECT_EQ(restApiVersion(EnvironmentType::cloud), QStringLiteral("3"));
    EXPECT_EQ(restApiVersion(EnvironmentType::dataCenter), QStringLiteral("2"));
}

} // namespace
