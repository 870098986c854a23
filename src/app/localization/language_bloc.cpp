/*
 * Handles the two language events in the same order: get the code, apply it, then emit the state.
 * Both go through apply(), which turns the code into the form each service expects, and listeners
 * hear of a language only once that is done.
 */
#include "app/localization/language_bloc.h"

#include "app/localization/language_codes.h"
#include "core_widgets/attachments/image_editor_texts.h"
#include "local_data/preferences/shared_preference_wrapper.h"

#include <QLoggingCategory>

#include <exception>

Q_LOGGING_CATEGORY(lcLanguage, "trelliq.language")

LanguageBloc::LanguageBloc(Services services)
    : Bloc(LanguageInitialState{})
    , m_services(std::move(services))
{
}

QCoro::Task<> LanguageBloc::onEvent(LanguageEvent event)
{
    if (std::holds_alternative<InitialLanguage>(event)) {
        const QString code = co_await m_services.preferences.getLocale();
        co_await apply(code);
        emit(LanguageInitialState{LanguageCodes::appLocale(code)});
    } else if (auto *load = std::get_if<LoadLanguage>(&event)) {
        const AppLocale locale = load->locale;
        QString stored = locale.languageCode.toLower();
        // Must finish before apply(), because appIsRtl reads the stored code again and would
        // otherwise judge the direction by the previous language.
        co_await m_services.preferences.setLocale(std::move(stored));
        co_await apply(locale.languageCode);
        // Carries the locale as chosen, while the restore path above maps the code first, turning
        // "ch" into zh_CN.
        emit(LanguageState{locale});
    }
}

QCoro::Task<> LanguageBloc::apply(QString code)
{
    co_await m_services.appIsRtl();
    try {
        m_services.setRelativeDateLocale(LanguageCodes::relativeDateLocale(code));
    } catch (const std::exception &error) {
        // A date locale that cannot be set is only logged, so the editor's texts still load and
        // the state is still emitted.
        qCInfo(lcLanguage) << "relative dates keep their locale:" << error.what();
    }
    const QString editorCode = LanguageCodes::imageEditorCode(code);
    if (const auto texts = ImageEditorTranslations::load(m_services.imageEditorRoot, editorCode))
        m_services.imageEditorTexts.i18n(*texts);
    else
        qCInfo(lcLanguage) << "the image editor keeps its texts; no readable file for" << editorCode;
}
