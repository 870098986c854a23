#include "console_capture.h"

namespace {
// Qt's message handler is a plain function; it finds the capture through this.
QStringList *g_lines = nullptr;
} // namespace

ConsoleCapture::ConsoleCapture()
{
    g_lines = &m_lines;
    m_previous = qInstallMessageHandler(&ConsoleCapture::handler);
}

ConsoleCapture::~ConsoleCapture()
{
    qInstallMessageHandler(m_previous);
    g_lines = nullptr;
}

void ConsoleCapture::handler(QtMsgType, const QMessageLogContext &, const QString &message)
{
    if (g_lines)
        g_lines->append(message);
}
