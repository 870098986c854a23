#pragma once

#include "core/bloc/bloc_base.h"
#include "screens/tempo_time_sheets_screen/view/tempo_form_adapter.h"
#include "screens/tempo_time_sheets_screen/plan_time/plan_tempo_time_form.h"
#include "screens/tempo_time_sheets_screen/plan_time/tempo_plantime_state.h"

#include <QVariant>
#include <QVariantMap>

#include <optional>

class TempoPlantimeBloc;
struct TempoServices;

/// The Plan Time form: the pickers' lists by the component's state, each edit of
/// the active field set, and the submission with its checks, the add or edit call
/// and the outcome's toast or alert.
class PlanTempoTimeAdapter : public TempoFormAdapter
{
    Q_OBJECT
    QML_ELEMENT
    /// The opener's issue ("issueKey", "summary", "iconUrl", "issueId").
    Q_PROPERTY(QVariantMap issue MEMBER m_issueArgument)
    /// The plan to edit as JSON text.
    Q_PROPERTY(QString plan MEMBER m_planArgument)
    /// "yyyy-MM-dd".
    Q_PROPERTY(QString day MEMBER m_dayArgument)
    Q_PROPERTY(QVariant form READ form NOTIFY formChanged)
    Q_PROPERTY(bool submitting READ submitting NOTIFY formChanged)
public:
    explicit PlanTempoTimeAdapter(QObject *parent = nullptr);
    ~PlanTempoTimeAdapter() override;

    /// Starts over the given services (tests; QML takes them from the scope).
    void start(TempoServices &services) override;

    QVariant form() const;
    bool submitting() const { return m_submitting; }
    const PlanTempoTimeForm &values() const { return *m_form; }

    Q_INVOKABLE void setTab(int tab);
    /// An entry of the issue picker ("key", "summary", "iconUrl", "id").
    Q_INVOKABLE void pickIssue(const QVariantMap &entry);
    Q_INVOKABLE void clearIssue();
    /// A row of the project picker ("key", "summary", "iconUrl", "id").
    Q_INVOKABLE void pickProject(const QVariantMap &entry);
    Q_INVOKABLE void clearProject();
    Q_INVOKABLE void setDescription(const QString &text);
    Q_INVOKABLE void setPeriod(bool on);
    Q_INVOKABLE void setIncludeNonWorkingDays(bool on);
    Q_INVOKABLE void setDate(const QString &day);
    Q_INVOKABLE void setEndDate(const QString &day);
    /// Stored without redrawing, so a replaced number shows on the next redraw.
    Q_INVOKABLE void setPlannedTime(const QString &text);
    /// Editing ended: the field shows what was stored.
    Q_INVOKABLE void finishPlannedTime();
    /// "Per day" or "Total"; clearing chooses "Per day".
    Q_INVOKABLE void setMode(const QString &mode);
    Q_INVOKABLE void submit();
    Q_INVOKABLE void reload();
    Q_INVOKABLE void back();

Q_SIGNALS:
    void formChanged();

private:
    StateView viewOf(const TempoPlantimeState &state);
    bool cloud() const;

    TempoServices *m_services = nullptr;
    BlocPtr<TempoPlantimeBloc> m_bloc;
    std::optional<PlanTempoTimeForm> m_form;
    QVariantMap m_issueArgument;
    QString m_planArgument;
    QString m_dayArgument;
    bool m_submitting = false;
};
