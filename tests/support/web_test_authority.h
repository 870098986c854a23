#pragma once

#include "support/fake_jira/test_certificates.h"

#include <QObject>
#include <QWebEngineCertificateError>

namespace testing_support {

// Chromium checks the fake servers' certificates against the system's
// authorities, which do not know the test authority; the test vouches for
// exactly that certificate and nothing else. Connect a page view's
// certificateError signal to vouch().
class WebTestAuthority : public QObject
{
    Q_OBJECT
public:
    Q_SLOT void vouch(const QWebEngineCertificateError &error)
    {
        QWebEngineCertificateError answer = error;
        const bool fake = !answer.certificateChain().isEmpty()
            && answer.certificateChain().front() == fake_jira::TestCertificates::server();
        if (fake)
            answer.acceptCertificate();
        else
            answer.rejectCertificate();
    }

    /// Vouches for the fake servers on every certificate error of `pageView`.
    void watch(QObject *pageView)
    {
        QObject::connect(pageView, SIGNAL(certificateError(QWebEngineCertificateError)), this,
                         SLOT(vouch(QWebEngineCertificateError)));
    }
};

} // namespace testing_support
