#pragma once

#include "core_widgets/fields/skeletons/field_session.h"

struct AppSession;
class AppTexts;

/// The field system's view of the signed-in account and the app's language,
/// read at each call from the session and the texts.
class AppFieldSession final : public FieldSession
{
public:
    AppFieldSession(const AppSession &session, const AppTexts &texts);

    bool isCloud() const override;
    QString baseUrl() const override;
    FieldUser currentUser() const override;
    std::optional<QString> translate(const QString &key) const override;

private:
    const AppSession &m_session;
    const AppTexts &m_texts;
};
