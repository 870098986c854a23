#pragma once

#include "platform/mail_composer.h"

/// Hands the mail to the desktop's mail program through `xdg-email`, run
/// with an argument list (never through a shell), so that no text of the
/// mail can turn into a command.
class XdgMailComposer final : public MailComposer
{
public:
    /// `program`: the xdg-email to run, found on the PATH by default.
    explicit XdgMailComposer(QString program = QStringLiteral("xdg-email"));

    bool canSendMail() const override;
    QCoro::Task<ComposeOutcome> compose(MailDraft draft) override;

    /// The arguments the program gets for the draft.
    static QStringList argumentsFor(const MailDraft &draft);

private:
    QString executable() const;

    QString m_program;
};
