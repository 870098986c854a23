#pragma once

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QQuickTextDocument>
#include <QString>
#include <QtQml/qqmlregistration.h>

class QTextCursor;

/// Writes a chat message with its light markup into a text view's document.
/// While an answer streams its text only grows, and markup never spans a
/// line break, so each token writes the message's last line again (one
/// paragraph of the document) instead of the whole answer.
class ChatAnswerText : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickTextDocument *document READ document WRITE setDocument NOTIFY documentChanged)
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(QColor linkColor READ linkColor WRITE setLinkColor NOTIFY linkColorChanged)
public:
    using QObject::QObject;

    QQuickTextDocument *document() const { return m_document; }
    void setDocument(QQuickTextDocument *document);
    QString text() const { return m_text; }
    void setText(const QString &text);
    QColor linkColor() const { return m_linkColor; }
    void setLinkColor(const QColor &color);

Q_SIGNALS:
    void documentChanged();
    void textChanged();
    void linkColorChanged();

private:
    void write(bool whole);
    void writeLine(QTextCursor &cursor, QStringView line) const;

    QPointer<QQuickTextDocument> m_document;
    QString m_text;
    QColor m_linkColor = QColor(0x21, 0x96, 0xF3);
    /// What the document shows, and where its last line starts in it.
    QString m_written;
    int m_lastLineStart = 0;
};
