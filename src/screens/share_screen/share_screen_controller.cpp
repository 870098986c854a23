/*
 * Holds the attachments of one share and follows them until an issue has them. Delivered files
 * become tiles, the sheet may replace them, and their paths go as parameters to the create screen
 * or the search page. The create screen reports back through its result and the existing-issue way
 * through the AttachedFiles signal; both end in takeAttached, which removes the sent files and,
 * after the last, closes the share. The share's stack entry has to be remembered before another
 * page is pushed, because that closing starts from it.
 */
#include "screens/share_screen/share_screen_controller.h"

#include "core/injections/engine_scope.h"
#include "core/injections/get_it.h"
#include "core/navigation/navigator.h"
#include "core/navigation/toasts.h"
#include "core_widgets/attachments/attached_files.h"
#include "screens/create_screen/create_screens.h"
#include "screens/share_screen/share_screen_services.h"
#include "screens/share_screen/share_screens.h"
#include "screens/share_screen/share_tiles.h"

#include <QFile>
#include <QQmlEngine>

// Without services given here, m_services stays null until componentComplete finds it in the
// engine's scope; the invokable methods do nothing before that.
ShareScreenController::ShareScreenController(QObject *parent)
    : QObject(parent)
{
}

ShareScreenController::ShareScreenController(ShareScreenServices &services, QObject *parent)
    : QObject(parent)
    , m_services(&services)
{
    listen();
}

ShareScreenController::~ShareScreenController()
{
    // Whatever the screen handed on has been sent by now: the issue's screens close
    // above it first.
    for (const QString &copy : std::as_const(m_copies))
        QFile::remove(copy);
}

void ShareScreenController::componentComplete()
{
    if (QQmlEngine *engine = qmlEngine(this))
        m_services = scopeOf(engine).get<ShareScreenServices>().get();
    listen();
}

void ShareScreenController::listen()
{
    if (m_services)
        connect(&m_services->attached, &AttachedFiles::attached, this, &ShareScreenController::takeAttached);
}

void ShareScreenController::rememberEntry()
{
    // Must run before a push, while the share is still the last entry. With another page on top,
    // the id remembered earlier stays.
    const QList<ScreenEntry> &entries = m_services->navigator.entries();
    if (!entries.isEmpty() && entries.constLast().name == share_screens::shareScreen)
        m_entryId = entries.constLast().id;
}

void ShareScreenController::takeAttached(const QString &issueKey, const QStringList &files)
{
    const auto sent = [&files](const PickedAttachment &tile) { return files.contains(tile.file); };
    // Files are matched by path, so two tiles of one path leave together and count as two.
    const qsizetype taken = m_handedOn.removeIf(sent);
    // Reports about files this share does not hold end here, as does a repeated report: no second
    // message, no second closing.
    if (taken == 0)
        return;
    m_sheetList.removeIf(sent);
    if (!m_handedOn.isEmpty()) {
        Q_EMIT changed();
        return;
    }
    // The count is that of the last batch only: of three files, one sent first and two later, the
    // message names two.
    m_services->toasts.show(ShareTiles::attachedText(taken, issueKey));
    // The share and every page it opened go; what lay beneath it shows again.
    Navigator &navigator = m_services->navigator;
    const QList<ScreenEntry> &entries = navigator.entries();
    const auto own = std::find_if(entries.cbegin(), entries.cend(), [this](const ScreenEntry &entry) { return entry.id == m_entryId; });
    // The row and the check against cend are settled before the first pop, since popping changes
    // the stack. With the share at row 1 of 4 entries, pops run at depths 4, 3 and 2, so the share
    // goes too and one entry stays. A refused pop ends the loop, and an unknown id closes nothing.
    const qsizetype row = own - entries.cbegin();
    if (own != entries.cend())
        while (navigator.depth() > row && navigator.pop()) {
        }
}

void ShareScreenController::setFiles(const QStringList &files)
{
    // New files start the share over, dropping what the sheet had picked. A path without a
    // readable file gets no tile but stays in m_files.
    m_files = files;
    m_handedOn.clear();
    for (const QString &file : files)
        if (const std::optional<PickedAttachment> tile = ShareTiles::tileFor(file))
            m_handedOn << *tile;
    m_sheetList = m_handedOn;
    Q_EMIT changed();
}

void ShareScreenController::setTexts(int texts)
{
    m_texts = texts;
    Q_EMIT changed();
}

QVariantList ShareScreenController::tiles() const
{
    QVariantList rows;
    for (const PickedAttachment &tile : m_handedOn)
        rows << tile.toTile();
    return rows;
}

// With 3 files, 1 of them unreadable, and 2 texts this gives 2; with none of the 3 readable it
// gives 3 + 2 = 5.
qsizetype ShareScreenController::count() const
{
    // While no file could be read, the delivery's own count.
    return m_handedOn.isEmpty() ? m_files.size() + m_texts : m_handedOn.size();
}

QString ShareScreenController::countText() const
{
    return ShareTiles::countText(count());
}

QString ShareScreenController::attachText() const
{
    return ShareTiles::attachText(count());
}

QVariantList ShareScreenController::handedOn() const
{
    QVariantList paths;
    for (const PickedAttachment &tile : m_handedOn)
        paths << tile.file;
    return paths;
}

void ShareScreenController::addToNewIssue()
{
    if (!m_services)
        return;
    rememberEntry();
    // The create screen closes with the new issue's key and the files it holds.
    QCoro::Task<QVariant> created =
        m_services->navigator.pushForResult(create_screens::createScreen, {{QStringLiteral("attachments"), handedOn()}});
    // A create screen closed without a result gives an empty map, hence no files, and takeAttached
    // leaves the share as it was.
    m_tasks.run(std::move(created), [this](const QVariant &closed) {
        const QVariantMap result = closed.toMap();
        takeAttached(result.value(QStringLiteral("issueKey")).toString(), result.value(QStringLiteral("attached")).toStringList());
    });
}

QUrl ShareScreenController::searchSource() const
{
    return m_services ? m_services->navigator.screenSource(share_screens::advancedSearch) : QUrl();
}

void ShareScreenController::addToExistingIssue()
{
    // The page's bar is this screen's: it lies beneath the page while the page is open.
    if (!m_services)
        return;
    rememberEntry();
    // No result is awaited here: sent files are reported through the AttachedFiles signal
    // connected in listen.
    m_services->navigator.push(share_screens::searchPage, {{QStringLiteral("attachments"), handedOn()},
                                                               {QStringLiteral("share"), QVariant::fromValue(this)}});
}

void ShareScreenController::addMore()
{
    if (!m_services)
        return;
    AttachmentSheet::Options options;
    options.attachmentsToShare = m_sheetList;
    options.returnAttachments = true;
    options.uploadText = QStringLiteral("done");
    QCoro::Task<QList<PickedAttachment>> sheet = m_services->attachmentSheet(options);
    // The sheet's list replaces the attachments only while this screen is there.
    m_tasks.run(std::move(sheet), [this](const QList<PickedAttachment> &picked) {
        // An empty answer keeps the present attachments; any other replaces both lists, so a file
        // missing from it leaves the share.
        if (picked.isEmpty())
            return;
        m_handedOn = picked;
        m_sheetList = picked;
        Q_EMIT changed();
    });
}

void ShareScreenController::cancel()
{
    if (m_services)
        m_services->navigator.pop();
}
