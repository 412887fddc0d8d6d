/*
 * Watches the window for its first paint through an event filter owned by the window, then queues
 * the step for the event loop; the watcher goes with the window, so a window destroyed first runs
 * nothing.
 */
#include "AfterFirstPaint.h"

#include <QEvent>
#include <QWidget>

namespace {

class FirstPaintWatch : public QObject
{
public:
    FirstPaintWatch(QWidget *window, std::function<void()> step) : QObject(window), m_step(std::move(step))
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            // Off after the first paint, so later paints queue nothing more.
            watched->removeEventFilter(this);
            QMetaObject::invokeMethod(
                this,
                [this] {
                    deleteLater();
                    m_step();
                },
                Qt::QueuedConnection);
        }
        // The paint itself goes on as usual.
        return false;
    }

private:
    std::function<void()> m_step;
};

} // namespace

void AfterFirstPaint(QWidget *window, std::function<void()> step)
{
    if (step)
        new FirstPaintWatch(window, std::move(step));
}
