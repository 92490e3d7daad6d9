#include "ui/idle_step.h"

#include <QAbstractEventDispatcher>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace gw::ui {

namespace {

// Waits for the watched window's first paint, then for the loop to be idle.
class AfterFirstPaint : public QObject {
  public:
    AfterFirstPaint(QWidget& window, std::function<void()> step)
        : QObject(&window), step_(std::move(step)) {
        window.installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            runWhenIdle(*this, [this] {
                const auto step = std::move(step_);
                deleteLater();
                step();
            });
        }
        return false;
    }

  private:
    std::function<void()> step_;
};

} // namespace

void runWhenIdle(QObject& context, std::function<void()> step) {
    QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance(context.thread());
    if (dispatcher == nullptr) {
        return;
    }
    // The dispatcher says so just before it waits; the step then runs from the loop itself
    // (a zero timer), not from within the dispatcher's notice.
    QObject::connect(
        dispatcher, &QAbstractEventDispatcher::aboutToBlock, &context,
        [ctx = QPointer<QObject>(&context), step = std::move(step)]() mutable {
            if (ctx) {
                QTimer::singleShot(0, ctx, std::move(step));
            }
        },
        Qt::SingleShotConnection);
}

void runWhenIdleAfterPaint(QWidget& window, std::function<void()> step) {
    new AfterFirstPaint(window, std::move(step));
}

} // namespace gw::ui
