#pragma once

#include "screens/jira_product_discovery_screen/field_widget/types/jpd_field_values.h"
#include "screens/jira_product_discovery_screen/field_widget/types/jpd_link_previews.h"

#include <QObject>
#include <QPointer>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

class JiraProductDiscoveryAdapter;
class JiraProductDiscoveryBloc;

/// What a field view of a discovery screen reaches: the screen's component (through its
/// adapter), the screen's size and the idea whose details were opened last. The views' rules
/// are its invokables; their taps come out as its requests, which it carries out: the details
/// open through the component, comments and pages on the navigator, yes/no toggles save
/// through the component. Right to left, the app's mirrored layout turns the views around.
class JpdFieldContext : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(JiraProductDiscoveryAdapter *adapter READ adapter WRITE setAdapter NOTIFY changed)
    Q_PROPERTY(double screenWidth READ screenWidth WRITE setScreenWidth NOTIFY changed)
    Q_PROPERTY(double screenHeight READ screenHeight WRITE setScreenHeight NOTIFY changed)
    Q_PROPERTY(QString openedIdeaKey READ openedIdeaKey WRITE setOpenedIdeaKey NOTIFY changed)
    /// The shortest side is above 600.
    Q_PROPERTY(bool tablet READ tablet NOTIFY changed)
    /// The shown view has lanes.
    Q_PROPERTY(bool grouped READ grouped NOTIFY changed)
    /// A field row's width: 150 on a tablet while the view has lanes, else below 0 (the row's own).
    Q_PROPERTY(double fieldsWidth READ fieldsWidth NOTIFY changed)
    /// Counts the component's states, so that rules reading it are asked again on each.
    Q_PROPERTY(int revision READ revision NOTIFY changed)
