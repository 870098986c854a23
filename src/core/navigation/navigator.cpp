/*
 * Keeps the screen stack as a list model whose rows the QML root draws. An opening method builds
 * an entry, sets how it is presented and framed, and appends it once the screen is admitted. A
 * caller that awaits a result has a promise parked in a map under the entry's id, and whichever
 * method later removes that entry completes the promise. Removals first take the rows out of the
 * model, then complete the waiters, and emit the change signal last. Views and default properties
 * are looked up by name when a row is read, not stored in the entry.
 */
#include "core/navigation/navigator.h"

#include "core/navigation/toasts.h"

#include "core/injections/engine_scope.h"
#include "core/injections/get_it.h"

#include <QCoroFuture>
#include <QDebug>
#include <QJSEngine>

Navigator::Navigator(QObject *parent)
    : QAbstractListModel(parent)
{
}

Navigator::~Navigator()
{
    // A promise destroyed unfinished cancels its future and leaves the waiting coroutine without a
    // result, so screens still awaited end with an invalid value.
    for (auto &[id, promise] : m_waiting) {
        promise.addResult(QVariant());
        promise.finish();
    }
}

Navigator *Navigator::create(QQmlEngine *, QJSEngine *engine)
{
    Navigator *navigator = scopeOf(engine).get<Navigator>().get();
    // Without this the QML engine would take the singleton as its own and delete it, while the
    // service scope still holds it.
    QJSEngine::setObjectOwnership(navigator, QJSEngine::CppOwnership);
    return navigator;
}

bool Navigator::isTablet(const QSizeF &size)
{
    // The comparison is strict and takes the shorter side: 1024 by 600 is not large, 800 by 601
    // is.
    return qMin(size.width(), size.height()) > kLargeWindowSide;
}

void Navigator::setWindowSize(const QSizeF &size)
{
    if (size == m_windowSize)
        return;
    // The answer for the old size must be taken before the new one is stored. Growing from 1000 by
    // 800 to 1100 by 900 updates the size but emits nothing, since the signal tells just of
    // crossing the threshold. Before the first call the size is invalid, which counts as small.
    const bool wasLarge = isDesktopOrTablet();
    m_windowSize = size;
    if (wasLarge != isDesktopOrTablet())
        Q_EMIT windowSizeChanged();
}

void Navigator::registerScreen(const QString &name, const QUrl &source, const QVariantMap &defaults,
                               ScreenCondition condition)
{
    // Registering a name again replaces its earlier view, defaults and condition.
    m_screens.insert(name, Screen{source, defaults, std::move(condition)});
}

bool Navigator::hasScreen(const QString &name) const
{
    return m_screens.contains(name);
}

void Navigator::refuseUnknownScreens(Toasts &toasts, std::function<QString()> message)
{
    // Just the address is kept, so the toasts must outlive the last refusal. The text is asked for
    // at each refusal, not here.
    m_refusalToasts = &toasts;
    m_refusalMessage = std::move(message);
}

bool Navigator::admits(const QString &name) const
{
    // A failing condition is tested first, so it refuses the screen even before
    // refuseUnknownScreens was called. An unknown name is let through until then, and data() gives
    // it an empty source.
    const auto screen = m_screens.constFind(name);
    if (screen != m_screens.cend() && screen->condition && !screen->condition()) {
        qCritical() << "Navigator: refused screen" << name << "which cannot be shown on this installation";
    } else if (!m_refusalToasts || screen != m_screens.cend()) {
        return true;
    } else {
        qCritical() << "Navigator: refused screen" << name << "which has no registered view";
    }
    // Until the toasts are set, a refusal is told in the log alone.
    if (m_refusalToasts)
        m_refusalToasts->show(m_refusalMessage(), Toasts::Kind::Error);
    return false;
}

void Navigator::push(const QString &name, const QVariantMap &arguments)
{
    if (!admits(name))
        return;
    // No promise is stored for this entry, so finish() finds nobody to tell when it is removed.
    append(makeEntry(name, arguments));
    Q_EMIT changed();
}

QCoro::Task<QVariant> Navigator::pushForResult(const QString &name, const QVariantMap &arguments)
{
    return pushEntry(makeEntry(name, arguments));
}

