#pragma once

#include "core/bloc/owned_tasks.h"
#include "model/jira_product_discovery/jira_product_discovery_field.h"
#include "screens/jira_product_discovery_screen/field_widget/types/jpd_field_values.h"

#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <optional>

class JiraProductDiscoveryAdapter;
class JiraProductDiscoveryBloc;

/// The sheet that edits one field of an idea: its working state from opening to a save the site
/// took. Text, slider and rating fields are edited by their editors; select and people fields
/// by one choice, check-box and labels fields by several, each list searchable. Nothing reaches
/// the component before the site took the value; the save belongs to the component, so a sheet
/// closed meanwhile closes nothing else and the taken value still lands.
class EditJPDIssues : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(JiraProductDiscoveryAdapter *discovery READ discovery WRITE setDiscovery NOTIFY discoveryChanged)
    /// Whether a field is being edited: the sheet shows while it is.
    Q_PROPERTY(bool isOpen READ isOpen NOTIFY changed)
    /// "text", "slider", "rating" or "list".
    Q_PROPERTY(QString editor READ editor NOTIFY changed)
    /// The list's marks are round (one choice) rather than check boxes.
    Q_PROPERTY(bool oneChoice READ oneChoice NOTIFY changed)
    /// "Update Impact for PD-12".
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(JpdFieldRef field READ field NOTIFY changed)
    /// The value the sheet opened with, for the editors.
    Q_PROPERTY(JpdValue value READ value NOTIFY changed)
    /// The shown rows: { text, marked, chip ("select", "option" or "user"), background (a colour,
    /// or empty for the chip's own), light (the background takes dark text), emoji, avatar,
    /// unassigned }.
    Q_PROPERTY(QVariantList rows READ rows NOTIFY changed)
    Q_PROPERTY(QString searchText READ searchText NOTIFY changed)
    Q_PROPERTY(bool saving READ saving NOTIFY changed)
public:
    enum class Mode { closed, text, number, oneChoice, severalChoices };
    using FieldPtr = model::jpd_fields::FieldPtr;
    using Option = model::jpd_fields::Option;
    using User = std::optional<model::jpd_search::JPDUsers>;

    explicit EditJPDIssues(QObject *parent = nullptr);

    JiraProductDiscoveryAdapter *discovery() const { return m_discovery; }
    void setDiscovery(JiraProductDiscoveryAdapter *discovery);
    bool isOpen() const { return m_mode != Mode::closed; }
    QString editor() const;
    bool oneChoice() const { return m_mode == Mode::oneChoice; }
    QString title() const;
    JpdFieldRef field() const { return JpdFieldRef{m_field}; }
    JpdValue value() const { return JpdValue{m_current}; }
    QVariantList rows() const;
    QString searchText() const { return m_search; }
    bool saving() const { return m_saving; }

    /// A tap on an editable field: counted, then the sheet opens when the user may edit issues
    /// and the field has a sheet. Whether it opened.
    Q_INVOKABLE bool editIssue(const QString &ideaKey, const JpdFieldRef &field, const JpdValue &value);
    /// A user's edit of the search text; the empty text shows every row again.
    Q_INVOKABLE void search(const QString &text);
    /// A tap on shown row `index`: chooses it, or ticks or unticks it.
    Q_INVOKABLE void choose(int index);
    /// What a text or number editor reports.
    Q_INVOKABLE void report(const QVariant &value);
    /// Sends the working value, once; a refusal shows its dialog and leaves the sheet open.
    Q_INVOKABLE void done();
    /// The sheet closed: a save under way still lands but closes nothing.
    Q_INVOKABLE void dismissed();

    /// What goes to the site and what the idea keeps, for the present choice.
    struct Values
    {
        boost::json::value sent;
        boost::json::value kept;
    };
    Values values() const;

Q_SIGNALS:
    void discoveryChanged();
    void changed();
    /// The site took the value: the sheet closes.
    void closeRequested();

private:
    JiraProductDiscoveryBloc *bloc() const;
    QString text(const QString &key, const QString &fallback) const;
    void prepare();
    QVariantMap optionRow(const Option &option) const;
    /// The shown options that are listed: the "no value" option is never a check box.
    QList<Option> listedOptions() const;
    void close();
    void saved(const std::optional<QString> &refusal);

    QPointer<JiraProductDiscoveryAdapter> m_discovery;
    Mode m_mode = Mode::closed;
    QString m_ideaKey;
    FieldPtr m_field;
    boost::json::value m_current;
    boost::json::value m_working;
    bool m_saving = false;
    /// Counts openings: a save's answer acts only on the opening that sent it.
    quint64 m_opening = 0;
    QString m_search;
    std::optional<Option> m_chosenOption;
    QList<Option> m_chosenOptions;
    QList<Option> m_offeredOptions;
    QList<Option> m_shownOptions;
    /// Unset while no row is chosen (a person the project lacks); an empty user is "Unassigned".
    std::optional<User> m_chosenUser;
    QList<User> m_offeredUsers;
    QList<User> m_shownUsers;
    OwnedTasks m_tasks;
};
