#pragma once

#include "core/bloc/owned_tasks.h"
#include "core/clock/clock.h"
#include "screens/tempo_time_sheets_screen/week_load/tempo_week_load.h"

#include <QDate>
#include <QDateTime>
#include <QObject>
#include <QQmlParserStatus>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <boost/json/value.hpp>

#include <optional>

class TempoBoardColumns;
struct TempoServices;

/// The board of the shown Tempo week: its day columns with their cards, the week
/// steps, the cards' actions (forms, delete), and a card dragged onto another day.
/// A load overtaken by a newer one changes nothing: the newest week wins.
class TempoTimesheetsBoardController : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    /// "loading", "loaded" or "error".
    Q_PROPERTY(QString status READ status NOTIFY changed)
    /// "Mar 11 -  Mar 17, 2024".
    Q_PROPERTY(QString weekRange READ weekRange NOTIFY changed)
    /// The week's logged time against its required time: "17h 30m / 32h".
    Q_PROPERTY(QString totals READ totals NOTIFY changed)
    Q_PROPERTY(TempoBoardColumns *columns READ columns CONSTANT)
    Q_PROPERTY(bool dragging READ dragging NOTIFY changed)
    Q_PROPERTY(int hoveredColumn READ hoveredColumn NOTIFY changed)
    /// The card whose drag has begun: its column and row when it began; -1 without a drag.
    Q_PROPERTY(int dragColumn READ dragColumn NOTIFY changed)
    Q_PROPERTY(int dragRow READ dragRow NOTIFY changed)
    /// The card sheet's rows: Move (Server worklogs), Edit (Server plans), Delete.
    Q_PROPERTY(bool sheetOpen READ sheetOpen NOTIFY changed)
    Q_PROPERTY(bool sheetCanMove READ sheetCanMove NOTIFY changed)
    Q_PROPERTY(bool sheetCanEdit READ sheetCanEdit NOTIFY changed)
    /// Where the date picker opens: today's start.
    Q_PROPERTY(QDateTime pickerStart READ pickerStart NOTIFY changed)
public:
    explicit TempoTimesheetsBoardController(QObject *parent = nullptr);
    explicit TempoTimesheetsBoardController(TempoServices &services, QObject *parent = nullptr);
    ~TempoTimesheetsBoardController() override;

    void classBegin() override {}
    void componentComplete() override;
    /// The first load.
    void start();

    QString status() const;
    QString weekRange() const;
    QString totals() const;
    TempoBoardColumns *columns() const { return m_columns; }
    bool dragging() const { return m_drag.has_value(); }
    int hoveredColumn() const { return m_hovered; }
    int dragColumn() const { return m_drag ? m_dragAt.first : -1; }
    int dragRow() const { return m_drag ? m_dragAt.second : -1; }
    bool sheetOpen() const { return m_sheet.has_value(); }
    bool sheetCanMove() const;
    bool sheetCanEdit() const;
    QDate today() const { return TempoWeekLoad::today(m_services); }
    QDateTime pickerStart() const { return today().startOfDay(); }
    const QList<TempoTimesheetData> &days() const { return m_days; }

    /// Today's week: the Today action, pull-to-refresh and the error view.
    Q_INVOKABLE void showToday();
    Q_INVOKABLE void previousWeek();
    Q_INVOKABLE void nextWeek();
    /// The week holding the picked day.
    Q_INVOKABLE void pickDay(const QDate &day);
    /// The install page; the board loads again when it closes.
    Q_INVOKABLE void installTempo();

    /// A tap on a card: the Log Time form for a worklog (to edit) or a plan (to log).
    Q_INVOKABLE void tapCard(int column, int row);
    Q_INVOKABLE void openSheet(int column, int row);
    Q_INVOKABLE void closeSheet();
    Q_INVOKABLE void sheetMove();
    Q_INVOKABLE void sheetEdit();
    Q_INVOKABLE void sheetDelete();

    /// A finger (or the mouse) down on a card: held 500 ms still, it starts that card's drag.
    Q_INVOKABLE void pressCard(int column, int row);
    /// The finger lifted or moved away before the drag began.
    Q_INVOKABLE void releasePress();
    /// The drag of a card, by its column and row when it starts.
    Q_INVOKABLE void startDrag(int column, int row);
    Q_INVOKABLE void hover(int column);
    Q_INVOKABLE void drop(int column);
    Q_INVOKABLE void cancelDrag();
    /// How far the row scrolls for a finger at `x` while a card is dragged.
    Q_INVOKABLE double edgeScroll(double x, double left, double width) const;

Q_SIGNALS:
    void changed();

private:
    using Status = TempoWeekLoad::Status;
    enum class ItemKind { Worklog, Plan };
    /// A card found by its column and its item's id, never by a position a reload may change.
    struct ItemRef
    {
        int column = -1;
        ItemKind kind = ItemKind::Worklog;
        qint64 id = 0;
    };

    void load(std::optional<QDate> day);
    void reloadShown();
    void showDays();
    std::optional<ItemRef> refAt(int column, int row) const;
    const model::TempoWorkLog *worklogOf(const ItemRef &ref) const;
    const model::TempoPlanAllocation *planOf(const ItemRef &ref) const;
    bool removeItem(const ItemRef &ref) { return TempoWeekLoad::removeItem(m_days, ref.kind == ItemKind::Plan, ref.id); }
    bool cloud() const { return TempoWeekLoad::isCloud(m_services); }
    QString translate(const char *key, const char *english) const;
    void openForm(const QString &name, const QVariantMap &arguments, bool reloadAfter);
    void confirmDelete(ItemRef ref);
    void moveTo(ItemRef ref, int target);
    void endDrag();

    TempoServices *m_services = nullptr;
    TempoBoardColumns *m_columns = nullptr;
    Status m_status = Status::Loading;
    std::optional<boost::json::value> m_configuration;
    std::optional<TempoWeek::Week> m_week;
    QList<TempoTimesheetData> m_days;
    QString m_language = QStringLiteral("en_US");
    QString m_loggedText;
    int m_generation = 0;
    std::optional<ItemRef> m_drag;
    std::pair<int, int> m_dragAt{-1, -1};
    ScheduledCall m_hold;
    int m_hovered = -1;
    std::optional<ItemRef> m_sheet;
    OwnedTasks m_tasks;
};
