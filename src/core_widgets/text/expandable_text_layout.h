#pragma once

#include <QFont>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

/// Where a folded text is cut so that its link ("… Read more") still fits at
/// the end of the last allowed line. Recomputed whenever the text, font, link
/// or width changes.
class ExpandableTextLayout : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text MEMBER m_text WRITE setText NOTIFY inputsChanged)
    Q_PROPERTY(QString linkText MEMBER m_linkText WRITE setLinkText NOTIFY inputsChanged)
    Q_PROPERTY(QFont font MEMBER m_font WRITE setFont NOTIFY inputsChanged)
    Q_PROPERTY(double width MEMBER m_width WRITE setWidth NOTIFY inputsChanged)
    Q_PROPERTY(int maxLines MEMBER m_maxLines WRITE setMaxLines NOTIFY inputsChanged)
    Q_PROPERTY(bool overflows READ overflows NOTIFY inputsChanged)
    Q_PROPERTY(int cut READ cut NOTIFY inputsChanged)

public:
    using QObject::QObject;

    void setText(const QString &text);
    void setLinkText(const QString &text);
    void setFont(const QFont &font);
    void setWidth(double width);
    void setMaxLines(int lines);

    /// True when the text needs more than maxLines lines at this width.
    bool overflows() const { return m_cut >= 0; }
    /// How many characters of the text the folded view keeps; -1 when it fits.
    int cut() const { return m_cut; }

Q_SIGNALS:
    void inputsChanged();

private:
    void relayout();

    QString m_text;
    QString m_linkText;
    QFont m_font;
    double m_width = 0;
    int m_maxLines = 5;
    int m_cut = -1;
};
