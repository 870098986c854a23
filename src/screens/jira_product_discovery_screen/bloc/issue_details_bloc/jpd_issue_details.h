#pragma once

#include "core/bloc/owned_tasks.h"
#include "model/jira_product_discovery/jpd_history_response.h"
#include "model/jira_product_discovery/jpd_issue_details_response.h"
#include "model/jira_product_discovery/jpd_issue_insights.h"
#include "model/jira_product_discovery/polaris_delivery_data.h"
#include "model/watcher.h"
#include "screens/jira_product_discovery_screen/bloc/jira_product_discovery_card.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QPromise>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <optional>

class JiraProductDiscoveryAdapter;
class JiraProductDiscoveryBloc;

/// One opening of an idea's details over its product-discovery screen: the header (issue type,
/// key, watchers), the summary and one of five sections, loaded once per opening by five requests
/// at once (details, history, insights, watchers, delivery data). A request that fails leaves its
/// part empty. The overview's field groups follow every state of the component, the card looked
/// up by the idea's key in `cards`, else in `allCards`, else the last one kept. Answers that come
/// after the details closed touch nothing.
class JPDIssueDetails : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Details are opened by the discovery screen's component.")
    Q_PROPERTY(QString ideaKey READ ideaKey CONSTANT)
    /// The five answers are in; before that the loading layout shows.
    Q_PROPERTY(bool loaded READ loaded NOTIFY changed)
    /// The screen's shortest side is above 600: a 500-wide panel with a close button.
    Q_PROPERTY(bool wide READ wide CONSTANT)
    /// 0 overview, 1 comments, 2 insights, 3 delivery, 4 history.
    Q_PROPERTY(int section READ section NOTIFY changed)
    /// The section row: { key, text }.
    Q_PROPERTY(QVariantList sections READ sections CONSTANT)
    Q_PROPERTY(JPDFieldView issueType READ issueType NOTIFY changed)
    Q_PROPERTY(QString summary READ summary NOTIFY changed)
    Q_PROPERTY(int watcherCount READ watcherCount NOTIFY changed)
    Q_PROPERTY(bool watching READ watching NOTIFY changed)
    /// The description's document as JSON text; empty without details.
    Q_PROPERTY(QString description READ description NOTIFY changed)
    /// Pinned, in this view, available: { title, fields (field views) }.
    Q_PROPERTY(QVariantList groups READ groups NOTIFY groupsChanged)
    /// Whether each group shows its fields.
    Q_PROPERTY(QVariantList expanded READ expanded NOTIFY expandedChanged)
    Q_PROPERTY(QVariantList comments READ comments NOTIFY changed)
    /// The details say the idea has no comments (or there are no details).
    Q_PROPERTY(bool noComments READ noComments NOTIFY changed)
    Q_PROPERTY(QVariantList insights READ insights NOTIFY changed)
    /// The delivery tickets and the progress bar's parts.
    Q_PROPERTY(QVariantList deliveryTickets READ deliveryTickets NOTIFY changed)
    Q_PROPERTY(QVariantList deliveryParts READ deliveryParts NOTIFY changed)
    Q_PROPERTY(QVariantList history READ history NOTIFY changed)
    /// The signed-in account's picture, beside the comment box.
    Q_PROPERTY(QString accountAvatar READ accountAvatar CONSTANT)
public:
    /// Opens the idea's details over the screen (on its insights with the flag) and completes when
    /// they close. An idea or card the component does not hold opens nothing.
    static QCoro::Task<> showIssueDetails(JiraProductDiscoveryBloc &bloc, const QString &ideaKey, QObject *screenContext,
                                          bool openInsights);
    /// The details open over the screen, when they are the idea's, turn to its insights.
    static void showInsightsOfOpen(QObject *screenContext, const QString &ideaKey);

    JPDIssueDetails(JiraProductDiscoveryBloc &bloc, JiraProductDiscoveryAdapter &adapter, QString ideaKey, QString ideaId,
                    JiraProductDiscoveryCard card, int section);
    ~JPDIssueDetails() override;

    QString ideaKey() const { return m_ideaKey; }
    bool loaded() const { return m_pending == 0; }
    bool wide() const;
    int section() const { return m_section; }
    QVariantList sections() const;
    JPDFieldView issueType() const;
    QString summary() const { return m_card.summary(); }
    int watcherCount() const { return int(m_watchers.size()); }
    bool watching() const;
    QString description() const;
    QVariantList groups() const { return m_groups; }
    QVariantList expanded() const;
    QVariantList comments() const;
    bool noComments() const { return !m_details || m_details->commentCount == 0; }
    QVariantList insights() const;
    /// { tickets, parts }.
    QVariantMap delivery() const;
    QVariantList deliveryTickets() const { return delivery().value(QStringLiteral("tickets")).toList(); }
    QVariantList deliveryParts() const { return delivery().value(QStringLiteral("parts")).toList(); }
    QVariantList history() const;
    QString accountAvatar() const;

    Q_INVOKABLE QString text(const QString &key, const QString &fallback) const;
    /// The section row's tap: only the section below the summary changes.
    Q_INVOKABLE void selectSection(int section);
    /// A group's header: it opens or closes.
    Q_INVOKABLE void toggleGroup(int group);
    /// The back or close button, or a tap beside the panel.
    Q_INVOKABLE void close();

Q_SIGNALS:
    void changed();
    void groupsChanged();
    void expandedChanged();

private:
    void load();
    void answered();
    /// The groups again from the card as the component now holds it.
    void followComponent();
    void rebuildGroups();

    JiraProductDiscoveryBloc &m_bloc;
    QPointer<JiraProductDiscoveryAdapter> m_adapter;
    QString m_ideaKey;
    QString m_ideaId;
    JiraProductDiscoveryCard m_card;
    int m_section = 0;
    int m_pending = 5;
    QList<bool> m_expanded{true, true, true};
    QVariantList m_groups;
    std::optional<model::jpd_details::JPDIssueDetailsResponse> m_details;
    std::optional<model::jpd_details::JPDHistoryResponse> m_history;
    std::optional<model::jpd_details::JPDIssueInsights> m_insights;
    QList<model::Watcher> m_watchers;
    std::optional<model::jpd_delivery::PolarisDeliveryData> m_delivery;
    QPromise<void> m_closed;
    OwnedTasks m_tasks;
};
