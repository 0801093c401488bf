/*
 * Two D-Bus adaptors that publish the program's object under the MPRIS root and player interfaces.
 * Each is built on the object it adapts and keeps a reference to the DBusMediaControls passed in.
 * The Q_PROPERTY names are the D-Bus property names, the public slots are the D-Bus methods, and
 * Seeked is the player's signal.
 */
#pragma once

#include <QDBusAbstractAdaptor>
#include <QDBusObjectPath>
#include <QStringList>
#include <QVariantMap>

namespace vidora {

class DBusMediaControls;

// org.mpris.MediaPlayer2 of the program's object: who it is, Raise and Quit.
class MprisRootAdaptor : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.mpris.MediaPlayer2")
    Q_PROPERTY(bool CanQuit READ canQuit)
    Q_PROPERTY(bool CanRaise READ canRaise)
    Q_PROPERTY(bool HasTrackList READ hasTrackList)
    Q_PROPERTY(QString Identity READ identity)
    Q_PROPERTY(QString DesktopEntry READ desktopEntry)
    Q_PROPERTY(QStringList SupportedUriSchemes READ supportedUriSchemes)
    Q_PROPERTY(QStringList SupportedMimeTypes READ supportedMimeTypes)
public:
    MprisRootAdaptor(QObject* object, DBusMediaControls& controls);

    // Constant answers: clients may call Raise and Quit at any time.
    bool canQuit() const { return true; }
    bool canRaise() const { return true; }
    // False, so clients are told the object offers no track list interface.
    bool hasTrackList() const { return false; }
    QString identity() const;
    QString desktopEntry() const;
    // Discs are opened from the program's own drive menu only.
    QStringList supportedUriSchemes() const { return {}; }
    // Empty as well, so OpenUri names no file type that a client may expect to open.
    QStringList supportedMimeTypes() const { return {}; }

public Q_SLOTS:
    void Raise();
    void Quit();

private:
    // Not owned: the controls must outlive this adaptor.
    DBusMediaControls& controls_;
};

// org.mpris.MediaPlayer2.Player of the program's object: the transport, the position, the volume
// and what plays.
class MprisPlayerAdaptor : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.mpris.MediaPlayer2.Player")
    Q_PROPERTY(QString PlaybackStatus READ playbackStatus)
    Q_PROPERTY(double Rate READ rate WRITE setRate)
    Q_PROPERTY(double MinimumRate READ rate)
    Q_PROPERTY(double MaximumRate READ rate)
    Q_PROPERTY(QVariantMap Metadata READ metadata)
    Q_PROPERTY(double Volume READ volume WRITE setVolume)
    Q_PROPERTY(qlonglong Position READ position)
    Q_PROPERTY(bool CanGoNext READ canGoNext)
    Q_PROPERTY(bool CanGoPrevious READ canGoPrevious)
    Q_PROPERTY(bool CanPlay READ canPlay)
    Q_PROPERTY(bool CanPause READ canPause)
    Q_PROPERTY(bool CanSeek READ canSeek)
    Q_PROPERTY(bool CanControl READ canControl)
public:
    MprisPlayerAdaptor(QObject* object, DBusMediaControls& controls);

    QString playbackStatus() const;
    // The disc plays at its own speed only.
    double rate() const { return 1.0; }
    // Writes to Rate are accepted and ignored. Because MinimumRate and MaximumRate also read
    // rate(), all three always stay 1.0.
    void setRate(double) {}
    QVariantMap metadata() const;
    double volume() const;
    void setVolume(double volume);
    qlonglong position() const;
    bool canGoNext() const;
    bool canGoPrevious() const;
    bool canPlay() const;
    bool canPause() const;
    bool canSeek() const;
    // Always true: clients may send any command. Each getter above tells which of them make sense
    // right now.
    bool canControl() const { return true; }

public Q_SLOTS:
    void Next();
    void Previous();
    void Pause();
    void PlayPause();
    void Stop();
    void Play();
    // Offset is relative to the current position, in microseconds as MPRIS counts them.
    void Seek(qlonglong Offset);
    void SetPosition(const QDBusObjectPath& TrackId, qlonglong Position);
    void OpenUri(const QString& Uri);

Q_SIGNALS:
    // Carries the new position after a jump, since the Position property announces no changes of
    // its own.
    void Seeked(qlonglong Position);

private:
    DBusMediaControls& controls_;
};

}  // namespace vidora
