#pragma once

#include "core/bloc/bloc_base.h"
#include "core/bloc_adapter/bloc_adapter.h"
#include "screens/jira_product_discovery_screen/view/jpd_table_model.h"

#include <QPointer>
#include <QQmlParserStatus>
#include <QVariantList>

class JiraProductDiscoveryBloc;
class JPDIssueDetails;
class Navigator;
struct JpdServices;

/// One product-discovery screen over a component of its own, made with the screen and closed
/// with it: the title, the view picker's entries, the cards' summaries and the states (loading,
/// loaded, empty, failed with Retry). Every rule of what to show and send is here.
class JiraProductDiscoveryAdapter : public BlocAdapter, public QQmlParserStatus
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_MOC_INCLUDE("screens/jira_product_discovery_screen/bloc/issue_details_bloc/jpd_issue_details.h")
    /// A number as QML holds it.
    Q_PROPERTY(double projectId MEMBER m_projectId NOTIFY inputsChanged)
    Q_PROPERTY(QString title MEMBER m_title NOTIFY inputsChanged)
    /// The shown view's name, else the project's title, else "Jira Product Discovery".
    Q_PROPERTY(QString heading READ heading NOTIFY changed)
    /// The cards: { key, summary }.
    Q_PROPERTY(QVariantList cards READ cards NOTIFY changed)
    /// The picker's rows: { id, name, section, sectionStart (the first of its set or section),
    /// current, available }; a view of a kind not yet shown here is listed but not available.
    Q_PROPERTY(QVariantList views READ views NOTIFY changed)
    Q_PROPERTY(QString message READ message NOTIFY changed)
    /// The screen's shortest side, set by the screen: 600 and more is the wide layout.
    Q_PROPERTY(double shortestSide MEMBER m_shortestSide NOTIFY inputsChanged)
    Q_PROPERTY(bool wide READ wide NOTIFY inputsChanged)
    /// The phone list: lane headings { kind: "lane", lane, text, emoji, color, onLight, countText,
    /// expanded } and cards { kind: "card", key, lane, fields (the pinned ones, all while expanded),
    /// pinned, stripe, expanded, toggleText, opened }.
    Q_PROPERTY(QVariantList rows READ rows NOTIFY rowsChanged)
    /// The wide table's columns: { key, name, icon }, in the view's order.
    Q_PROPERTY(QVariantList columns READ columns NOTIFY rowsChanged)
    Q_PROPERTY(JpdTableModel *table READ table CONSTANT)
    /// What the counter counts and its text.
    Q_PROPERTY(int itemCount READ itemCount NOTIFY rowsChanged)
    Q_PROPERTY(QString counterText READ counterText NOTIFY counterChanged)
    Q_PROPERTY(QString openedIdeaKey READ openedIdeaKey NOTIFY changed)
    /// The chips above the ideas: { label, count, isActive, showArrow, isPrimary, icon, sheet }, those
    /// whose sheet this screen opens.
    Q_PROPERTY(QVariantList chips READ chips NOTIFY changed)
    /// The empty view's two lines.
    Q_PROPERTY(QString emptyText READ emptyText CONSTANT)
    /// The new-view menu's items: { kind (its kind text), icon, label }.
    Q_PROPERTY(QVariantList newViewKinds READ newViewKinds CONSTANT)
    /// The idea details open over the screen; null while none are.
    Q_PROPERTY(JPDIssueDetails *details READ details NOTIFY detailsChanged)
public:
    explicit JiraProductDiscoveryAdapter(QObject *parent = nullptr);
    /// For tests: the services given, the inputs set before `start`.
    explicit JiraProductDiscoveryAdapter(JpdServices &services, QObject *parent = nullptr);
    ~JiraProductDiscoveryAdapter() override;

    void classBegin() override {}
    void componentComplete() override;
    void start();

    JiraProductDiscoveryBloc *bloc() const { return m_bloc.get(); }
    /// Where the screen's field views open pages; none in tests that give none.
    Navigator *navigator() const;
    QString heading() const;
    QVariantList cards() const;
    QVariantList views() const;
    QString message() const;
    bool wide() const { return m_shortestSide >= 600; }
    QVariantList rows() const { return m_rows; }
    QVariantList columns() const;
    JpdTableModel *table() { return &m_table; }
    int itemCount() const;
    QString counterText() const;
    QString openedIdeaKey() const;
    QString emptyText() const;
    QVariantList chips() const;

    Q_INVOKABLE void retry();
    /// Shows the view unless it is not available.
    Q_INVOKABLE void changeView(const QString &viewId);
    Q_INVOKABLE void search(const QString &text);
    /// A tap on a card: its idea's details open, unless details are opening or open already.
    Q_INVOKABLE void openIdea(const QString &ideaKey);
    /// A tap on a lane's heading opens or closes it.
    Q_INVOKABLE void toggleLane(int lane);
    /// The card's "More" / "Less".
    Q_INVOKABLE void toggleCard(const QString &ideaKey);
    /// The phone list's lowest row whose top is in view; the counter reports its item.
    Q_INVOKABLE void reportLowestVisibleRow(int row);
    /// The app's text of the key, else the fallback.
    Q_INVOKABLE QString translate(const QString &key, const QString &fallback) const;

    // Changing the project's views (jpd_view_editing.cpp).
    QVariantList newViewKinds() const;
    /// A name a view may take: not blank.
    Q_INVOKABLE bool canRename(const QString &name) const { return !name.trimmed().isEmpty(); }
    /// Renames the view, unless the name is blank.
    Q_INVOKABLE void renameView(const QString &viewId, const QString &name);
    /// Creates a view of the kind text in the view set (the first one for none); false, sending
    /// nothing, when there is no view set.
    Q_INVOKABLE bool createView(const QString &kindText, const QString &viewSetId);
    /// Counts a tap on an idea's status or on its card options.
    Q_INVOKABLE void editStatus(const QString &ideaKey);
    Q_INVOKABLE void showCardOptions(const QString &ideaKey);
    JpdServices *services() const { return m_services; }
    double shortestSide() const { return m_shortestSide; }
    JPDIssueDetails *details() const;
    /// The details to show over the screen; null when they have closed (they are then let go).
    void showDetails(JPDIssueDetails *details);

Q_SIGNALS:
    void detailsChanged();
    void inputsChanged();
    void rowsChanged();
    void counterChanged();

private:
    void load();
    /// The lists again from the component's present state: lanes in rank order for a new
    /// evaluation, expansion kept by place (lanes) and by idea (cards).
    void rebuild();
    QVariantMap laneHeading(int lane) const;
    QVariantMap cardRow(const JiraProductDiscoveryCard &card, int lane) const;

    JpdServices *m_services = nullptr;
    double m_projectId = -1;
    QString m_title;
    double m_shortestSide = 0;
    BlocPtr<JiraProductDiscoveryBloc> m_bloc;
    quint64 m_revision = 0;
    QList<GroupByContainer> m_lanes;
    QList<JiraProductDiscoveryCard> m_cards;
    QList<jpd_screen_rows::ListRow> m_listRows;
    QVariantList m_rows;
    QList<bool> m_laneExpanded;
    QSet<QString> m_expandedCards;
    int m_counterIndex = 0;
    JpdTableModel m_table;
    QPointer<JPDIssueDetails> m_details;
};
