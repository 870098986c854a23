#pragma once

#include <QColor>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;

/// The small drawings before a field's name in the discovery sheets, one per icon name that
/// `JPDUtilities::getIconOfField` gives, drawn as SVG in the caller's colour.
class JpdFieldIcons : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    static JpdFieldIcons *create(QQmlEngine *, QJSEngine *) { return new JpdFieldIcons; }

    /// The drawing of the name on a 24 x 24 canvas; the empty text for an unknown name.
    Q_INVOKABLE QString svg(const QString &name, const QColor &color) const;
};
