// SPDX-License-Identifier: MIT
#pragma once
// The help window and its document view, as a reader and a screen reader
// meet them.

#include <QTextBrowser>
#include <QWidget>

namespace plat {

// A top-level window that Escape closes. Screen readers see it as a window
// named by its title. Its texts, and the viewer's own message, are in its
// translation context.
class THelpWindow : public QWidget {
  Q_OBJECT

 public:
  explicit THelpWindow(QWidget* owner);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
};

// The read-only document. Screen readers see a document named by its title,
// with its text and a caret the keyboard moves, and one child per heading,
// list item and paragraph, in reading order.
class THelpView : public QTextBrowser {
  Q_OBJECT

 public:
  explicit THelpView(QWidget* parent);

  // Counts the changes of the document's text.
  int Revision() const { return revision_; }

 private:
  int revision_ = 0;
};

}  // namespace plat
