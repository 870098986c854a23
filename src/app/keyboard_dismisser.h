#pragma once

#include <QObject>

class QQuickWindow;

/// Closes the on-screen keyboard when the user taps outside the text field
/// that has the focus: the field loses the focus and the input panel hides.
/// A tap on another text field moves the focus there as usual.
class KeyboardDismisser : public QObject
{
public:
    explicit KeyboardDismisser(QQuickWindow &window);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QQuickWindow &m_window;
};