QCoro::Task<QVariant> Navigator::openScreen(const QString &name, const QVariantMap &arguments,
                                            ScreenOptions options)
{
    ScreenEntry entry = makeEntry(name, arguments);
    // The size is read once, at opening: a later resize does not turn a dialog into a page. On a
    // small window without fullScreenDialog the entry stays a plain page with an empty frame.
    if (isDesktopOrTablet()) {
        entry.presentation = ScreenPresentation::Dialog;
        entry.frame = {
            {QStringLiteral("width"), kDialogWidth},
            {QStringLiteral("padding"), options.contentPadding},
            {QStringLiteral("barrierDismissible"), options.barrierDismissible},
            {QStringLiteral("alertStyle"), options.useAlertDialog},
            // A screen in a dialog takes the height the dialog may have, as on its own page.
            {QStringLiteral("fillHeight"), true},
        };
    } else if (options.fullScreenDialog) {
        entry.presentation = ScreenPresentation::FullScreenPage;
    }
    return pushEntry(std::move(entry));
}

QCoro::Task<QVariant> Navigator::showDialogOrBottomSheet(const QString &name, const QVariantMap &arguments,
                                                         SheetOptions options)
{
    ScreenEntry entry = makeEntry(name, arguments);
    // The dialog form needs both a large window and the option; a large window alone still gives a
    // sheet. In the frame below, a padding of -1 means none was chosen, and isScrollable forces it
    // even when the options hold a value.
    const bool asDialog = isDesktopOrTablet() && options.showDialogOnTablet;
    entry.presentation = asDialog ? ScreenPresentation::Dialog : ScreenPresentation::Sheet;
    // The close button and the divider belong to the dialog form's title row;
    // the gap above the content to the dialog form, with or without that row.
    entry.frame = {
        {QStringLiteral("title"), options.title},
        {QStringLiteral("showTitleBar"), options.showTitleBar},
        {QStringLiteral("closeButton"), asDialog && options.showTitleBar},
        {QStringLiteral("divider"), asDialog && options.showTitleBar},
        {QStringLiteral("topGap"), asDialog ? 10 : 0},
        {QStringLiteral("isScrollable"), options.isScrollable},
        {QStringLiteral("padding"), options.isScrollable || !options.padding ? -1 : *options.padding},
        {QStringLiteral("barrierDismissible"), true},
    };
    if (options.maxWidth)
        entry.frame.insert(QStringLiteral("maxWidth"), *options.maxWidth);
    if (asDialog) {
        // The space a dialog gets is the window less the toolkit's dialog
        // insets: 40 on the left and right, 24 above and below.
        const bool cramped = m_windowSize.width() - 80 <= kLargeWindowSide
                             || m_windowSize.height() - 48 <= kLargeWindowSide;
        // A window of 900 by 640 is large by its shorter side, yet leaves 640 - 48 = 592 in
        // height, not above 600. The dialog is then cramped: it fills the screen and its width is
        // given as 0.
        entry.frame.insert({
            {QStringLiteral("fullScreen"), cramped},
            {QStringLiteral("width"), cramped ? 0 : kDialogWidth},
            {QStringLiteral("minHeight"), options.dialogMinHeight},
        });
    } else {
        entry.frame.insert({
            {QStringLiteral("showDragHandle"), options.showDragHandle},
            {QStringLiteral("enableDrag"), options.enableDrag},
            {QStringLiteral("useSafeArea"), options.useSafeArea},
        });
        // Snap points need dragging. Without it, or with an empty list, the frame has no such key.
        if (options.enableDrag && !options.snaps.isEmpty()) {
            QVariantList snaps;
            for (const qreal snap : options.snaps)
                snaps << snap;
            entry.frame.insert(QStringLiteral("snaps"), snaps);
        }
    }
    return pushEntry(std::move(entry));
}

QCoro::Task<QVariant> Navigator::showOverlay(const QString &name, const QVariantMap &arguments)
{
    ScreenEntry entry = makeEntry(name, arguments);
    entry.presentation = ScreenPresentation::Overlay;
    entry.frame = {{QStringLiteral("barrierDismissible"), false}};
    return pushEntry(std::move(entry));
}

