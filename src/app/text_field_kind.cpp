/*
 * Recognises Qt Quick's text inputs and edits, and types derived from them, by registered type
 * name.
 */
#include "app/text_field_kind.h"

#include <QMetaType>
#include <QObject>

bool isTextField(const QObject *item)
{
    if (!item)
        return false;
    for (const char *kind : {"QQuickTextInput*", "QQuickTextEdit*"}) {
        const QMetaObject *textKind = QMetaType::fromName(kind).metaObject();
        // No meta-object is found while the type is unregistered.
        if (textKind && textKind->cast(item))
            return true;
    }
    return false;
}