public:
    explicit JpdFieldContext(QObject *parent = nullptr);

    JiraProductDiscoveryAdapter *adapter() const { return m_adapter; }
    void setAdapter(JiraProductDiscoveryAdapter *adapter);
    double screenWidth() const { return m_screen.width; }
    void setScreenWidth(double width);
    double screenHeight() const { return m_height; }
    void setScreenHeight(double height);
    QString openedIdeaKey() const { return m_openedIdeaKey; }
    void setOpenedIdeaKey(const QString &key);
    bool tablet() const { return screen().tablet(); }
    bool grouped() const;
    double fieldsWidth() const;
    int revision() const { return m_revision; }
    JpdViewScreen screen() const;
    JiraProductDiscoveryBloc *bloc() const;

    /// Whether a card field of this definition is drawn: in the details always, else when the view has it.
    Q_INVOKABLE bool shown(const JpdFieldRef &field, bool isDetails) const { return isDetails || field.isSelected(); }
    /// A field's caption: { shown, width, weight }; none on a tablet's card.
    Q_INVOKABLE QVariantMap caption(bool isDetails) const;
    Q_INVOKABLE QString text(const JpdValue &value) const;
    /// Any value as one plain text, for the kinds drawn as their plain value.
    Q_INVOKABLE QString plainText(const JpdValue &value) const;
    Q_INVOKABLE QString wholeNumber(const JpdValue &value) const;
    Q_INVOKABLE QString dateTime(const JpdValue &value) const;
    Q_INVOKABLE QString issueTypeIcon(const JpdValue &value) const;
    /// An interval's compact text; empty for a value that is no interval.
    Q_INVOKABLE QString interval(const JpdValue &value) const;
    /// { maxLines, width, maxWidth (below 0: none), expandButton }.
    Q_INVOKABLE QVariantMap summary() const;
    /// { present, text, background, foreground (undefined: the chip's own), maxWidth }.
    Q_INVOKABLE QVariantMap select(const JpdValue &value, const JpdFieldRef &field) const;
    /// { known, text, background, foreground (colour keys), maxWidth }.
    Q_INVOKABLE QVariantMap status(const JpdValue &value) const;
    /// { present (a value), known (a person of the project), avatar, name }.
    Q_INVOKABLE QVariantMap user(const JpdValue &value) const;
    /// { filled, color }.
    Q_INVOKABLE QVariantMap rating(const JpdValue &value, const JpdFieldRef &field) const;
    /// The chips of a labels or check-box value for the row's width: { text, background,
    /// foreground (undefined: the chip's own), summary }.
    Q_INVOKABLE QVariantList labelChips(const JpdValue &value, const JpdFieldRef &field, double givenWidth) const;
    Q_INVOKABLE QVariantList checkBoxChips(const JpdValue &value, const JpdFieldRef &field, double givenWidth) const;
    /// A delivery value: { present, parts, single: { text, background, foreground } or undefined,
    /// bubbles }; parts and bubbles are { amount, color (a colour key), roundStart, roundEnd }.
    Q_INVOKABLE QVariantMap delivery(const JpdValue &value) const;
    /// A documents value's page preview: { state ("loading", "failed", "ready"), title, favicon,
    /// hasFavicon }; each address is fetched once for the screen.
    Q_INVOKABLE QVariantMap linkPreview(const JpdValue &value);
    JpdLinkPreviews &previews() { return m_previews; }
    /// Whether a yes/no value shows ticked (exactly 1).
    Q_INVOKABLE bool checked(const JpdValue &value) const;
    Q_INVOKABLE bool saving(const QString &ideaKey, const JpdFieldRef &field) const;
    Q_INVOKABLE QString translate(const QString &key, const QString &fallback) const;

    /// The editing tap: asks for the field's edit sheet when the field is editable.
    Q_INVOKABLE void edit(const QString &ideaKey, const JpdFieldRef &field, const JpdValue &value);
    Q_INVOKABLE void editStatus(const QString &ideaKey) { Q_EMIT statusEditRequested(ideaKey); }
    /// The interval's dialog: one for the screen, so that a redraw of the views leaves it open.
    Q_INVOKABLE void editInterval(const QString &ideaKey, const JpdFieldRef &field) { Q_EMIT intervalRequested(ideaKey, field); }
    Q_INVOKABLE void openDetails(const QString &ideaKey, bool insights) { Q_EMIT detailsRequested(ideaKey, insights); }
    Q_INVOKABLE void cardOptions(const QString &ideaKey) { Q_EMIT cardOptionsRequested(ideaKey); }
    Q_INVOKABLE void openComments(const QString &ideaKey) { Q_EMIT commentsRequested(ideaKey); }
    /// Opens a documents value's page in the web view; only an http(s) address.
    Q_INVOKABLE void openPage(const JpdValue &value);
    /// Flips a yes/no field and saves it at once.
    Q_INVOKABLE void toggle(const QString &ideaKey, const JpdFieldRef &field, const JpdValue &value);

Q_SIGNALS:
    void changed();
    void editRequested(const QString &ideaKey, const JpdFieldRef &field, const JpdValue &value);
    void statusEditRequested(const QString &ideaKey);
    void intervalRequested(const QString &ideaKey, const JpdFieldRef &field);
    void detailsRequested(const QString &ideaKey, bool insights);
    void cardOptionsRequested(const QString &ideaKey);
    void commentsRequested(const QString &ideaKey);
    void pageRequested(const QString &url);

private:
    void bump();
    void showDetails(const QString &ideaKey, bool insights);
    void showComments(const QString &ideaKey);
    void showPage(const QString &url);
    QVariantList chips(int kind, const JpdValue &value, const JpdFieldRef &field, double givenWidth) const;

    QPointer<JiraProductDiscoveryAdapter> m_adapter;
    QMetaObject::Connection m_follow;
    JpdViewScreen m_screen;
    double m_height = 0;
    QString m_openedIdeaKey;
    int m_revision = 0;
    JpdLinkPreviews m_previews;
};
