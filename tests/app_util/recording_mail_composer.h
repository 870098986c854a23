#pragma once

#include "platform/mail_composer.h"

#include <QList>

/// Keeps every mail it is handed and answers as the test sets it.
class RecordingMailComposer final : public MailComposer
{
public:
    bool canSendMail() const override { return available; }
    QCoro::Task<ComposeOutcome> compose(MailDraft draft) override
    {
        drafts.append(std::move(draft));
        co_return outcome;
    }

    bool available = true;
    ComposeOutcome outcome{true, {}};
    QList<MailDraft> drafts;
};
