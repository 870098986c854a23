/*
 * Ties one edit page to the app-wide bloc. start() makes the bloc the form host, follows its
 * states and adds InitCall. A state then goes two ways: through viewOf() to the kind and data for
 * QML, and through react() to the forms, the toasts and the navigation. save() commits the open
 * editors before it adds BuildEditJson. What belongs to this page alone, such as whether it has
 * closed or put up the overlay, is kept here and not in the shared bloc.
 */
#include "screens/edit_screen/view/edit_screen_adapter.h"

#include "core/injections/engine_scope.h"
#include "core/injections/get_it.h"
#include "core/navigation/dialogs.h"
#include "core/navigation/navigator.h"
#include "core/navigation/toasts.h"
#include "core_widgets/fields/widgets/field_form_view.h"
#include "core_widgets/fields/widgets/form_sheet_form.h"
#include "screens/edit_screen/bloc/edit_screen_bloc.h"
#include "screens/edit_screen/edit_screen_services.h"

#include <QQmlEngine>

using namespace edit_events;

namespace {

// The models of one tab, in the tab's order; a field id no model has takes no row.
FieldModels tabModels(const FieldModels &all, const QStringList &ids)
{
    FieldModels out;
    for (const QString &id : ids) {
        // The inner loop runs to the end, so when two models carry the same field id the later one
        // is taken.
        FieldModelPtr last;
        for (const FieldModelPtr &model : all) {
            if (model && model->fieldId == id)
                last = model;
        }
        if (last)
            out.push_back(last);
    }
    return out;
}

} // namespace

EditScreenAdapter::EditScreenAdapter(QObject *parent)
    : BlocAdapter(parent)
{
}

EditScreenAdapter::EditScreenAdapter(EditScreenServices &services, QObject *parent)
    : BlocAdapter(parent)
    , m_services(&services)
{
}

EditScreenAdapter::~EditScreenAdapter()
{
    // m_bloc stays null until start(), so a page destroyed before that has no host to take back.
    if (m_bloc && m_services)
        m_services->form.host(ScreensEnum::EditScreen, *m_bloc, false);
}

void EditScreenAdapter::componentComplete()
{
    // Without a QML engine the services given to the constructor stay in use.
    if (QQmlEngine *engine = qmlEngine(this))
        m_services = scopeOf(engine).get<EditScreenServices>().get();
    start();
}

void EditScreenAdapter::start()
{
    m_bloc = &m_services->edits();
    m_services->form.host(ScreensEnum::EditScreen, *m_bloc, true);
    if (m_services->form.logEvent)
        m_services->form.logEvent(AnalyticsEventKey::editPage);
    follow(*m_bloc, [this](const EditScreenState &state) { return viewOf(state); });
    // With `this` as context the connection ends with the page, while the bloc lives on.
    connect(m_bloc, &BlocBase::stateChanged, this, [this] { react(m_bloc->state()); });
    using Given = std::shared_ptr<const model::IssuesDetailsResponse>;
    // Only a variant holding exactly this shared pointer type counts; an unset or different value
    // gives null, and the bloc is left to read the issue.
    const auto given = m_issueDetails.metaType() == QMetaType::fromType<Given>() ? m_issueDetails.value<Given>() : nullptr;
    load(given ? std::optional(*given) : std::nullopt);
}

QVariantList EditScreenAdapter::forms() const
{
    QVariantList out;
    for (FieldFormView *form : m_forms)
        out << QVariant::fromValue(form);
    return out;
}

QVariantList EditScreenAdapter::tabs() const
{
    QVariantList out;
    for (const QString &label : m_tabLabels)
        out << QVariantMap{{QStringLiteral("label"), label}};
    return out;
}

StateView EditScreenAdapter::viewOf(const EditScreenState &state) const
{
    // Indexed by the variant's position, so the order must match EditScreenState: index 2 is
    // EditScreenLoaded. A new state needs its name at the same place.
    static const char *const kinds[] = {"EditScreenInitial", "EditScreenLoading", "EditScreenLoaded", "EditScreenSaved",
                                        "EditScreenError"};
    QVariantMap data;
    if (const auto *loaded = std::get_if<EditScreenLoaded>(&state))
        data.insert(QStringLiteral("saving"), loaded->saving);
    return {QString::fromLatin1(kinds[state.index()]), data};
}

