#include "qml/work_in_flight.h"

#include <QAbstractSocket>
#include <QNetworkReply>
#include <QObject>
#include <QQuickItem>
#include <QVariant>
#include <QtGlobal>

#include <sys/ioctl.h>

#include <algorithm>
#include <mutex>
#include <thread>
#include <unordered_set>

// Qt Core's table of hooks (the one debuggers use to follow objects); its layout is the same
// through Qt 6: the table's version, its size, Qt's version, then the callbacks.
extern quintptr Q_DECL_IMPORT qtHookData[];

namespace testing_support {
namespace {

constexpr int kHookDataVersion = 0;
constexpr int kAddObjectHook = 3;
constexpr int kRemoveObjectHook = 4;

using ObjectHook = void (*)(QObject *);

/// The objects made on the main thread that carry network traffic or move the screen. No
/// public call lists a manager's replies (and the app's managers are its own), so every
/// object made there is kept until it is classified, which happens on the main thread,
/// when none is half made.
struct WorkObjects
{
    std::mutex lock;
    std::unordered_set<QObject *> unclassified;
    std::unordered_set<QObject *> replies;
    std::unordered_set<QObject *> sockets;
    std::unordered_set<QObject *> animations;
    std::thread::id mainThread = std::this_thread::get_id();
    ObjectHook previousAdd = nullptr;
    ObjectHook previousRemove = nullptr;

    void classify()
    {
        for (QObject *object : unclassified) {
            if (qobject_cast<QNetworkReply *>(object))
                replies.insert(object);
            else if (qobject_cast<QAbstractSocket *>(object))
                sockets.insert(object);
            else if (object->inherits("QQuickAbstractAnimation") || object->inherits("QQuickTransition"))
                animations.insert(object);
        }
        unclassified.clear();
    }
};

WorkObjects &workObjects()
{
    // Never destroyed: objects still end after the static destructors have run.
    static auto *instance = new WorkObjects;
    return *instance;
}

void objectAdded(QObject *object)
{
    WorkObjects &objects = workObjects();
    if (std::this_thread::get_id() == objects.mainThread) {
        const std::lock_guard guard(objects.lock);
        objects.unclassified.insert(object);
    }
    if (objects.previousAdd)
        objects.previousAdd(object);
}

void objectRemoved(QObject *object)
{
    WorkObjects &objects = workObjects();
    {
        const std::lock_guard guard(objects.lock);
        objects.unclassified.erase(object);
        objects.replies.erase(object);
        objects.sockets.erase(object);
        objects.animations.erase(object);
    }
    if (objects.previousRemove)
        objects.previousRemove(object);
}

// Before main, so that every reply and socket is made after the hooks are in.
const bool g_hooksInstalled = [] {
    if (qtHookData[kHookDataVersion] < 1)
        return false;
    WorkObjects &objects = workObjects();
    objects.previousAdd = reinterpret_cast<ObjectHook>(qtHookData[kAddObjectHook]);
    objects.previousRemove = reinterpret_cast<ObjectHook>(qtHookData[kRemoveObjectHook]);
    qtHookData[kAddObjectHook] = reinterpret_cast<quintptr>(&objectAdded);
    qtHookData[kRemoveObjectHook] = reinterpret_cast<quintptr>(&objectRemoved);
    return true;
}();

/// The item an animation moves: its target, else the item it is declared in (a behaviour's).
const QQuickItem *animatedItem(const QObject &animation)
{
    if (const auto *target = qobject_cast<const QQuickItem *>(animation.property("target").value<QObject *>()))
        return target;
    for (const QObject *up = animation.parent(); up; up = up->parent())
        if (const auto *item = qobject_cast<const QQuickItem *>(up))
            return item;
    return nullptr;
}

void requireHooks()
{
    if (!g_hooksInstalled)
        qFatal("Qt's object hooks are missing: what a test has on its way cannot be followed");
}

/// How many objects of one kind pass `test`, asked under the lock once the objects made
/// since the last question are classified.
template<typename Test>
int countOf(std::unordered_set<QObject *> WorkObjects::*kind, Test test)
{
    requireHooks();
    WorkObjects &objects = workObjects();
    const std::lock_guard guard(objects.lock);
    objects.classify();
    const std::unordered_set<QObject *> &ofKind = objects.*kind;
    return int(std::count_if(ofKind.begin(), ofKind.end(), test));
}

} // namespace

int repliesInFlight()
{
    return countOf(&WorkObjects::replies, [](QObject *object) { return static_cast<QNetworkReply *>(object)->isRunning(); });
}

bool socketBytesInFlight()
{
    return countOf(&WorkObjects::sockets, [](QObject *object) {
               const auto *socket = static_cast<QAbstractSocket *>(object);
               if (socket->bytesToWrite() > 0 || socket->bytesAvailable() > 0)
                   return true;
               // What has come over loopback and waits in the kernel until the socket reads it.
               int waiting = 0;
               const qintptr descriptor = socket->socketDescriptor();
               return descriptor >= 0 && ::ioctl(int(descriptor), FIONREAD, &waiting) == 0 && waiting > 0;
           }) > 0;
}

bool animationsRunning()
{
    return countOf(&WorkObjects::animations, [](QObject *object) {
               // An animation's loops are a count, or Animation.Infinite (negative).
               const QVariant loops = object->property("loops");
               if (!object->property("running").toBool() || (loops.isValid() && loops.toInt() <= 0))
                   return false;
               // One that moves nothing shown changes no shot: an animator waits for its item to
               // be drawn, and one of a hidden item (a busy indicator's fade) never ends.
               const QQuickItem *item = animatedItem(*object);
               return item && item->window() && item->isVisible();
           }) > 0;
}

} // namespace testing_support
