#pragma once

#include <QColor>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;

/// The line icons of the app's controls (back, close, search, the show and
/// hide of a password, the attachment choices, the recorder's buttons), drawn
/// as SVG so that they never depend on a font that has the symbol.
class GlyphIcons : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(GlyphIcons)
    QML_SINGLETON

public:
    static GlyphIcons *create(QQmlEngine *, QJSEngine *) { return new GlyphIcons; }

    /// The named icon in the colour, on a 24 x 24 canvas; the empty text for
    /// an unknown name.
    Q_INVOKABLE QString svg(const QString &name, const QColor &color) const;
    /// Every icon's name.
    Q_INVOKABLE QStringList names() const;
};
