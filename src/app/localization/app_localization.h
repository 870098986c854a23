#pragma once

#include <QHash>
#include <QString>

#include <optional>
#include <stdexcept>

/// Thrown when not even the English language file can be loaded.
class LocalizationError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

/// The texts of one language: translation key to text, read from the language
/// file "<root>/<code>.json". Callers give their English text for keys the file
/// lacks; the lookup itself never falls back to another language.
class AppLocalization
{
public:
    /// The folder of the language files shipped with the app.
    static QString defaultRoot();

    /// A locale name such as "pt_BR", "zh-Hans-CN" or "lv".
    explicit AppLocalization(QString locale, QString root = defaultRoot());

    const QString &locale() const { return m_locale; }

    /// The lower-case language code of a locale name, withdrawn codes replaced
    /// by their successors ("iw" reads as "he").
    static QString languageCode(const QString &locale);
    /// The language file's code: the language code, with Chinese stored as "ch".
    static QString fileCode(const QString &locale);

    /// Loads the locale's file, or the English file when that one is missing or
    /// broken. Throws LocalizationError when the English file fails too.
    void loadJson();

    /// The text of the key, or nothing when the loaded file has no such key.
    std::optional<QString> getTranslatedValues(const QString &key) const;

    /// The text of the key, else the caller's English text.
    QString text(const QString &key, const QString &english) const;

    /// True for a language code written right to left among the app's (Arabic).
    static bool isRightToLeft(const QString &languageCode);

private:
    bool loadFile(const QString &code);

    QString m_locale;
    QString m_root;
    QHash<QString, QString> m_translations;
};
