/*
 * Carries out the prompts of the status-code policy: error toasts, the certificate notice, and the
 * pages that ask for a new login or token. The re-login and generate-token pages replace the whole
 * page stack through openAlone, which watches the navigator and reports once when the page is
 * gone. The Tempo token page is pushed over the current pages instead and reports nothing back.
 */
#include "app/app_policy_prompts.h"

#include "app/certificate_prompt.h"
#include "app/localization/app_texts.h"
#include "core/navigation/navigator.h"
#include "core/navigation/toast_bars.h"
#include "core/navigation/toasts.h"

#include <algorithm>
#include <memory>

namespace {
// The arguments both account pages start from; each caller adds its own to the map.
QVariantMap accountArguments(const ApiAccount &account)
{
    return {{QStringLiteral("baseUrl"), account.baseUrl}};
}

// Runs `onClosed` once, the first time `isClosed` holds after a change of `sender`.
template<typename Sender, typename Signal>
void onceClosed(Sender *sender, Signal signal, std::function<bool()> isClosed, std::function<void()> onClosed)
{
    // Shared, because the lambda needs the connection handle but is created before connect returns
    // it.
    auto connection = std::make_shared<QMetaObject::Connection>();
    *connection = QObject::connect(sender, signal, sender, [connection, isClosed, onClosed] {
        // Tested only when the signal fires: a condition that already holds at connection time
        // waits for the next change.
        if (!isClosed())
            return;
        // Disconnected before the callback runs, since onClosed may itself change the sender, for
        // instance by opening another page, and would otherwise be run again from within.
        QObject::disconnect(*connection);
        onClosed();
    });
}
} // namespace

AppPolicyPrompts::AppPolicyPrompts(const AppTexts &texts, CertificatePrompt &certificatePrompt,
                                   ToastBars &toastBars, Navigator &navigator, Toasts &toasts,
                                   std::function<void()> openCertificates, UsernameOf usernameOf,
                                   QObject *parent)
    : QObject(parent)
    , m_texts(texts)
    , m_certificatePrompt(certificatePrompt)
    , m_toastBars(toastBars)
    , m_navigator(navigator)
    , m_toasts(toasts)
    , m_openCertificates(std::move(openCertificates))
    , m_usernameOf(std::move(usernameOf))
{
}

QString AppPolicyPrompts::translate(const QString &key, const QString &fallback) const
{
    return m_texts.localization().text(key, fallback);
}

void AppPolicyPrompts::showToast(const QString &text)
{
    m_toasts.show(text, Toasts::Kind::Error);
}

void AppPolicyPrompts::removeToastBars()
{
    // Clears both kinds of message: the current toast and the toast bars.
    m_toasts.hide();
    m_toastBars.removeAll();
}

void AppPolicyPrompts::showCertificateToastBar(std::function<void()> onClosed)
{
    const QString text = translate(QStringLiteral("sslCertificateValidationError"),
                                   QStringLiteral("The app failed to connect to the server due to an SSL certificate "
                                                  "validation error."));
    // m_openCertificates is passed as a copy and stays usable for the next notice, while onClosed
    // belongs to this one alone and is moved.
    m_certificatePrompt.show(text, translate(QStringLiteral("configure"), QStringLiteral("Configure")),
                             m_openCertificates, std::move(onClosed));
}

void AppPolicyPrompts::openSsoRelogin(const ApiAccount &account, const QString &title, std::function<void()> onClosed)
{
    QVariantMap arguments = accountArguments(account);
    arguments.insert(QStringLiteral("title"), title);
    openAlone(QStringLiteral("ssoRelogin"), arguments, std::move(onClosed));
}

void AppPolicyPrompts::openGenerateToken(const ApiAccount &account, std::function<void()> onClosed)
{
    // A new token for the same user: the user name is filled in.
    QVariantMap arguments = accountArguments(account);
    // Without a lookup function the name is left empty, the same as for an account that isn't
    // active.
    arguments.insert(QStringLiteral("name"), m_usernameOf ? m_usernameOf(account.baseUrl) : QString());
    openAlone(QStringLiteral("generateToken"), arguments, std::move(onClosed));
}

void AppPolicyPrompts::openTempoToken()
{
    // Every Tempo request of a load fails alike: the user is asked once.
    const auto &entries = m_navigator.entries();
    // Looks through the whole stack, not just the top page, and counts either of the two token
    // pages as already asking.
    const bool asking = std::any_of(entries.cbegin(), entries.cend(), [](const ScreenEntry &entry) {
        return entry.name == QLatin1String("tempoToken") || entry.name == QLatin1String("tempoGenerateToken");
    });
    if (!asking)
        m_navigator.push(QStringLiteral("tempoToken"));
}

void AppPolicyPrompts::openAlone(const QString &name, const QVariantMap &arguments, std::function<void()> onClosed)
{
    Navigator &navigator = m_navigator;
    navigator.reset(name, arguments);
    // Taken straight after the reset, when the new page is the only entry. The id tells this page
    // from a later one of the same name: if entry 7 is replaced by another ssoRelogin page with id
    // 8, page 7 counts as closed.
    const quint64 id = navigator.entries().constFirst().id;
    onceClosed(&navigator, &Navigator::changed,
               [&navigator, id] {
                   const auto &entries = navigator.entries();
                   // A page pushed on top doesn't close this one, because its entry is still in
                   // the stack. The check captures the navigator and not `this`, so it doesn't
                   // depend on the prompts object.
                   return std::none_of(entries.cbegin(), entries.cend(),
                                       [id](const ScreenEntry &entry) { return entry.id == id; });
               },
               std::move(onClosed));
}
