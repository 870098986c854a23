#include "core_widgets/text/expandable_text_layout.h"

#include <QTextLayout>

namespace {

// Lays the text out in lines of the given width, at most maxLines of them
// (0: no limit); answers whether more text was left over.
bool layOut(QTextLayout &layout, double width, int maxLines)
{
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    double y = 0;
    bool more = false;
    while (true) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        if (maxLines > 0 && layout.lineCount() > maxLines) {
            more = true;
            break;
        }
        line.setLineWidth(width);
        line.setPosition(QPointF(0, y));
        y += line.height();
    }
    layout.endLayout();
    return more;
}

} // namespace

void ExpandableTextLayout::setText(const QString &text)
{
    if (text != m_text) {
        m_text = text;
        relayout();
    }
}

void ExpandableTextLayout::setLinkText(const QString &text)
{
    if (text != m_linkText) {
        m_linkText = text;
        relayout();
    }
}

void ExpandableTextLayout::setFont(const QFont &font)
{
    if (font != m_font) {
        m_font = font;
        relayout();
    }
}

void ExpandableTextLayout::setWidth(double width)
{
    if (!qFuzzyCompare(width + 1, m_width + 1)) {
        m_width = width;
        relayout();
    }
}

void ExpandableTextLayout::setMaxLines(int lines)
{
    if (lines != m_maxLines) {
        m_maxLines = lines;
        relayout();
    }
}

void ExpandableTextLayout::relayout()
{
    m_cut = -1;
    if (m_width > 0 && m_maxLines > 0 && !m_text.isEmpty()) {
        QTextLayout content(m_text, m_font);
        if (layOut(content, m_width, m_maxLines)) {
            QTextLayout link(m_linkText, m_font);
            layOut(link, m_width, m_maxLines);
            double linkWidth = 0, contentWidth = 0;
            for (int i = 0; i < link.lineCount(); ++i)
                linkWidth = qMax(linkWidth, link.lineAt(i).naturalTextWidth());
            // The line past the limit only marks the overflow; it is not shown.
            const int shown = qMin(content.lineCount(), m_maxLines);
            for (int i = 0; i < shown; ++i)
                contentWidth = qMax(contentWidth, content.lineAt(i).naturalTextWidth());
            // The position at the end of the last line where the link still fits,
            // and the cut just before it.
            const QTextLine last = content.lineAt(shown - 1);
            const int position = last.xToCursor(contentWidth - linkWidth);
            m_cut = qMax(0, position - 1);
        }
    }
    Q_EMIT inputsChanged();
}
