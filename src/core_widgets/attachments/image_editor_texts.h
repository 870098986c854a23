#pragma once

#include <QHash>
#include <QObject>
#include <QString>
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
    /// Counts the changes of the texts; the editor's bindings read it so
    /// that they follow a change.
    Q_PROPERTY(int revision READ revision NOTIFY changed)
public:
    // No default argument: QML would build a singleton of its own with it.
    explicit ImageEditorTexts(QObject *parent);

    /// The texts of the engine's service scope, kept by C++.
    static ImageEditorTexts *create(QQmlEngine *engine, QJSEngine *);

    /// Takes each entry, its key in lower case, over the one it had.
    void i18n(const QHash<QString, QString> &translations);

    /// The label's text, else the label itself.
    Q_INVOKABLE QString text(const QString &englishLabel) const;

    int revision() const { return m_revision; }

Q_SIGNALS:
    void changed();

private:
    QHash<QString, QString> m_texts;
    int m_revision = 0;
};