void Navigator::showTransparentLoadingIndicator()
{
    // The nameless entry skips admits(), which would refuse it once unknown screens are refused.
    // data() gives this presentation an empty source before it looks for a view, so no warning is
    // logged.
    ScreenEntry entry = makeEntry(QString(), {});
    entry.presentation = ScreenPresentation::LoadingIndicator;
    entry.frame = {{QStringLiteral("barrierDismissible"), false}};
    append(std::move(entry));
    Q_EMIT changed();
}

void Navigator::tapOutside()
{
    // A frame without the key reads as false, so plain pages ignore the tap. A screen closed this
    // way completes with an invalid value.
    if (m_entries.size() > 1 && m_entries.constLast().frame.value(QStringLiteral("barrierDismissible")).toBool())
        pop();
}

QCoro::Task<QVariant> Navigator::pushEntry(ScreenEntry entry)
{
    if (!admits(entry.name))
        co_return QVariant();
    // The promise is stored and its future taken before the entry shows up in the model, because a
    // slot run by append() or changed() may already pop it. finish() then erases the promise, and
    // the local future still holds the result.
    QPromise<QVariant> &promise = m_waiting[entry.id];
    promise.start();
    QFuture<QVariant> result = promise.future();
    append(std::move(entry));
    Q_EMIT changed();
    co_return co_await result;
}

bool Navigator::pop(const QVariant &result)
{
    if (m_entries.size() < 2)
        return false;
    // The id is read before the row goes, as it is the key to the waiter.
    const quint64 id = m_entries.constLast().id;
    removeFrom(int(m_entries.size()) - 1);
    finish(id, result);
    Q_EMIT changed();
    return true;
}

void Navigator::replace(const QString &name, const QVariantMap &arguments)
{
    if (!admits(name))
        return;
    // An empty stack skips the removal. Otherwise the old top, even the root, goes first and its
    // waiter gets an invalid value.
    if (!m_entries.isEmpty()) {
        const quint64 id = m_entries.constLast().id;
        removeFrom(int(m_entries.size()) - 1);
        finish(id, {});
    }
    append(makeEntry(name, arguments));
    Q_EMIT changed();
}

void Navigator::popUntil(const QString &name)
{
    // Counts the entries that stay. For home, list, detail, edit and the name "list", it falls
    // from 4 to 2, so detail and edit go. Without a match it stops at 1, the root. An empty stack,
    // or a top that already matches, changes nothing and emits nothing.
    int keep = int(m_entries.size());
    while (keep > 1 && m_entries.at(keep - 1).name != name)
        --keep;
    if (keep == m_entries.size())
        return;
    // The removed entries are copied first, since their ids are needed after the rows are gone.
    const QList<ScreenEntry> removed = m_entries.mid(keep);
    removeFrom(keep);
    for (const ScreenEntry &entry : removed)
        finish(entry.id, {});
    Q_EMIT changed();
}

void Navigator::popToRoot()
{
    if (m_entries.size() < 2)
        return;
    const QList<ScreenEntry> removed = m_entries.mid(1);
    removeFrom(1);
    for (const ScreenEntry &entry : removed)
        finish(entry.id, {});
    Q_EMIT changed();
}

void Navigator::reset(const QString &name, const QVariantMap &arguments)
{
    if (!admits(name))
        return;
    const QList<ScreenEntry> removed = m_entries;
    // The whole stack is swapped as a model reset, which also works when it is empty. The new
    // entry gets a fresh id even if its name was there before.
    beginResetModel();
    m_entries = {makeEntry(name, arguments)};
    endResetModel();
    for (const ScreenEntry &entry : removed)
        finish(entry.id, {});
    Q_EMIT changed();
}

void Navigator::replaceRoot(const QString &name, const QVariantMap &arguments)
{
    if (!admits(name))
        return;
    // With no screens above the root there is nothing to preserve, so reset() covers both the
    // empty stack and the lone root.
    if (m_entries.size() < 2) {
        reset(name, arguments);
        return;
    }
    const quint64 id = m_entries.constFirst().id;
    // Row 0 is taken out and a new one put in, instead of a reset, so the entries above keep their
    // ids and their waiters stay pending.
    beginRemoveRows({}, 0, 0);
    m_entries.removeFirst();
    endRemoveRows();
    beginInsertRows({}, 0, 0);
    m_entries.prepend(makeEntry(name, arguments));
    endInsertRows();
    finish(id, {});
    Q_EMIT changed();
}

