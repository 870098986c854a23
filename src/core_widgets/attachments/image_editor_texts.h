#pragma once

#include <QHash>
#include <QObject>
#include <QString>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;

/// The image editor's own texts: its English labels, keyed in lower case,
/// mapped to the texts of the app's language. A label without an entry
/// shows in English. One per service scope.
class ImageEditorTexts : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    /// Lower-case English label to its text; the editor's bindings read it.
    Q_PROPERTY(QVariantMap texts READ texts NOTIFY changed)
public:
    explicit ImageEditorTexts(QObject *parent = nullptr);

    /// The texts of the engine's service scope, kept by C++.
    static ImageEditorTexts *create(QQmlEngine *engine, QJSEngine *);

    /// Takes each entry, its key in lower case, over the one it had.
    void i18n(const QHash<QString, QString> &translations);

    /// The label's text, else the label itself.
    Q_INVOKABLE QString text(const QString &englishLabel) const;

    QVariantMap texts() const;

Q_SIGNALS:
    void changed();

private:
    QHash<QString, QString> m_texts;
};
