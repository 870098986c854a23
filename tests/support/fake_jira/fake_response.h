#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>

namespace fake_jira {

/// One HTTP answer of the fake: status, headers in the order written, raw body.
/// A Content-Length header is added when the answer is written.
struct FakeResponse {
    int status = 200;
    QList<QPair<QByteArray, QByteArray>> headers;
    QByteArray body;

    /// A JSON answer ("application/json;charset=UTF-8", as Jira sends it).
    static FakeResponse json(QByteArray body, int status = 200);
    /// Jira's error shape: {"errorMessages":[message],"errors":{}}.
    static FakeResponse jiraError(int status, const QString &message);
    /// An HTML answer, for sign-in pages and proxy error pages.
    static FakeResponse html(QByteArray body, int status = 200);
    /// The HTML sign-in page a Jira site or a single-sign-on proxy shows in place of a REST answer.
    static FakeResponse signInPage();

    /// Not this route's request after all: the site asks the older routes that match.
    static FakeResponse passOn();
    bool isPassedOn() const { return status == 0; }

    /// Adds a header; returns *this so calls chain.
    FakeResponse &withHeader(const QByteArray &name, const QByteArray &value);
};

} // namespace fake_jira
