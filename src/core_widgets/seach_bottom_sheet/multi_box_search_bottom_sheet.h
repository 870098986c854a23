#pragma once

#include "core/clock/clock.h"
#include "core_widgets/seach_bottom_sheet/add_on_searches.h"
#include "core_widgets/seach_bottom_sheet/array_search_bottom_sheet_params.h"
#include "core_widgets/seach_bottom_sheet/multi_select_search_model.h"
#include "core_widgets/seach_bottom_sheet/sheet_field.h"

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <QCoroTask>

#include <memory>
#include <optional>
#include <vector>

class SearchCalls;

/// The multi-select picker: tick rows over the offered items or a remote
/// search, a row that selects or unselects all rows in view, sections for
/// versions and labels, and adding a new label. Every change of the selection
/// is reported at once through the parameters' onClick. Remote answers are
/// taken only from the newest request, so a late answer to an older text
/// never replaces a newer one; nothing changes after the sheet has closed.
class MultiBoxSearchBottomSheet : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the field that opens the picker")
    Q_PROPERTY(QString text READ text NOTIFY changed)
    Q_PROPERTY(QString hintText READ hintText CONSTANT)
    Q_PROPERTY(bool loading READ loading NOTIFY changed)
    Q_PROPERTY(QVariantList blocks READ blocksForView NOTIFY changed)
    Q_PROPERTY(bool selectAllShown READ selectAllShown NOTIFY changed)
    Q_PROPERTY(bool selectAllChecked READ selectAllChecked NOTIFY changed)
    Q_PROPERTY(QString selectAllLabel READ selectAllLabel NOTIFY changed)
    Q_PROPERTY(bool addShown READ addShown NOTIFY changed)
    Q_PROPERTY(bool clearShown READ clearShown NOTIFY changed)
    Q_PROPERTY(QString addLabel READ addLabel CONSTANT)
    Q_PROPERTY(QString doneLabel READ doneLabel CONSTANT)

public:
    static constexpr qint64 kDebounceMs = 900;

    using Row = std::shared_ptr<MultiSelectSearchModel>;
    /// One block of the list: an optional heading and its rows.
    struct Block
    {
        QString title;
        std::vector<Row> rows;
    };

    struct Options
    {
        /// The translation of a key, or the fallback.
        std::function<QString(const QString &key, const QString &fallback)> translate;
        /// The field the sheet serves; its id picks the version layout.
        SheetField field;
        /// The active account's base URL, for option images given by path.
        std::function<QString()> baseUrl;
    };

    MultiBoxSearchBottomSheet(ArraySearchBottomSheetParams params, Clock &clock, SearchCalls &calls,
                              Options options, QObject *parent = nullptr);
    ~MultiBoxSearchBottomSheet() override;

    QString text() const { return m_text; }
    QString hintText() const { return m_params.hintText; }
    bool loading() const { return m_isLoading; }
    const boost::json::array &selectedItems() const { return m_selected; }
    /// The list as it is shown now.
    std::vector<Block> blocks() const;
    QVariantList blocksForView() const;
    bool selectAllShown() const;
    /// Filled when every selectable row in view is ticked.
    bool selectAllChecked() const;
    QString selectAllLabel() const;
    bool addShown() const;
    bool clearShown() const;
    QString addLabel() const { return translated("add", "Add"); }
    QString doneLabel() const { return translated("done", "DONE"); }

    /// After the first frame: the initial load of a remote kind.
    Q_INVOKABLE void start();
    Q_INVOKABLE void onTextChanged(const QString &text);
    Q_INVOKABLE void toggle(int block, int row);
    /// Unticks the rows in view when all of them are ticked, else ticks them.
    Q_INVOKABLE void tapSelectAll();
    void selectAll();
    void unselectAll();
    /// Adds the typed text as a new label.
    Q_INVOKABLE void addTypedLabel();
    /// Closes the sheet; later answers and timers change nothing.
    Q_INVOKABLE void close();

Q_SIGNALS:
    void changed();
    void closed();

private:
    enum class Source {
        Users,
        Labels,
        IssuePicker,
        Groups,
        OtherField,
        Insight,
        InsightCloud,
        ElementConnect,
        Vlinks,
        AttributeGet,
        AttributeUser,
        AttributeObjRef,
    };
    enum class Layout { Plain, Versions, Labels };

    bool isRemote() const { return m_params.isLocalSearch.has_value() && !*m_params.isLocalSearch; }
    Source source() const;
    static std::optional<AddOnSearches::Kind> addOnOf(Source source);
    Layout layout() const;
    bool isDebounced() const;
    bool hasAddress() const;
    const std::vector<Row> &rowsInView() const;
    /// At least one selectable row is in view and every one of them is ticked.
    bool allInViewSelected() const;
    bool containsEqual(const boost::json::value &item) const;
    QString translated(const char *key, const char *fallback) const;

    void typedSearch();
    QCoro::Task<> run(QString query, bool initial, int generation);
    QCoro::Task<std::optional<boost::json::value>> ask(QString query);
    std::optional<boost::json::array> itemsOf(const boost::json::value &answer) const;
    void intake(const boost::json::array &items);
    void updateMainList();
    void mainRowsFromSelection();
    void setServerValue();
    void report();
    void refresh();

    ArraySearchBottomSheetParams m_params;
    Clock &m_clock;
    SearchCalls &m_calls;
    Options m_options;
    QString m_text;
    std::vector<Row> m_searchRows;
    std::vector<Row> m_mainRows;
    std::vector<Row> m_selectedRows;
    boost::json::array m_selected;
    bool m_isLoading = false;
    bool m_closed = false;
    int m_generation = 0;
    ScheduledCall m_debounceTimer;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};
