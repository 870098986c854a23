#pragma once

#include "app/localization/app_locale.h"
#include "screens/settings_screen/view/languages/language_model.h"

#include <QString>

#include <optional>

/// The languages list's rules: which row a stored code selects, and which
/// locale a chosen row is applied with.
class LanguagesSelection
{
public:
    /// No row selected: the stored language has not been read yet.
    static constexpr int kNoSelection = -1;

    /// The row id of a stored code, by exact comparison; a code that matches
    /// none (English in capitals among them) selects English.
    static int getSelectedLanguage(const QString &storedCode);

    /// The language of a row id, none for an id outside the list.
    static std::optional<LanguageModel> languageOf(int id);

    /// Chinese ("zh" or "ch") as zh_CN, every other code alone.
    static AppLocale localeOf(const LanguageModel &language);
};
