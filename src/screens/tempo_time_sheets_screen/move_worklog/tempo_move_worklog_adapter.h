/*
 * Gives the page its side of the Move Worklog form. The page sets worklog id, language code and
 * issue key as plain properties without a change signal; they are read when a load is requested or
 * a state arrives, so they must be set before `start`. What the user changes comes in through the
 * invokable methods, and one shared signal reports it.
 */
#pragma once

#include "core/bloc/bloc_base.h"
#include "screens/tempo_time_sheets_screen/view/tempo_form_adapter.h"
#include "screens/tempo_time_sheets_screen/move_worklog/tempo_move_worklog_state.h"

#include <QVariantMap>

#include <optional>

class TempoMoveWorklogBloc;
struct TempoServices;

/// The Move Worklog screen (Data Center): what is moved, the target issue, an
/// optional remaining estimate, and the move with its toast or alert.
class TempoMoveWorklogAdapter : public TempoFormAdapter
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString worklogId MEMBER m_worklogId)
    Q_PROPERTY(QString languageCode MEMBER m_languageCode)
    Q_PROPERTY(QString issueKey MEMBER m_issueKey)
    Q_PROPERTY(bool saving READ saving NOTIFY formChanged)
    Q_PROPERTY(QString remainingEstimate READ remainingEstimate NOTIFY formChanged)
    Q_PROPERTY(QVariant target READ target NOTIFY formChanged)
public:
    explicit TempoMoveWorklogAdapter(QObject *parent = nullptr);
    ~TempoMoveWorklogAdapter() override;

    void start(TempoServices &services) override;

    bool saving() const { return m_saving; }
    QString remainingEstimate() const { return m_remaining.value_or(QString()); }
    // With no issue picked the page gets an invalid variant, which QML sees as undefined, and not
    // an empty map.
    QVariant target() const { return m_target.isEmpty() ? QVariant() : QVariant(m_target); }

    Q_INVOKABLE void reload();
    Q_INVOKABLE void pickIssue(const QVariantMap &entry);
    Q_INVOKABLE void clearIssue();
    Q_INVOKABLE void setRemainingEstimate(const QString &text);
    Q_INVOKABLE void clearRemainingEstimate();
    Q_INVOKABLE void move();
    Q_INVOKABLE void back();

Q_SIGNALS:
    void formChanged();

private:
    StateView viewOf(const TempoMoveWorklogState &state);

    // Borrowed; null until `start`.
    TempoServices *m_services = nullptr;
    BlocPtr<TempoMoveWorklogBloc> m_bloc;
    // The worklog of the last successful load, from which `move` builds its request; empty before
    // that.
    std::optional<model::TempoWorkLog> m_worklog;
    QString m_worklogId;
    QString m_languageCode;
    QString m_issueKey;
    QVariantMap m_target;
    // No value and an empty text both mean that no estimate was typed.
    std::optional<QString> m_remaining;
    bool m_saving = false;
};
