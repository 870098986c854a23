/*
 * Gives the field system a flat view of the signed-in user and the app's texts, in which a missing
 * user becomes false, an empty string or an empty FieldUser.
 */
#include "app/app_field_session.h"

#include "app/app_session.h"
#include "app/localization/app_texts.h"

AppFieldSession::AppFieldSession(const AppSession &session, const AppTexts &texts)
    : m_session(session)
    , m_texts(texts)
{
}

bool AppFieldSession::isCloud() const
{
    return m_session.currentUser && m_session.currentUser->isCloud;
}

QString AppFieldSession::baseUrl() const
{
    return m_session.currentUser ? m_session.currentUser->baseUrl.value_or(QString()) : QString();
}

FieldUser AppFieldSession::currentUser() const
{
    if (!m_session.currentUser)
        return {};
    const User &user = *m_session.currentUser;
    // The parts fall back independently: a user with an account id but no username gives the id
    // and an empty name.
    return {user.accountId.value_or(QString()), user.username.value_or(QString()), user.displayName.value_or(QString()),
            user.avatarURL.value_or(QString())};
}

std::optional<QString> AppFieldSession::translate(const QString &key) const
{
    // A null fallback tells a missing translation from a present one.
    const QString text = m_texts.text(key, QString());
    // Only a null string counts as missing; a translation that is present but empty comes back as
    // an empty text.
    return text.isNull() ? std::nullopt : std::optional(text);
}
