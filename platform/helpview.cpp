// SPDX-License-Identifier: MIT
#include "platform/helpview.h"

#include <QAbstractTextDocumentLayout>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QPointer>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextList>
#include <algorithm>
#include <functional>
#include <vector>

#include "platform/accessible_input.h"
#include "platform/input.h"

namespace plat {

namespace {

// The view's document as a screen reader reads it. Offsets are the
// document's own positions: frame and paragraph marks read as line breaks.
QString ReadableText(const QTextDocument& document, int start, int end) {
  // The raw text has one character for each document position, and the loop below replaces
  // characters one for one, so offset n here is position n in the document. Inserting or removing
  // characters would shift every caret and selection offset a client uses.
  QString text = document.toRawText().mid(start, end - start);
  for (QChar& c : text) {
    switch (c.unicode()) {
      case QChar::ParagraphSeparator:
      case QChar::LineSeparator:
      case 0xFDD0:  // beginning and end of a frame (a table, a cell)
      case 0xFDD1:
        c = QLatin1Char('\n');
        break;
      case QChar::Nbsp:
        c = QLatin1Char(' ');
        break;
      default:
        break;
    }
  }
  return text;
}

// The global rectangle of a rectangle in document coordinates.
QRect GlobalRect(const QTextEdit& view, const QRectF& inDocument) {
  // Document coordinates ignore scrolling. A block at y 500 in a view scrolled down by 300 lies at
  // y 200 in the viewport, and mapToGlobal goes on from there.
  const QPoint scrolled(view.horizontalScrollBar()->value(), view.verticalScrollBar()->value());
  const QRect r = inDocument.toAlignedRect().translated(-scrolled);
  return QRect(view.viewport()->mapToGlobal(r.topLeft()), r.size());
}

QRect ViewportRect(const QTextEdit& view) {
  return QRect(view.viewport()->mapToGlobal(QPoint(0, 0)), view.viewport()->size());
}

// One heading, list item or paragraph of the document.
class TBlockAccessible : public QAccessibleInterface {
 public:
  // The text is a copy taken when the children are built. A changed document gets new objects from
  // Children(), so neither position nor text is ever updated here.
  TBlockAccessible(THelpView* view, int position, QAccessible::Role role, QString text)
      : view_(view), position_(position), role_(role), text_(std::move(text)) {}

  // A client may still hold a block after its view is destroyed. The QPointer is null by then, and
  // the methods that need the view test it first.
  bool isValid() const override { return !view_.isNull(); }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return view_ ? view_->window()->windowHandle() : nullptr; }
  QAccessibleInterface* parent() const override {
    return view_ ? QAccessible::queryAccessibleInterface(view_) : nullptr;
  }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QString text(QAccessible::Text t) const override {
    return t == QAccessible::Name ? text_ : QString();
  }
  void setText(QAccessible::Text, const QString&) override {}
  QAccessible::Role role() const override { return role_; }
  // Worked out at each call, since scrolling, resizing and moving the window all shift the block
  // without changing the document's text.
  QRect rect() const override {
    if (!view_) return QRect();
    QTextDocument* document = view_->document();
    const QTextBlock block = document->findBlock(position_);
    return GlobalRect(*view_, document->documentLayout()->blockBoundingRect(block));
  }
  QAccessible::State state() const override {
    QAccessible::State state;
    state.readOnly = true;
    // A block counts as offscreen only when no part of it lies within the viewport; one that is
    // cut by the edge is still on screen.
    state.offscreen = view_ && !ViewportRect(*view_).intersects(rect());
    return state;
  }

 private:
  QPointer<THelpView> view_;
  int position_;
  QAccessible::Role role_;
  QString text_;
};

// The document: its text through the text interface, its blocks as children.
// Moving its caret or selection, like giving it the focus, is input.
class THelpViewAccessible : public TWidgetAccessible, public QAccessibleTextInterface {
 public:
  explicit THelpViewAccessible(THelpView* view) : TWidgetAccessible(view, QAccessible::Document) {}
  // The registered blocks must go with the document that lists them, or their ids would stay
  // registered with nobody left to remove them.
  ~THelpViewAccessible() override { DropChildren(); }

