#pragma once

#include "core/bloc/bloc_base.h"
#include "core/bloc_adapter/bloc_adapter.h"
#include "screens/asset_management/object_details_screen/activity_tab/object_activity_state.h"

#include <QPointer>
#include <QQmlParserStatus>
#include <QSet>

class ObjectActivityBloc;
class ObjectDetailsScreenAdapter;
struct ObjectDetailsServices;

/// The activity tab of an Assets object over a component of its own, closed with the screen:
/// the entries newest at the bottom, paging towards the oldest as the list scrolls up, the
/// comment composer (Cloud only: a server takes no comments), the scroll-down button and the
/// kind filter the screen's filter action opens.
class ObjectActivityTabAdapter : public BlocAdapter, public QQmlParserStatus
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(QString workspaceId MEMBER m_workspaceId NOTIFY inputsChanged)
    Q_PROPERTY(QString object MEMBER m_objectJson NOTIFY inputsChanged)
    /// The screen whose filter action and badge this tab serves.
    Q_PROPERTY(ObjectDetailsScreenAdapter *screen READ screen WRITE setScreen NOTIFY inputsChanged)
    Q_PROPERTY(bool canComment READ canComment NOTIFY inputsChanged)
    /// The composer's text; kept when a send fails.
    Q_PROPERTY(QString composerText READ composerText WRITE setComposerText NOTIFY composerChanged)
    Q_PROPERTY(bool sending READ sending NOTIFY composerChanged)
    Q_PROPERTY(bool showScrollDown READ showScrollDown NOTIFY scrollChanged)
    /// The filter's last applied values.
    Q_PROPERTY(bool showComments READ showComments NOTIFY filterChanged)
    Q_PROPERTY(bool showHistory READ showHistory NOTIFY filterChanged)
    /// The places of the entries that show their absolute time.
    Q_PROPERTY(QVariant absoluteTimes READ absoluteTimes NOTIFY timesChanged)
public:
    /// From this far up the list the scroll-down button shows.
    static constexpr qreal kScrollDownFrom = 200;

    explicit ObjectActivityTabAdapter(QObject *parent = nullptr);
    ~ObjectActivityTabAdapter() override;

    void classBegin() override {}
    void componentComplete() override;
    void start(ObjectDetailsServices &services);

    ObjectDetailsScreenAdapter *screen() const { return m_screen; }
    void setScreen(ObjectDetailsScreenAdapter *screen);
    bool canComment() const;
    QString composerText() const { return m_composerText; }
    void setComposerText(const QString &text);
    bool sending() const { return m_sending; }
    bool showScrollDown() const { return m_showScrollDown; }
    bool showComments() const { return m_showComments; }
    bool showHistory() const { return m_showHistory; }
    /// A plain var for QML, a list of the places.
    QVariant absoluteTimes() const;

    Q_INVOKABLE void refresh();
    /// The list's position from its newest end and how far it can go: past half way, the next
    /// page is asked for.
    Q_INVOKABLE void scrolled(qreal position, qreal extent);
    Q_INVOKABLE void scrollDownPressed();
    /// Sends the composer's text, exactly as typed, as a comment.
    Q_INVOKABLE void sendComment();
    /// The filter sheet's Done: the kinds shown, and the screen's badge of the kinds hidden.
    Q_INVOKABLE void applyFilters(bool comments, bool history);
    /// A tap on an entry's time: its absolute time, or back.
    Q_INVOKABLE void toggleTime(int index);
    /// A tap on a link of a comment.
    Q_INVOKABLE void openLink(const QString &link, const QString &text);

Q_SIGNALS:
    void inputsChanged();
    void composerChanged();
    void scrollChanged();
    void filterChanged();
    void timesChanged();
    /// The screen's filter action asks for the filter sheet.
    void filtersRequested();
    /// The scroll-down button: the list goes to its newest end.
    void scrollToNewest();

private:
    StateView viewOf(const ObjectActivityState &state) const;

    ObjectDetailsServices *m_services = nullptr;
    BlocPtr<ObjectActivityBloc> m_bloc;
    QPointer<ObjectDetailsScreenAdapter> m_screen;
    QString m_workspaceId;
    QString m_objectJson;
    QString m_composerText;
    bool m_sending = false;
    bool m_showScrollDown = false;
    bool m_showComments = true;
    bool m_showHistory = false;
    /// The entries whose absolute time shows, by their place in the list.
    QSet<int> m_absoluteTimes;
};
