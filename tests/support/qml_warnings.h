#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <gtest/gtest.h>

#include <cstring>

namespace testing_support {

/// Collects, while it lives, every warning that QML gives: the engine's (a file and line
/// of a view), its components' ("QQmlComponent: Component is not ready") and the views'
/// own console warnings. Each message also reaches the handler that was there before.
/// One at a time: the message handler is the process's.
class QmlWarnings
{
public:
    QmlWarnings() { previous() = qInstallMessageHandler(&collect); }
    ~QmlWarnings()
    {
        qInstallMessageHandler(previous());
        taken().clear();
    }
    QmlWarnings(const QmlWarnings &) = delete;
    QmlWarnings &operator=(const QmlWarnings &) = delete;

    /// The warnings so far, oldest first.
    QStringList list() const { return taken(); }
    QString joined() const { return taken().join(QLatin1Char('\n')); }

    static bool isQml(const QMessageLogContext &context, const QString &message)
    {
        const char *category = context.category ? context.category : "";
        return std::strcmp(category, "qml") == 0 || std::strcmp(category, "js") == 0
            || message.contains(QLatin1String(".qml:")) || message.startsWith(QLatin1String("QQmlComponent"))
            || message.startsWith(QLatin1String("QML "));
    }

private:
    static QStringList &taken()
    {
        static QStringList list;
        return list;
    }
    static QtMessageHandler &previous()
    {
        static QtMessageHandler handler = nullptr;
        return handler;
    }
    static void collect(QtMsgType type, const QMessageLogContext &context, const QString &message)
    {
        if (type >= QtWarningMsg && type != QtInfoMsg && isQml(context, message))
            taken() << message;
        if (previous())
            previous()(type, context, message);
    }
};

/// A fixture that fails its test on any QML warning given from its set-up to its tear-down.
template<typename Base>
class WithoutQmlWarnings : public Base
{
protected:
    void TearDown() override
    {
        Base::TearDown();
        EXPECT_TRUE(m_qmlWarnings.list().isEmpty()) << m_qmlWarnings.joined().toStdString();
    }

    QmlWarnings m_qmlWarnings;
};

} // namespace testing_support
