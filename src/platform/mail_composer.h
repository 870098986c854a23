#pragma once

#include <QCoroTask>
#include <QString>
#include <QStringList>

/// A mail for the desktop's composer to open; the user sends it from there.
struct MailDraft
{
    QStringList recipients;
    QString subject;
    /// Plain text.
    QString body;
    /// Paths of the files to attach, in order.
    QStringList attachments;

    bool operator==(const MailDraft &) const = default;
};

/// How handing a mail to the composer went.
struct ComposeOutcome
{
    bool handedOver = false;
    /// The platform's reason when it failed; may be empty.
    QString error;
};

/// The desktop's e-mail composer.
class MailComposer
{
public:
    virtual ~MailComposer() = default;
    /// Whether anything on this device can compose a mail at all.
    virtual bool canSendMail() const = 0;
    virtual QCoro::Task<ComposeOutcome> compose(MailDraft draft) = 0;
};
