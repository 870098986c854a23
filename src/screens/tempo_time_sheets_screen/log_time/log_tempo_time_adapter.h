#pragma once

#include "core/bloc/bloc_base.h"
#include "screens/tempo_time_sheets_screen/view/tempo_form_adapter.h"
#include "screens/tempo_time_sheets_screen/log_time/log_tempo_time_form.h"
#include "screens/tempo_time_sheets_screen/log_time/tempo_logtime_state.h"

#include <QHash>
#include <QVariant>
#include <QVariantMap>

#include <memory>
#include <optional>

class ApiSearchCalls;
class BaseSearchBottomSheet;
class TempoLogtimeBloc;
struct TempoServices;

/// The Log Time form: its pages by the component's state, the fields it shows
/// by Tempo's configuration, each edit, and the submission with its checks,
/// the add or edit call and the outcome's toast or alert.
class LogTempoTimeAdapter : public TempoFormAdapter
{
    Q_OBJECT
    QML_ELEMENT
    /// The opener's issue ("issueKey", "summary", "iconUrl", "issueId").
    Q_PROPERTY(QVariantMap issue MEMBER m_issueArgument)
    /// The plan or worklog as JSON text.
    Q_PROPERTY(QString plan MEMBER m_planArgument)
    Q_PROPERTY(QString worklog MEMBER m_worklogArgument)
    /// "yyyy-MM-dd".
    Q_PROPERTY(QString date MEMBER m_dateArgument)
    Q_PROPERTY(QVariant form READ form NOTIFY formChanged)
    Q_PROPERTY(bool submitting READ submitting NOTIFY formChanged)
    /// The open search of the worker field, or none.
    Q_PROPERTY(BaseSearchBottomSheet *workerSheet READ workerSheet NOTIFY workerSheetChanged)
public:
    explicit LogTempoTimeAdapter(QObject *parent = nullptr);
    ~LogTempoTimeAdapter() override;

    /// Starts over the given services (tests; QML takes them from the scope).
    void start(TempoServices &services) override;

    QVariant form() const;
    bool submitting() const { return m_submitting; }
    BaseSearchBottomSheet *workerSheet() const { return m_workerSheet; }
    const LogTempoTimeForm &values() const { return *m_form; }

    Q_INVOKABLE void setDescription(const QString &text);
    Q_INVOKABLE void setWorked(const QString &text);
    Q_INVOKABLE void finishWorked();
    Q_INVOKABLE void setBillable(const QString &text);
    Q_INVOKABLE void finishBillable();
    Q_INVOKABLE void setRemainingEstimate(const QString &text);
    Q_INVOKABLE void finishRemainingEstimate();
    Q_INVOKABLE void setDate(const QString &day);
    Q_INVOKABLE void setEndDate(const QString &day);
    Q_INVOKABLE void setPeriod(bool on);
    Q_INVOKABLE void pickFrom(int hour, int minute);
    Q_INVOKABLE void pickTo(int hour, int minute);
    Q_INVOKABLE void clearFrom();
    Q_INVOKABLE void clearTo();
    /// An entry of the issue picker ("key", "summary", "iconUrl", "id").
    Q_INVOKABLE void pickIssue(const QVariantMap &entry);
    Q_INVOKABLE void clearIssue();
    /// The worker picked ("displayName", "avatarUrl", "accountId" or "key").
    Q_INVOKABLE void pickWorker(const QVariantMap &user);
    /// The users' search on the site; a pick becomes the worker.
    Q_INVOKABLE void openWorkerSearch();
    Q_INVOKABLE void closeWorkerSearch();
    Q_INVOKABLE void chooseAttribute(int index, const QVariant &value);
    Q_INVOKABLE void clearAttribute(int index);
    /// The options the attribute's own address serves for the chosen issue; one fetch
    /// at a time. The view opens them when `externalListReady` comes.
    Q_INVOKABLE void openExternalList(int index);
    Q_INVOKABLE void submit();
    /// The add-on's page in the in-app web view; the form loads again when it closes.
    Q_INVOKABLE void installTempo();
    Q_INVOKABLE void reload();
    Q_INVOKABLE void back();

Q_SIGNALS:
    void formChanged();
    void externalListReady(int index);
    void workerSheetChanged();

private:
    StateView viewOf(const TempoLogtimeBlocState &state);
    bool flag(std::string_view name) const;
    bool cloud() const;
    QString ownWorker() const;
    QTime now() const;
    void edited();

    TempoServices *m_services = nullptr;
    BlocPtr<TempoLogtimeBloc> m_bloc;
    std::optional<LogTempoTimeForm> m_form;
    std::optional<TempoLogtimeBlocLoaded> m_loaded;
    QVariantMap m_issueArgument;
    QString m_planArgument;
    QString m_worklogArgument;
    QString m_dateArgument;
    QString m_workerName;
    QString m_workerAvatar;
    std::unique_ptr<ApiSearchCalls> m_searchCalls;
    BaseSearchBottomSheet *m_workerSheet = nullptr;
    bool m_submitting = false;
    bool m_fetchingList = false;
    /// The fetched options by attribute index.
    QHash<int, QStringList> m_externalOptions;
};
