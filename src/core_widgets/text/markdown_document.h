#pragma once

#include "core_widgets/markdown/markdown_builder.h"

#include <QObject>
#include <QQmlParserStatus>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

/// The Markdown renderer's model for QML: the text built into views with one of the
/// rendered-text style sheets merged over the theme's, rebuilt only when the text, the
/// sheet or the site changes, so a row drawn again keeps its views.
class MarkdownDocument : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(QString markdownText READ markdownText WRITE setMarkdownText NOTIFY markdownTextChanged)
    Q_PROPERTY(Sheet sheet READ sheet WRITE setSheet NOTIFY sheetChanged)
    Q_PROPERTY(Palette palette READ palette WRITE setPalette NOTIFY paletteChanged)
    Q_PROPERTY(bool dark READ dark WRITE setDark NOTIFY darkChanged)
    Q_PROPERTY(QString baseUrl READ baseUrl WRITE setBaseUrl NOTIFY baseUrlChanged)
    Q_PROPERTY(QVariantList views READ views NOTIFY viewsChanged)

public:
    enum class Sheet { Links, Tables };
    Q_ENUM(Sheet)
    enum class Palette { Description, Comment };
    Q_ENUM(Palette)

    explicit MarkdownDocument(QObject *parent = nullptr);

    QString markdownText() const { return m_text; }
    void setMarkdownText(const QString &text);
    Sheet sheet() const { return m_sheet; }
    void setSheet(Sheet sheet);
    Palette palette() const { return m_palette; }
    void setPalette(Palette palette);
    bool dark() const { return m_dark; }
    void setDark(bool dark);
    QString baseUrl() const { return m_baseUrl; }
    void setBaseUrl(const QString &baseUrl);
    QVariantList views() const { return m_views; }

    /// The link a text's anchor ("link:N") stands for: text, destination and title; empty
    /// for anything else.
    Q_INVOKABLE QVariantMap linkOf(const QString &anchor) const;

    /// The style sheet a build uses: the chosen one over the theme's fallback.
    MarkdownStyleSheet styleSheet() const;

    void classBegin() override { m_complete = false; }
    void componentComplete() override;

Q_SIGNALS:
    void markdownTextChanged();
    void sheetChanged();
    void paletteChanged();
    void darkChanged();
    void baseUrlChanged();
    void viewsChanged();

private:
    void rebuild();

    QString m_text;
    Sheet m_sheet = Sheet::Links;
    Palette m_palette = Palette::Description;
    bool m_dark = false;
    QString m_baseUrl;
    bool m_complete = true;
    /// What the views were last built from.
    std::optional<std::tuple<QString, MarkdownStyleSheet, QString>> m_builtFrom;
    QVariantList m_views;
    QList<MarkdownLink> m_links;
};