  QString text(QAccessible::Text t) const override {
    if (t != QAccessible::Name) return QAccessibleWidget::text(t);
    // An accessible name set on the view wins, then the document's title, then the title of the
    // window around it.
    if (!View().accessibleName().isEmpty()) return View().accessibleName();
    const QString title = View().documentTitle();
    return title.isEmpty() ? View().window()->windowTitle() : title;
  }
  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.readOnly = true;
    state.multiLine = true;
    state.selectableText = true;
    return state;
  }
  void* interface_cast(QAccessible::InterfaceType type) override {
    // The cast matters: with two base classes, the text interface sits at another address than the
    // object itself, and the caller gets only a void pointer.
    if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }

  int childCount() const override { return static_cast<int>(Children().size()); }
  QAccessibleInterface* child(int index) const override {
    // The list may be rebuilt by this very call, so an index is good only until the document next
    // changes.
    const std::vector<QAccessible::Id>& ids = Children();
    return index >= 0 && index < static_cast<int>(ids.size())
               ? QAccessible::accessibleInterface(ids[static_cast<size_t>(index)])
               : nullptr;
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    const std::vector<QAccessible::Id>& ids = Children();
    for (size_t i = 0; i < ids.size(); ++i)
      if (QAccessible::accessibleInterface(ids[i]) == child) return static_cast<int>(i);
    return -1;
  }
  QAccessibleInterface* childAt(int x, int y) const override {
    // Takes screen coordinates, as rect() gives them. A point in the gap between two blocks has no
    // child.
    for (int i = 0; i < childCount(); ++i)
      if (child(i)->rect().contains(x, y)) return child(i);
    return nullptr;
  }

  // QAccessibleTextInterface
  void selection(int index, int* start, int* end) const override {
    // There is at most one selection, number 0. Any other index, or no selection at all, gives the
    // empty range 0 to 0.
    const QTextCursor cursor = View().textCursor();
    const bool any = index == 0 && cursor.hasSelection();
    *start = any ? cursor.selectionStart() : 0;
    *end = any ? cursor.selectionEnd() : 0;
  }
  int selectionCount() const override { return View().textCursor().hasSelection() ? 1 : 0; }
  // Adding a selection answers whether there is one: it is made at once, or
  // refused while the program cannot take input (a wait, input held).
  void addSelection(int start, int end) override { setSelection(selectionCount(), start, end); }
  void removeSelection(int) override {
    Caret([this] {
      QTextCursor cursor = View().textCursor();
      cursor.clearSelection();
      View().setTextCursor(cursor);
    });
  }
  void setSelection(int index, int start, int end) override {
    // The anchor goes to start and the caret to end, so start 5 and end 2 select positions 2 to 5
    // with the caret at 2. Offsets are clamped when the action runs, against the document as it is
    // then.
    auto select = [this, start, end] {
      QTextCursor cursor = CursorAt(start);
      cursor.setPosition(Clamp(end), QTextCursor::KeepAnchor);
      View().setTextCursor(cursor);
    };
    // The bus adds a selection as the one after the last.
    if (index >= selectionCount())
      InputNow(&View(), select);
    else
      Caret(select);
  }
  int cursorPosition() const override { return View().textCursor().position(); }
  void setCursorPosition(int position) override {
    Caret([this, position] { View().setTextCursor(CursorAt(position)); });
  }
  QString text(int start, int end) const override {
    return ReadableText(*View().document(), Clamp(start), Clamp(end));
  }
  // Qt counts the closing paragraph mark, which even an empty document has: "ab" counts 3 there
  // and 2 here, and an empty document gives 0.
  int characterCount() const override { return View().document()->characterCount() - 1; }
  QRect characterRect(int offset) const override {
    // A caret rectangle is only as wide as the caret, so it is stretched to the next caret
    // position: carets at x 10 and 18 give a right edge of 17. At the end of a line or of the
    // text, the next caret is not further right on the same line and the caret's own width stays.
    QRect r = View().cursorRect(CursorAt(offset));
    const QRect next = View().cursorRect(CursorAt(offset + 1));
    if (next.top() == r.top() && next.left() > r.left()) r.setRight(next.left() - 1);
    return QRect(View().viewport()->mapToGlobal(r.topLeft()), r.size());
  }
  int offsetAtPoint(const QPoint& point) const override {
    const QPoint local = View().viewport()->mapFromGlobal(point);
    // Needed because cursorForPosition would give the nearest position even for a point outside
    // the viewport.
    if (!View().viewport()->rect().contains(local)) return -1;
    return View().cursorForPosition(local).position();
  }
  void scrollToSubstring(int start, int) override {
    // Scrolling moves the caret to start and drops any selection, so it goes through Caret as
    // input does. The end of the range is not used.
    Caret([this, start] {
      View().setTextCursor(CursorAt(start));
      View().ensureCursorVisible();
    });
  }
  // The whole text is reported as one run without attributes, whatever offset is asked for.
  QString attributes(int, int* start, int* end) const override {
    *start = 0;
    *end = characterCount();
    return QString();
  }

