#include "ui/picture_watch.h"

#include "ui/qt_text.h"

#include <QFileSystemWatcher>
#include <QString>
#include <QTimer>

namespace gw::ui {

namespace {

// A save is shown within a second: a notification is looked at at once and again after the
// settling time; without notifications the poll finds the change and the settling look
// follows.
constexpr int kPollMs = 600;
constexpr int kSettleMs = 150;

} // namespace

PictureWatch::PictureWatch(QObject* parent, Notifications notifications)
    : QObject(parent), poll_(new QTimer(this)), settle_(new QTimer(this)) {
    poll_->setInterval(kPollMs);
    settle_->setInterval(kSettleMs);
    settle_->setSingleShot(true);
    connect(poll_, &QTimer::timeout, this, &PictureWatch::lookNow);
    connect(settle_, &QTimer::timeout, this, &PictureWatch::lookNow);
    if (notifications == Notifications::Ignored)
        return;
    notifications_ = new QFileSystemWatcher(this);
    connect(notifications_, &QFileSystemWatcher::fileChanged, this, &PictureWatch::lookNow);
    connect(notifications_, &QFileSystemWatcher::directoryChanged, this, &PictureWatch::lookNow);
}

PictureWatch::~PictureWatch() = default;

void PictureWatch::watch(const gw::FileRef& file) {
    stop();
    settled_.emplace(file);
    if (notifications_)
        notifications_->addPath(qsPath(file.host.parent_path()));
    follow();
    poll_->start();
    lookNow();
}

void PictureWatch::stop() {
    poll_->stop();
    settle_->stop();
    if (notifications_) {
        const QStringList paths = notifications_->files() + notifications_->directories();
        if (!paths.isEmpty())
            notifications_->removePaths(paths);
    }
    settled_.reset();
    lastTaken_ = {};
}

const gw::FileRef& PictureWatch::file() const {
    static const gw::FileRef none;
    return settled_ ? settled_->file() : none;
}

// A file replaced by a rename is a new file: the notification of the old one has ended.
void PictureWatch::follow() {
    if (!notifications_)
        return;
    const QString path = qsPath(settled_->file().host);
    if (!notifications_->files().contains(path))
        notifications_->addPath(path); // fails quietly while the file is not there
}

void PictureWatch::lookNow() {
    if (!settled_)
        return;
    follow();
    gw::SettledLook look = settled_->look();
    const gw::SettledState state = look.state;
    if (state == gw::SettledState::Changing)
        settle_->start();
    if (state == gw::SettledState::Complete)
        lastTaken_ = std::move(look);
    emit looked(static_cast<int>(state));
    if (state == gw::SettledState::Complete && settled_)
        emit taken();
}

} // namespace gw::ui
