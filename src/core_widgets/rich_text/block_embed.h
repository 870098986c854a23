#pragma once

#include <QString>

#include <boost/json/value.hpp>

/// An embed kept in a document as an object of its kind rather than as its
/// {kind: data} map. Its JSON form is {kind: data} all the same.
class BlockEmbed
{
public:
    virtual ~BlockEmbed() = default;

    const QString &type() const { return m_type; }
    virtual boost::json::value data() const = 0;
    /// {kind: data}.
    boost::json::value toJson() const;

protected:
    explicit BlockEmbed(QString type) : m_type(std::move(type)) {}

private:
    QString m_type;
};

/// An embed whose data is given once and has no behaviour of its own.
class HeldDataEmbed : public BlockEmbed
{
public:
    boost::json::value data() const override { return m_data; }

protected:
    HeldDataEmbed(QString type, boost::json::value data) : BlockEmbed(std::move(type)), m_data(std::move(data)) {}

private:
    boost::json::value m_data;
};

/// A mention: the Jira user record picked for it.
class AssigneeBlockEmbed final : public HeldDataEmbed
{
public:
    explicit AssigneeBlockEmbed(boost::json::value user) : HeldDataEmbed(QStringLiteral("assignee"), std::move(user)) {}
};

/// A voice note: the recording's file path or address.
class VoiceNoteBlockEmbed final : public HeldDataEmbed
{
public:
    explicit VoiceNoteBlockEmbed(boost::json::value source)
        : HeldDataEmbed(QStringLiteral("voice"), std::move(source))
    {
    }
};

/// Any other attached file: its local path.
class DocxBlockEmbed final : public HeldDataEmbed
{
public:
    explicit DocxBlockEmbed(boost::json::value path) : HeldDataEmbed(QStringLiteral("docx"), std::move(path)) {}
};
