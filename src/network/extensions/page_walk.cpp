#include "network/extensions/page_walk.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcPaging, "trelliq.network.paging")

PageWalk::PageWalk(QString list)
    : m_list(std::move(list))
{
}

bool PageWalk::next(qsizetype received, qsizetype added, bool dropped, bool full, const PageFacts &facts)
{
    ++m_pages;
    const qint64 following = facts.startAt.value_or(m_offset) + received;
    bool more = false;
    if (facts.isLast)
        more = !*facts.isLast;
    else if (facts.total)
        more = following < *facts.total;
    // A site that repeats a page, or sends it back from an earlier offset, would be asked forever.
    if (added == 0 || following <= m_offset)
        more = false;
    m_offset = following;
    if (dropped || (more && (full || m_pages >= kMaxPages))) {
        m_cut = true;
        qCWarning(lcPaging).noquote() << "The list of" << m_list << "was cut after" << m_pages << "pages";
        return false;
    }
    return more;
}
