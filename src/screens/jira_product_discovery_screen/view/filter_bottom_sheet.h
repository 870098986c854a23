#pragma once

#include "model/jira_product_discovery/jira_product_discovery_field.h"

#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class JiraProductDiscoveryAdapter;

/// The filter sheet of a discovery screen, made when the sheet opens and gone with it: the view's
/// filters, the fields that can be added (searchable), and for the picked field its choices by
/// kind (check boxes over options, labels, people or statuses; one operator with its numbers).
/// Check marks, the operator and the numbers reach the field only on Done, so a sheet closed
/// half-way changes nothing; Done, delete and Clear All hand the filters to the component, which
/// evaluates the view again and saves it when the view saves itself.
class FilterBottomSheet : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(JiraProductDiscoveryAdapter *discovery READ discovery WRITE setDiscovery NOTIFY changed)
    /// Whether the choices of a field are shown (else the field list).
    Q_PROPERTY(bool choosing READ choosing NOTIFY changed)
    /// The view's filters: { name, icon }.
    Q_PROPERTY(QVariantList filters READ filters NOTIFY changed)
    /// The fields that can be added: { name, icon }.
    Q_PROPERTY(QVariantList fields READ fields NOTIFY changed)
    Q_PROPERTY(QString chosenName READ chosenName NOTIFY changed)
    /// The picked field's rows: { text, checked, radio, chip, chipColor, chipOnLight, status,
    /// statusCategory, avatar, avatarUrl, inputs, from, to }.
    Q_PROPERTY(QVariantList choices READ choices NOTIFY changed)
public:
    explicit FilterBottomSheet(QObject *parent = nullptr);

    JiraProductDiscoveryAdapter *discovery() const { return m_discovery; }
    /// Opening: the candidates of that moment, sorted by name.
    void setDiscovery(JiraProductDiscoveryAdapter *discovery);
    bool choosing() const { return bool(m_chosen); }
    QVariantList filters() const;
    QVariantList fields() const;
    QString chosenName() const;
    QVariantList choices() const;

    /// The app's text of the key, else the fallback.
    Q_INVOKABLE QString text(const QString &key, const QString &fallback) const;
    Q_INVOKABLE void search(const QString &text);
    /// Shows the choices of shown field `index`, none chosen.
    Q_INVOKABLE void pickField(int index);
    /// Shows the choices of filter `index` as it holds them.
    Q_INVOKABLE void pickFilter(int index);
    /// Flips a check box, or chooses the operator of the row.
    Q_INVOKABLE void toggle(int row);
    /// The first and second number as typed; false (nothing kept) for a text that is no finite number.
    Q_INVOKABLE bool setFrom(const QString &text);
    Q_INVOKABLE bool setTo(const QString &text);
    Q_INVOKABLE void done();
    Q_INVOKABLE void remove(int index);
    Q_INVOKABLE void clearAll();

Q_SIGNALS:
    void changed();

private:
    using FieldPtr = model::jpd_fields::FieldPtr;
    QList<FieldPtr> &filterList() const;
    /// The project's filterable fields that are no filter, sorted by name.
    void computeCandidates();
    /// Candidates not among the filters whose name holds the search, sorted by name.
    void refreshShown();
    int rowCount(const model::jpd_fields::JiraProductDiscoveryField &field) const;
    QList<bool> storedFlags(const model::jpd_fields::JiraProductDiscoveryField &field) const;
    void showChoices(const FieldPtr &field, QList<bool> flags);
    void writeChoice(model::jpd_fields::JiraProductDiscoveryField &field) const;
    void submit();
    static bool parse(const QString &text, double &into);

    QPointer<JiraProductDiscoveryAdapter> m_discovery;
    QList<FieldPtr> m_candidates;
    QList<FieldPtr> m_shown;
    QString m_search;
    FieldPtr m_chosen;
    QList<bool> m_flags;
    int m_operator = -1;
    double m_from = 0.0;
    double m_to = 0.0;
};
