/*
 * Keeps a lower-cased lookup from English labels to translated texts and hands QML the instance
 * that belongs to the engine's service scope. New translations are merged in first, then the
 * revision is raised and changed() emitted, so that a binding which reads the revision runs its
 * lookup again.
 */
#include "core_widgets/attachments/image_editor_texts.h"

#include "core/injections/engine_scope.h"
#include "core/injections/get_it.h"
#include "core_widgets/core_widget_services.h"

#include <QQmlEngine>

ImageEditorTexts::ImageEditorTexts(QObject *parent)
    : QObject(parent)
{
}

ImageEditorTexts *ImageEditorTexts::create(QQmlEngine *engine, QJSEngine *)
{
    ImageEditorTexts *texts = &scopeOf(engine).get<CoreWidgetServices>()->imageEditorTexts();
    // Without this mark the QML engine would treat the returned singleton as its own and delete
    // it, while the scope's services still hold it.
    QQmlEngine::setObjectOwnership(texts, QQmlEngine::CppOwnership);
    return texts;
}

void ImageEditorTexts::i18n(const QHash<QString, QString> &translations)
{
    // Entries absent from the new table keep their earlier text, since nothing is cleared.
    for (auto entry = translations.cbegin(); entry != translations.cend(); ++entry)
        m_texts.insert(entry.key().toLower(), entry.value());
    ++m_revision;
    Q_EMIT changed();
}

QString ImageEditorTexts::text(const QString &englishLabel) const
{
    return m_texts.value(englishLabel.toLower(), englishLabel);
}