 private:
  // The cast holds because the constructor accepts only a THelpView.
  THelpView& View() const { return *static_cast<THelpView*>(widget()); }
  // The interface lives as long as its view, so it is there whenever the
  // view still is.
  void Caret(std::function<void()> move) { Input(&View(), std::move(move)); }
  // The upper bound is included: it is the caret position after the last character.
  int Clamp(int position) const { return std::clamp(position, 0, characterCount()); }
  QTextCursor CursorAt(int position) const {
    QTextCursor cursor(View().document());
    cursor.setPosition(Clamp(position));
    return cursor;
  }

  // Made again whenever the document has changed since they were made.
  const std::vector<QAccessible::Id>& Children() const {
    // Revision() starts at 0 and builtFor_ at -1, so the first call always builds the list, even
    // for a document that never changed.
    if (builtFor_ == View().Revision()) return children_;
    DropChildren();
    builtFor_ = View().Revision();
    const QTextDocument& document = *View().document();
    const QString all = ReadableText(document, 0, document.characterCount());
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
      // A block's length includes its closing mark: one at position 10 with length 6 has its text
      // at 10 to 14. Blocks with only white space get no child, so a child's index is not a block
      // number.
      const QString text = all.mid(block.position(), block.length() - 1).trimmed();
      if (text.isEmpty()) continue;
      // The heading test comes first, so a heading inside a list is reported as a heading.
      const QAccessible::Role role = block.blockFormat().headingLevel() > 0 ? QAccessible::Heading
                                     : block.textList()                     ? QAccessible::ListItem
                                                        : QAccessible::Paragraph;
      // Registration hands the object over to Qt's accessibility cache, which deletes it in
      // deleteAccessibleInterface. Only the id is kept here, and nothing else may delete the
      // block.
      children_.push_back(QAccessible::registerAccessibleInterface(
          new TBlockAccessible(&View(), block.position(), role, text)));
    }
    return children_;
  }
  void DropChildren() const {
    for (QAccessible::Id id : children_) QAccessible::deleteAccessibleInterface(id);
    children_.clear();
  }

  // In document order. Mutable, as the list is built on demand from const queries such as
  // childCount().
  mutable std::vector<QAccessible::Id> children_;
  mutable int builtFor_ = -1;
};

QAccessibleInterface* HelpAccessible(const QString& className, QObject* object) {
  // Qt passes the class name from the meta-object, namespace included, so renaming either class or
  // its namespace must be matched here. A null result leaves the object to other factories.
  if (className == QLatin1String("plat::THelpView"))
    return new THelpViewAccessible(static_cast<THelpView*>(object));
  if (className == QLatin1String("plat::THelpWindow"))
    return new TWidgetAccessible(static_cast<QWidget*>(object), QAccessible::Window);
  return nullptr;
}

// Once: the window and its document both need it, whichever is made first.
void InstallHelpAccessible() {
  static const bool installed = (QAccessible::installFactory(HelpAccessible), true);
  (void)installed;
}

}  // namespace

THelpWindow::THelpWindow(QWidget* owner) : QWidget(owner, Qt::Window) {
  InstallHelpAccessible();
}

void THelpWindow::keyPressEvent(QKeyEvent* event) {
  // Escape with a modifier, like any other key, goes on to the base class.
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    close();
    return;
  }
  QWidget::keyPressEvent(event);
}

THelpView::THelpView(QWidget* parent) : QTextBrowser(parent) {
  InstallHelpAccessible();
  // A caret the keyboard moves, which a screen reader follows line by line.
  setTextInteractionFlags(textInteractionFlags() | Qt::TextSelectableByKeyboard);
  // Formatting changes count too, which the children need, since their roles depend on heading
  // levels and lists. The connection is to the present document object; after a setDocument() call
  // the count would stand still and the children go stale.
  connect(document(), &QTextDocument::contentsChanged, this, [this] { ++revision_; });
  // A new page replaces the blocks and may bring another title, so clients are told to read both
  // the children and the name again.
  connect(this, &QTextBrowser::sourceChanged, this, [this] {
    QAccessibleEvent reorder(this, QAccessible::ObjectReorder);
    QAccessible::updateAccessibility(&reorder);
    QAccessibleEvent renamed(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&renamed);
  });
}

}  // namespace plat