void EditScreenAdapter::show(const EditScreenLoaded &loaded)
{
    const bool tabbed = loaded.tabFieldIds.size() >= 2;
    const qsizetype count = tabbed ? loaded.tabFieldIds.size() : 1;
    // Views are reused from the front and only the difference is made or retired. Going from three
    // tabs to one takes the last two views off and shows all the fields in the first.
    QList<FieldFormView *> retired;
    while (m_forms.size() > count)
        retired << m_forms.takeLast();
    while (m_forms.size() < count)
        m_forms << new FieldFormView(
            m_services->form.fieldViews(*m_bloc, ScreensEnum::EditScreen, FormSheetForm::projectKeyOf(m_issueKey)), this);
    for (qsizetype i = 0; i < count; ++i)
        m_forms.at(i)->show(tabbed ? tabModels(loaded.fields, loaded.tabFieldIds.at(i)) : loaded.fields);
    m_tabLabels = tabbed ? loaded.tabLabels : QStringList();
    m_hadTabs = m_hadTabs || tabbed;
    Q_EMIT formsChanged();
    // The pages QML let go of read their forms until they go themselves.
    for (FieldFormView *form : retired)
        form->deleteLater();
}

void EditScreenAdapter::dismissOverlay()
{
    // The flag is cleared as it is read, so the overlay of one save is popped at most once.
    if (!std::exchange(m_overlayShown, false))
        return;
    const QList<ScreenEntry> &entries = m_services->form.navigator.entries();
    if (!entries.isEmpty() && entries.last().presentation == ScreenPresentation::LoadingIndicator)
        m_services->form.navigator.pop();
}

void EditScreenAdapter::react(const EditScreenState &state)
{
    // The overlay stays only while a loaded form is saving. It has to go before the pop further
    // down, which would otherwise take the overlay off the stack instead of the page.
    const auto *loadedNow = std::get_if<EditScreenLoaded>(&state);
    if (!loadedNow || !loadedNow->saving)
        dismissOverlay();
    if (const auto *loaded = loadedNow) {
        // A save only changes the progress bar: the views keep what is typed in them.
        if (loaded->serial != m_shownSerial && !loaded->saving) {
            // With serial 5 shown, another state with serial 5 draws nothing, saving or not;
            // serial 6 is drawn once it arrives with saving false.
            m_shownSerial = loaded->serial;
            show(*loaded);
        }
        return;
    }
    if (std::holds_alternative<EditScreenError>(state)) {
        m_services->form.toasts.show(
            m_services->form.translate(QStringLiteral("issueCouldNotBeLoaded"), QStringLiteral("The issue could not be loaded.")),
            Toasts::Kind::Error, 4000);
        return;
    }
    if (std::holds_alternative<EditScreenSaved>(state) && !m_closed) {
        // Shared with back(), so the page is popped once, whether a save or a discard comes first.
        m_closed = true;
        m_services->form.navigator.pop(QVariantMap{{QStringLiteral("result"), QStringLiteral("save")}});
    }
}

void EditScreenAdapter::save()
{
    if (!m_bloc || m_bloc->isSaving())
        return;
    // A description typed and not yet saved goes with the edit.
    for (FieldFormView *form : std::as_const(m_forms))
        form->commitEditors();
    // The page waits under the loading overlay until the save has ended.
    m_services->form.navigator.showTransparentLoadingIndicator();
    m_overlayShown = true;
    m_bloc->add(BuildEditJson{});
}

void EditScreenAdapter::refresh()
{
    // No details are passed, so the issue is read again and the opener's older copy is not reused.
    load(std::nullopt);
}

void EditScreenAdapter::load(std::optional<model::IssuesDetailsResponse> details)
{
    const auto optional = [](const QString &text) { return text.isEmpty() ? std::nullopt : std::optional(text); };
    m_bloc->add(InitCall{m_issueKey, std::move(details), optional(m_issueTypeId), optional(m_projectId)});
}

void EditScreenAdapter::back()
{
    const auto text = m_services->form.translate;
    const QString title = text(QStringLiteral("alert"), QStringLiteral("Alert"));
    const QString message = text(QStringLiteral("discardAllChanges"), QStringLiteral("Discard all changes?"));
    // The answer comes later, and a save may have closed the page by then, hence the check of
    // m_closed. Any answer but Submitted keeps the page open.
    run(m_services->form.dialogs.alertDialog(title, message, DialogButtons{}), [this](Dialogs::Answer answer) {
        if (answer == Dialogs::Answer::Submitted && !m_closed) {
            m_closed = true;
            m_services->form.navigator.pop();
        }
    });
}
