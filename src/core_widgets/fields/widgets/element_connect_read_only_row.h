#pragma once

#include "core_widgets/fields/widgets/field_row.h"

#include <QCoroTask>

#include <boost/json/object.hpp>

class ElementConnectReadOnlyModel;

/// The view of a read-only external-data field: its text, or a link to a
/// preview page when the text is HTML. A field that depends on other fields
/// loads its text again whenever their values change; only the newest
/// answer is shown.
class ElementConnectReadOnlyRow : public FieldRow
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the form's view for each read-only external-data field")
    Q_PROPERTY(bool isHtml READ isHtml NOTIFY changed)
    Q_PROPERTY(bool loading READ loading NOTIFY changed)
    Q_PROPERTY(QString shownText READ shownText NOTIFY changed)
    /// A ring in place of the text: a load runs and there is no text yet.
    Q_PROPERTY(bool showsRing READ showsRing NOTIFY changed)
    Q_PROPERTY(QString previewLabel READ previewLabel CONSTANT)
    Q_PROPERTY(QString viewLabel READ viewLabel CONSTANT)
    Q_PROPERTY(QString previewTitle READ previewTitle CONSTANT)
    Q_PROPERTY(QString previewPage READ previewPage NOTIFY changed)
    Q_PROPERTY(bool previewOpen READ previewOpen NOTIFY changed)
    /// False when this installation cannot show web pages: the preview says so in place of the page.
    Q_PROPERTY(bool previewShowsPage READ previewShowsPage NOTIFY changed)
    Q_PROPERTY(QString pageMissingText READ pageMissingText CONSTANT)

public:
    ElementConnectReadOnlyRow(std::shared_ptr<ElementConnectReadOnlyModel> model, int index,
                              FieldViewServices &services, QObject *parent = nullptr);
    ~ElementConnectReadOnlyRow() override;

    QString kind() const override { return QStringLiteral("externalReadOnly"); }
    bool isHtml() const { return m_isHtml; }
    bool loading() const { return m_loading; }
    bool showsRing() const { return m_loading && !m_isHtml && m_text.isEmpty(); }
    /// The text itself, or "no data selected" when there is none.
    QString shownText() const;
    QString previewLabel() const;
    QString viewLabel() const;
    QString previewTitle() const;
    /// The whole page the preview shows.
    QString previewPage() const;
    bool previewOpen() const { return m_previewOpen; }
    bool previewShowsPage() const { return m_previewShowsPage; }
    QString pageMissingText() const;

    /// The parents' values, one JSON text of {"inputValues": [value]} each, by parent id.
    boost::json::object formData() const;
    /// Loads the text again when the parents' values changed since the last load.
    void parentsMayHaveChanged();
    QCoro::Task<> load();

    Q_INVOKABLE void openPreview();
    Q_INVOKABLE void closePreview();

private:
    QString translated(const char *key, const char *fallback) const;

    std::shared_ptr<ElementConnectReadOnlyModel> m_readOnly;
    QString m_text;
    bool m_isHtml = false;
    bool m_loading = false;
    bool m_previewOpen = false;
    bool m_previewShowsPage = false;
    int m_generation = 0;
    std::optional<boost::json::object> m_sentFormData;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};
