#pragma once

#include "core/clock/clock.h"
#include "core_widgets/seach_bottom_sheet/add_on_searches.h"
#include "core_widgets/seach_bottom_sheet/array_search_bottom_sheet_params.h"
#include "core_widgets/seach_bottom_sheet/sheet_field.h"
#include "core_widgets/seach_bottom_sheet/sheet_section.h"

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <QCoroTask>

#include <memory>
#include <optional>
#include <vector>

class SearchCalls;

/// The single-select picker: the search text, the list as sections, the
/// loading mark and the pick. Locally it filters the offered items; remotely
/// it asks the kind's search, after a pause in typing for the people, group,
/// epic, sprint and default searches and at once for the add-on, Tempo and
/// asset attribute ones. Only the newest request's answer fills the list and ends
/// the loading mark, so a late answer to an older text never replaces a newer one.
class BaseSearchBottomSheet : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the screen that opens the picker")
    Q_PROPERTY(QString text READ text NOTIFY changed)
    Q_PROPERTY(QString hintText READ hintText CONSTANT)
    Q_PROPERTY(bool loading READ loading NOTIFY changed)
    Q_PROPERTY(QVariantList sections READ sectionsForView NOTIFY changed)

public:
    static constexpr qint64 kDebounceMs = 500;

    struct Options
    {
        /// The active account's Cloud flag, read when the sprint list is built.
        std::function<bool()> isCloud;
        /// The translation of a key, or the fallback.
        std::function<QString(const QString &key, const QString &fallback)> translate;
        /// The active account's base URL, for add-on images given by path.
        std::function<QString()> baseUrl;
        /// The field the sheet serves; empty outside a form.
        SheetField field;
    };

    BaseSearchBottomSheet(ArraySearchBottomSheetParams params, Clock &clock, SearchCalls &calls, Options options,
                          QObject *parent = nullptr);
    ~BaseSearchBottomSheet() override;

    QString text() const { return m_text; }
    QString hintText() const { return m_params.hintText; }
    bool loading() const { return m_isLoading; }
    /// The list as it is shown now.
    std::vector<SheetSection> sections() const;
    QVariantList sectionsForView() const;

    /// After the first frame: the initial load in remote mode.
    Q_INVOKABLE void start();
    Q_INVOKABLE void onTextChanged(const QString &text);
    /// Closes the sheet, hands the item to the caller, then clears the text.
    Q_INVOKABLE void pick(int section, int row);
    /// Closes without a pick; later answers are dropped.
    Q_INVOKABLE void close();

Q_SIGNALS:
    void changed();
    void closed();

private:
    enum class Reading {
        People,
        Groups,
        Default,
        Epics,
        Sprints,
        Insight,
        InsightCloud,
        Vlinks,
        ElementConnect,
        ElementConnectTable,
        AttributeGet,
        AttributeUser,
        AttributeObjRef,
        TempoAccounts,
        TempoTeams,
    };
    static std::optional<AddOnSearches::Kind> addOnOf(Reading reading);
    static bool isDebounced(Reading reading);
    static bool needsUrl(Reading reading);
    bool isRemote() const { return m_params.isLocalSearch.has_value() && !*m_params.isLocalSearch; }
    std::optional<FieldApiTypeEnum> kind() const { return m_params.apiType; }
    std::optional<Reading> readingOfKind() const;
    void search();
    QCoro::Task<> run(Reading reading, QString query, bool initial, int generation);
    QCoro::Task<std::optional<boost::json::value>> ask(Reading reading, QString query);
    void apply(Reading reading, const boost::json::value &answer, bool initial);
    std::optional<boost::json::array> itemsOf(Reading reading, const boost::json::value &answer) const;
    std::optional<std::vector<SheetSection>> projectSections() const;
    bool isPeopleLayout() const;
    QString translated(const char *key, const char *fallback) const;

    ArraySearchBottomSheetParams m_params;
    Clock &m_clock;
    SearchCalls &m_calls;
    Options m_options;
    QString m_text;
    std::optional<boost::json::array> m_searchResults;
    QString m_resultsKind;
    boost::json::array m_epicNames;
    boost::json::object m_sprintGroups;
    bool m_isLoading = false;
    bool m_closed = false;
    int m_generation = 0;
    ScheduledCall m_debounceTimer;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};
