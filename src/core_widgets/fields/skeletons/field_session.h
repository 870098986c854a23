#pragma once

#include <QString>

#include <optional>

/// The signed-in user, as the fields that start with "me" need it.
struct FieldUser
{
    QString accountId;
    QString name;
    QString displayName;
    QString avatarUrl;
};

/// What the field system reads of the app at the moment it needs it: the
/// active account's site and kind, the signed-in user and the translations.
/// Nothing here is kept by the fields.
class FieldSession
{
public:
    virtual ~FieldSession() = default;

    virtual bool isCloud() const = 0;
    virtual QString baseUrl() const = 0;
    virtual FieldUser currentUser() const = 0;
    /// The translation of a key, none when the language has none.
    virtual std::optional<QString> translate(const QString &key) const = 0;
};
