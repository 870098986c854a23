#pragma once

#include "app/localization/app_localization.h"
#include "app/localization/app_locales.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;

/// The texts of the app's current language as QML reads them. Views call
/// Texts.text(key, englishText) (Texts.qml), which also reads `language`, so
/// that their bindings follow a change of language. `rightToLeft` mirrors the
/// layout.
class AppTexts : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString language READ language NOTIFY languageChanged)
    Q_PROPERTY(bool rightToLeft READ rightToLeft NOTIFY languageChanged)
    /// The supported locale of the language, for the toolkit's own texts.
    Q_PROPERTY(QString localeName READ localeName NOTIFY languageChanged)
public:
    explicit AppTexts(QObject *parent);

    /// The texts of the engine's service scope, handed to QML without giving
    /// QML ownership.
    static AppTexts *create(QQmlEngine *engine, QJSEngine *);

    /// Loads the language's file (the English one when it has none) and sets
    /// the layout direction.
    void setLanguage(const QString &languageCode, bool rightToLeft);

    /// The key's text in the current language, else the English text given.
    Q_INVOKABLE QString text(const QString &key, const QString &englishText) const;

    QString language() const { return m_localization.locale(); }
    QString localeName() const { return AppLocales::resolve(language()).name(); }
    bool rightToLeft() const { return m_rightToLeft; }
    const AppLocalization &localization() const { return m_localization; }

Q_SIGNALS:
    void languageChanged();

private:
    AppLocalization m_localization;
    bool m_rightToLeft = false;
};
