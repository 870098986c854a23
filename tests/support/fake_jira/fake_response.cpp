/*
 * Builds the answers that route handlers return, each as a plain value of status, headers and body
 * that can be copied, stored and written later. The JSON and HTML builders set the content type,
 * and the error and sign-in answers are built on them.
 */
#include "support/fake_jira/fake_response.h"

#include <boost/json.hpp>

namespace fake_jira {

FakeResponse FakeResponse::json(QByteArray body, int status)
{
    return FakeResponse{status, {{"Content-Type", "application/json;charset=UTF-8"}}, std::move(body)};
}

FakeResponse FakeResponse::jiraError(int status, const QString &message)
{
    // Serializing escapes the message, so quotes or line breaks in it cannot break the JSON.
    const boost::json::object error{{"errorMessages", boost::json::array{boost::json::string(message.toStdString())}},
                                    {"errors", boost::json::object{}}};
    return json(QByteArray::fromStdString(boost::json::serialize(error)), status);
}

FakeResponse FakeResponse::html(QByteArray body, int status)
{
    return FakeResponse{status, {{"Content-Type", "text/html;charset=UTF-8"}}, std::move(body)};
}

FakeResponse FakeResponse::signInPage()
{
    return html(QByteArrayLiteral("<!DOCTYPE html>\n<html><head><title>Log in - Jira</title></head>\n"
                                  "<body id=\"jira\" class=\"aui-layout login-page\">\n"
                                  "<form id=\"login-form\" action=\"/login.jsp\" method=\"post\">\n"
                                  "<input type=\"text\" name=\"os_username\" id=\"login-form-username\">\n"
                                  "<input type=\"password\" name=\"os_password\" id=\"login-form-password\">\n"
                                  "<input type=\"submit\" value=\"Log In\" id=\"login-form-submit\">\n"
                                  "</form></body></html>\n"));
}

FakeResponse FakeResponse::passOn()
{
    // Status 0 is no HTTP status but the mark that isPassedOn() tests, so it must not reach the
    // socket.
    return FakeResponse{0, {}, {}};
}

FakeResponse &FakeResponse::withHeader(const QByteArray &name, const QByteArray &value)
{
    // Appends without replacing: a name that is already present is sent twice.
    headers.append({name, value});
    return *this;
}

} // namespace fake_jira
