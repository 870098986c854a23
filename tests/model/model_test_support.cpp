/*
 * Gives the model tests their JSON parsing, compact writing and answer files, and collects log
 * lines. A LogCapture empties the shared buffer and installs a message handler that keeps the
 * "trelliq.model" lines and passes others to the handler it replaced, which the destructor puts
 * back. Buffer and saved handler exist once per process, so one capture must end before the next
 * begins.
 */
#include "model_test_support.h"

#include <QFile>
#include <QtGlobal>

#include <boost/json/parse.hpp>
#include <boost/json/serialize.hpp>

#include <stdexcept>

namespace {

// Qt's message handler is a plain function without a user argument, so its state has to live
// outside the LogCapture object.
QStringList captured;
QtMessageHandler previousHandler = nullptr;

void capture(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (context.category && QByteArray(context.category) == "trelliq.model")
        captured.append(message);
    else if (previousHandler)
        previousHandler(type, context, message);
}

} // namespace

boost::json::value json(std::string_view text)
{
    return boost::json::parse(text);
}

std::string text(const boost::json::object &object)
{
    return boost::json::serialize(object);
}

boost::json::value answer(const char *fileName)
{
    // The directory is a string literal set by the build, which is why it can be joined to "/"
    // inside QStringLiteral.
    QFile file(QStringLiteral(MODEL_TEST_DATA_DIR "/") + QString::fromUtf8(fileName));
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error(std::string("missing test answer ") + fileName);
    const QByteArray bytes = file.readAll();
    return boost::json::parse(std::string_view(bytes.constData(), std::size_t(bytes.size())));
}

LogCapture::LogCapture()
{
    captured.clear();
    previousHandler = qInstallMessageHandler(capture);
}

LogCapture::~LogCapture()
{
    qInstallMessageHandler(previousHandler);
}

QStringList LogCapture::lines() const
{
    return captured;
}