QString Navigator::currentName() const
{
    return m_entries.isEmpty() ? QString() : m_entries.constLast().name;
}

int Navigator::topPageIndex() const
{
    // Walks down past dialogs, sheets, overlays and spinners: a page under a dialog under a
    // spinner gives row 0. The fallback of 0 also covers an empty stack, which is why isShown()
    // checks for that before indexing.
    for (int row = int(m_entries.size()) - 1; row >= 0; --row) {
        const ScreenPresentation presentation = m_entries.at(row).presentation;
        if (presentation == ScreenPresentation::Page || presentation == ScreenPresentation::FullScreenPage)
            return row;
    }
    return 0;
}

bool Navigator::isShown(const QString &name) const
{
    return !m_entries.isEmpty() && m_entries.at(topPageIndex()).name == name;
}

int Navigator::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_entries.size());
}

QVariant Navigator::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const ScreenEntry &entry = m_entries.at(index.row());
    const auto screen = m_screens.constFind(entry.name);
    switch (role) {
    case ScreenNameRole:
        return entry.name;
    case ScreenSourceRole:
        if (entry.presentation == ScreenPresentation::LoadingIndicator)
            return QUrl();
        if (screen == m_screens.cend()) {
            // Shown as an empty page; the warning makes the QML smoke test fail.
            qWarning() << "Navigator: no view registered for screen" << entry.name;
            return QUrl();
        }
        return screen->source;
    case ScreenPresentationRole:
        return int(entry.presentation);
    case ScreenFrameRole:
        return entry.frame;
    case ScreenPropertiesRole: {
        QVariantMap properties = screen == m_screens.cend() ? QVariantMap() : screen->defaults;
        // Inserting overwrites equal keys, so arguments win: defaults a=1, b=2 with argument b=3
        // give a=1, b=3.
        properties.insert(entry.arguments);
        return properties;
    }
    default:
        return {};
    }
}

QHash<int, QByteArray> Navigator::roleNames() const
{
    return {
        {ScreenNameRole, "screenName"},
        {ScreenSourceRole, "screenSource"},
        {ScreenPropertiesRole, "screenProperties"},
        {ScreenPresentationRole, "screenPresentation"},
        {ScreenFrameRole, "screenFrame"},
    };
}

QUrl Navigator::screenSource(const QString &name) const
{
    const auto screen = m_screens.constFind(name);
    // Unlike admits(), this answers quietly, with neither log nor toast.
    if (screen == m_screens.cend() || (screen->condition && !screen->condition()))
        return {};
    return screen->source;
}

QVariantMap Navigator::screenProperties(const QString &name, const QVariantMap &arguments) const
{
    const auto screen = m_screens.constFind(name);
    QVariantMap properties = screen == m_screens.cend() ? QVariantMap() : screen->defaults;
    properties.insert(arguments);
    return properties;
}

ScreenEntry Navigator::makeEntry(const QString &name, const QVariantMap &arguments)
{
    // Ids count up and are not reused, so an id in m_waiting cannot match a later entry. Callers
    // change the page presentation where they need another.
    return ScreenEntry{m_nextId++, name, arguments, ScreenPresentation::Page, {}};
}

void Navigator::append(ScreenEntry entry)
{
    const int row = int(m_entries.size());
    beginInsertRows({}, row, row);
    m_entries.append(std::move(entry));
    endInsertRows();
}

void Navigator::removeFrom(int row)
{
    // The last row is inclusive, so callers must pass a row below the current size.
    beginRemoveRows({}, row, int(m_entries.size()) - 1);
    m_entries.resize(row);
    endRemoveRows();
}

void Navigator::finish(quint64 id, const QVariant &result)
{
    // Entries opened by push(), replace() or reset() have no waiter, and nothing happens for them.
    const auto waiting = m_waiting.find(id);
    if (waiting == m_waiting.end())
        return;
    waiting->second.addResult(result);
    waiting->second.finish();
    m_waiting.erase(waiting);
}
