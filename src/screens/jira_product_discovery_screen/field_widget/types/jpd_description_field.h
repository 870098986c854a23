#pragma once

#include "core/bloc/owned_tasks.h"
#include "screens/jira_product_discovery_screen/field_widget/types/jpd_field_values.h"

#include <boost/json/object.hpp>

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <memory>

class JpdApiCalls;
class JpdFieldContext;

/// A rich-text document in the Atlassian document format read into what its view draws, one
/// record per block node, each with a "type": "heading" (text, size), "paragraph" (html, align),
/// "date"/"emoji" (text), "inlineCard" (url), "bulletList"/"orderedList" (items of html, align),
/// "taskList" (items of html, align, done), "decisionList" (items of html, align, decided),
/// "codeBlock" (text), "rule", "mediaSingle" (url, width, height), "layoutSection" (columns of
/// share and blocks), "panel" (fill, html, align), "unsupported" (text). A block that lacks what
/// its drawing needs gives no record; the others are still read. Text runs come as HTML with
/// every character of the document's text escaped, so only the marks make markup.
class JPDDescriptionFieldWidget
{
public:
    /// The blocks of the JSON text of one document; none for no text, for text that is not a
    /// JSON object, and for a document without "content".
    static QVariantList build(const QString &document);
    static QVariantList buildContent(const boost::json::object &document);
    /// The record of one block node; throws when the node lacks what it needs, an empty map when
    /// it draws nothing.
    static QVariantMap parseItem(const boost::json::object &node);
    /// One styled run of a paragraph: empty for a child that is not a text node.
    static QString parseText(const boost::json::object &node);
    /// The paragraph's runs as one HTML text, and its alignment ("start", "center", "end").
    static QVariantMap parseParagraph(const boost::json::object &node);
    /// The local date of a timestamp text of milliseconds since 1970, as "March 5, 2024"; empty
    /// for a text that is not a whole number.
    static QString buildDate(const QString &timestamp);
    /// The address of a media node's picture: the media service's "/file/<id>/download" for a
    /// "file", empty for any other type.
    static QString mediaAddress(const boost::json::object &attrs);
    /// The media service's address (TRELLIQ_MEDIA_BASE_URL, else Atlassian's).
    static QString mediaBaseUrl();
};

/// The description view's reader, for QML.
class JpdDocument : public QObject
{
    Q_OBJECT
    QML_ELEMENT
public:
    using QObject::QObject;
    Q_INVOKABLE QVariantList blocks(const QString &document) const { return JPDDescriptionFieldWidget::build(document); }
    /// A description value as the JSON text of its document: a document object written out, a
    /// text as it is, anything else none.
    Q_INVOKABLE QString documentOf(const JpdValue &value) const;
};

/// An inline issue card of a description: its issue asked for through the screen's component
/// once both the context and the address are given, again on each new address.
class JpdInlineCard : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(JpdFieldContext *context READ context WRITE setContext NOTIFY contextChanged)
    Q_PROPERTY(QString url READ url WRITE setUrl NOTIFY urlChanged)
    /// "loading", "none" (no such issue, or the ask failed) or "ready".
    Q_PROPERTY(QString state READ state NOTIFY changed)
    /// { text ("KEY: summary"), icon, status (in capitals), background, foreground (colour keys) }.
    Q_PROPERTY(QVariantMap issue READ issue NOTIFY changed)
public:
    explicit JpdInlineCard(QObject *parent = nullptr);
    ~JpdInlineCard() override;

    JpdFieldContext *context() const;
    void setContext(JpdFieldContext *context);
    QString url() const { return m_url; }
    void setUrl(const QString &url);
    QString state() const { return m_state; }
    QVariantMap issue() const { return m_issue; }

    /// The issue key of an inline card's address: what follows its last "/".
    static QString keyOf(const QString &url);

Q_SIGNALS:
    void contextChanged();
    void urlChanged();
    void changed();

private:
    void fetch();

    /// The context, held as an object so that this header needs only its name.
    QPointer<QObject> m_context;
    QString m_url;
    QString m_state = QStringLiteral("loading");
    QVariantMap m_issue;
    int m_generation = 0;
    /// Made with the first ask; outlives the asks that use it.
    std::unique_ptr<JpdApiCalls> m_calls;
    OwnedTasks m_tasks;
};
