#pragma once

#include <QList>
#include <QSet>
#include <QString>

#include <optional>

/// What one page of an offset-paged list says of itself.
struct PageFacts
{
    std::optional<qint64> startAt;
    std::optional<qint64> total;
    std::optional<bool> isLast;
};

/// Reads an offset-paged list page after page without trusting the site to end
/// it: the next offset is where the last page said it began plus what it held;
/// the walk ends on the last page (its mark, else its total), on a page that adds
/// nothing unseen, when the offset would not move on, and at a ceiling of items
/// or pages, where the list is cut and a warning says so.
class PageWalk
{
public:
    static constexpr qsizetype kMaxItems = 10000;
    static constexpr int kMaxPages = 200;

    /// `list` names the list in the warning of a cut.
    explicit PageWalk(QString list);

    /// The offset to ask the next page from; 0 before the first.
    qint64 offset() const { return m_offset; }
    /// The ceiling stopped the walk before the site's last page.
    bool cut() const { return m_cut; }

    /// Appends the page's items not seen before to `into` (an item without a key
    /// counts as new) and answers whether another page is to be asked for.
    template<typename T, typename KeyOf>
    bool take(QList<T> &into, const QList<T> &page, const PageFacts &facts, KeyOf keyOf)
    {
        qsizetype added = 0;
        bool dropped = false;
        for (const T &item : page) {
            if (into.size() >= kMaxItems) {
                dropped = true;
                break;
            }
            if (const std::optional<QString> key = keyOf(item)) {
                if (m_seen.contains(*key))
                    continue;
                m_seen.insert(*key);
            }
            into.append(item);
            ++added;
        }
        return next(page.size(), added, dropped, into.size() >= kMaxItems, facts);
    }

    static std::optional<QString> key(const std::optional<QString> &id) { return id; }
    static std::optional<QString> key(const std::optional<qint64> &id)
    {
        return id ? std::optional(QString::number(*id)) : std::nullopt;
    }

private:
    bool next(qsizetype received, qsizetype added, bool dropped, bool full, const PageFacts &facts);

    QString m_list;
    QSet<QString> m_seen;
    qint64 m_offset = 0;
    int m_pages = 0;
    bool m_cut = false;
};
