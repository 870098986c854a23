#pragma once

#include "model/advanced_search/advanced_search_project.h"
#include "model/advanced_search/advanced_search_status.h"
#include "model/advanced_search/advanced_search_type.h"

#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <functional>

class AdvanceSearchBloc;
class ChatWithAiBloc;
class Navigator;
class UrlOpener;

/// The natural-language tab while it is shown. On Data Center the app-wide
/// AI chat component turns the question into JQL through the add-on's
/// servlet ("Generate JQL"), and its answer replaces the question; on Cloud
/// the tab's own AI socket answers at Search, and an error of that socket
/// shows the add-on's error view until the tab is shown again.
class NaturalLanguageTab : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the advanced search screen")
    /// The question field (and on Data Center the "Generate JQL" button) is shown.
    Q_PROPERTY(bool showsQuestion READ showsQuestion NOTIFY changed)
    Q_PROPERTY(bool showsGenerate READ showsGenerate NOTIFY changed)
    /// The add-on's error view is shown in the question's place.
    Q_PROPERTY(bool showsError READ showsError NOTIFY changed)
    /// The AI socket's last error on Cloud; empty on Data Center.
    Q_PROPERTY(QString aiError READ aiError NOTIFY changed)

public:
    struct Services
    {
        std::function<bool()> isCloud;
        /// The app-wide AI chat component, made when first asked for.
        std::function<ChatWithAiBloc &()> chat;
        Navigator &navigator;
        UrlOpener &urls;
        std::function<QString(const QString &key, const QString &english)> translate;
    };

    NaturalLanguageTab(Services services, AdvanceSearchBloc &search, QObject *parent = nullptr);

    bool showsQuestion() const;
    bool showsGenerate() const { return !m_cloud && m_chatKind == ChatKind::Received; }
    bool showsError() const;
    QString aiError() const { return m_aiError; }

    /// The tab is shown: it starts afresh (the reference lists copied, the
    /// chat opened or a new AI socket made).
    Q_INVOKABLE void shown();
    /// The tab is left: it stops listening.
    Q_INVOKABLE void left();
    /// Asks the add-on for the JQL of the question (Data Center).
    Q_INVOKABLE void generateJql(const QString &question);
    /// The error view's "How to fix": the add-on's page the error calls for.
    Q_INVOKABLE void howToFix();

Q_SIGNALS:
    void changed();
    /// The add-on's answer takes the question's place.
    void questionReplaced(const QString &text);

private:
    enum class ChatKind { Other, Received, Error };
    void followChat();
    void readChat(bool answered);
    void stopListening();

    Services m_services;
    AdvanceSearchBloc &m_search;
    bool m_cloud = false;
    ChatKind m_chatKind = ChatKind::Other;
    QString m_aiError;
    QList<model::advanced_search::AdvancedSearchProject> m_projects;
    QList<model::advanced_search::AdvancedSearchType> m_issueTypes;
    QList<model::advanced_search::AdvancedSearchStatus> m_statuses;
    QMetaObject::Connection m_listening;
};
