#pragma once

#include <QObject>
#include <QQmlParserStatus>
#include <QUrl>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

struct WhatsNewServices;

/// A release note's detail view: the player of its video (once the view has
/// shown its first frame), else its picture, else a blank space; its action
/// button and the close button.
class NoteDetailsController : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    /// The note as the card has it (release_notes_rows::noteCard).
    Q_PROPERTY(QVariantMap note READ note WRITE setNote NOTIFY noteChanged)
    /// The video's embed page; empty until startPlayer(), and for a note
    /// whose address holds no video id.
    Q_PROPERTY(QUrl playerAddress READ playerAddress NOTIFY mediaChanged)
    /// The player is shown: a video's address, and a web engine that can show it.
    Q_PROPERTY(bool showsPlayer READ showsPlayer NOTIFY mediaChanged)
    /// The picture stands in the media's place: no player, an "imageUrl".
    Q_PROPERTY(bool showsPicture READ showsPicture NOTIFY mediaChanged)
    /// Neither player nor picture: a blank space above the text.
    Q_PROPERTY(bool showsBlank READ showsBlank NOTIFY mediaChanged)
public:
    explicit NoteDetailsController(QObject *parent = nullptr);
    explicit NoteDetailsController(WhatsNewServices &services, QObject *parent = nullptr);

    void classBegin() override;
    void componentComplete() override {}

    QVariantMap note() const { return m_note; }
    void setNote(const QVariantMap &note);
    QUrl playerAddress() const { return m_playerAddress; }
    bool showsPlayer() const;
    bool showsPicture() const;
    bool showsBlank() const;

    /// After the first frame: reads the video id of the note's "recordUrl".
    Q_INVOKABLE void startPlayer();
    /// The action button: its address, when it is a web one, to the desktop.
    Q_INVOKABLE void openAction();
    Q_INVOKABLE void close();

Q_SIGNALS:
    void noteChanged();
    void mediaChanged();

private:
    WhatsNewServices *m_services = nullptr;
    QVariantMap m_note;
    QUrl m_playerAddress;
};
