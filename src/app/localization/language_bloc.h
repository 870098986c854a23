#pragma once

#include "app/localization/image_editor_translations.h"
#include "app/localization/language_event.h"
#include "app/localization/language_state.h"
#include "core/bloc/bloc.h"

#include <functional>

class ImageEditorTexts;
class SharedPreferenceWrapper;

/// The app's language: restores the stored code at start and stores and
/// applies a chosen one. Applying it recomputes the right-to-left flag, sets
/// the relative-date locale and loads the image editor's texts before the new
/// state is emitted; the last two leave what they had on any failure.
class LanguageBloc : public Bloc<LanguageEvent, LanguageBlocState>
{
public:
    struct Services
    {
        SharedPreferenceWrapper &preferences;
        /// Reads the stored code again and sets the app's right-to-left flag.
        std::function<QCoro::Task<bool>()> appIsRtl;
        /// Throws when the locale cannot be set.
        std::function<void(const QString &locale)> setRelativeDateLocale;
        ImageEditorTexts &imageEditorTexts;
        QString imageEditorRoot = ImageEditorTranslations::defaultRoot();
    };

    /// Starts in LanguageInitialState without a locale.
    explicit LanguageBloc(Services services);

protected:
    ~LanguageBloc() override = default;
    QCoro::Task<> onEvent(LanguageEvent event) override;

private:
    /// The right-to-left flag, the date locale and the editor's texts for a code.
    QCoro::Task<> apply(QString code);

    Services m_services;
};
