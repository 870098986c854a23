#pragma once

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

/// Jira's rendered HTML cut into what draws it, for QML: tables and parts with links or
/// pictures as Markdown for the `Markdown` item, the rest as sanitised rich text under the
/// palette's styles.
class RenderedHtmlPieces : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString html READ html WRITE setHtml NOTIFY htmlChanged)
    Q_PROPERTY(QString baseUrl READ baseUrl WRITE setBaseUrl NOTIFY baseUrlChanged)
    Q_PROPERTY(bool commentPalette READ commentPalette WRITE setCommentPalette NOTIFY commentPaletteChanged)
    Q_PROPERTY(bool dark READ dark WRITE setDark NOTIFY darkChanged)
    /// Each piece: "kind" ("table", "linked" or "html") and "text".
    Q_PROPERTY(QVariantList pieces READ pieces NOTIFY piecesChanged)

public:
    explicit RenderedHtmlPieces(QObject *parent = nullptr);

    QString html() const { return m_html; }
    void setHtml(const QString &html);
    QString baseUrl() const { return m_baseUrl; }
    void setBaseUrl(const QString &baseUrl);
    bool commentPalette() const { return m_commentPalette; }
    void setCommentPalette(bool comment);
    bool dark() const { return m_dark; }
    void setDark(bool dark);
    QVariantList pieces() const { return m_pieces; }

Q_SIGNALS:
    void htmlChanged();
    void baseUrlChanged();
    void commentPaletteChanged();
    void darkChanged();
    void piecesChanged();

private:
    void rebuild();

    QString m_html;
    QString m_baseUrl;
    bool m_commentPalette = false;
    bool m_dark = false;
    QVariantList m_pieces;
};
