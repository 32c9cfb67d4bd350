// SPDX-License-Identifier: MIT
#include "platform/dialog.h"

#include <QDialog>
#include <QEvent>
#include <QPointer>
#include <QTimer>

namespace plat {

namespace {

// A minimise seen by the dialog's event filter is undone from a zero-delay timer, which calls this
// for the owner's window, then the dialog.
void Restore(QWidget* w) {
  if (!(w->windowState() & Qt::WindowMinimized)) return;
  // Clears this bit alone, so a maximised window comes back maximised.
  w->setWindowState(w->windowState() & ~Qt::WindowMinimized);
  w->show();
}

class TMinimiseGuard final : public QObject {
 public:
  explicit TMinimiseGuard(QDialog* dialog) : QObject(dialog), dialog_(dialog) {
    dialog->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::WindowStateChange &&
        (dialog_->windowState() & Qt::WindowMinimized) && dialog_->isModal()) {
      // After the window manager has finished minimising the whole group.
      QTimer::singleShot(0, this, [dialog = QPointer<QDialog>(dialog_)] {
        // The dialog may have been closed or deleted before the timer fires.
        if (!dialog || !dialog->isVisible()) return;
        if (QWidget* owner = dialog->parentWidget()) Restore(owner->window());
        Restore(dialog);
        dialog->raise();
        dialog->activateWindow();
      });
    }
    // The event is only watched, so the dialog still handles it.
    return false;
  }

 private:
  QDialog* dialog_;
};

}  // namespace

void RefuseMinimiseWhileModal(QDialog* dialog) {
  // Not leaked: the dialog is the guard's QObject parent and deletes it.
  new TMinimiseGuard(dialog);
}

}  // namespace plat
