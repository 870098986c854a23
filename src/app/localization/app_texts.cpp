/*
 * Holds the current language's texts and direction for QML. setLanguage replaces both and then
 * emits one signal for all three properties, while text() reads whatever table is in place.
 */
#include "app/localization/app_texts.h"

#include "app/localization/app_localization_delegate.h"
#include "core/injections/engine_scope.h"
#include "core/injections/get_it.h"

#include <QLoggingCategory>
#include <QQmlEngine>

Q_LOGGING_CATEGORY(lcTexts, "trelliq.texts")

AppTexts::AppTexts(QObject *parent)
    : QObject(parent)
    , m_localization(QStringLiteral("en"))
{
}

AppTexts *AppTexts::create(QQmlEngine *engine, QJSEngine *)
{
    AppTexts *texts = scopeOf(engine).get<AppTexts>().get();
    // The scope keeps owning the object; without this the engine could delete it as well.
    QQmlEngine::setObjectOwnership(texts, QQmlEngine::CppOwnership);
    return texts;
}

void AppTexts::setLanguage(const QString &languageCode, bool rightToLeft)
{
    m_rightToLeft = rightToLeft;
    try {
        m_localization = AppLocalizationDelegate().load(languageCode);
    } catch (const LocalizationError &error) {
        // Without even the English file every view shows its own English text.
        qCWarning(lcTexts) << error.what();
        // The table is empty but the code is kept, so language still reports the chosen one.
        m_localization = AppLocalization(languageCode);
    }
    // Emitted last, so that handlers read the new texts and direction together.
    Q_EMIT languageChanged();
}

QString AppTexts::text(const QString &key, const QString &englishText) const
{
    return m_localization.text(key, englishText);
}
