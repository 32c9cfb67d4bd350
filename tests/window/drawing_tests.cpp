// SPDX-License-Identifier: MIT
// The core's direct draws on the real window while a full repaint is pending,
// as all through a chain of computer turns: each shows at once, exactly as the
// retained image, and repaints none of the 24 buttons.

#include <QBackingStore>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <utility>
#include <vector>

#include "core/challenge.h"
#include "fixture.h"

namespace vorlik::test {
namespace {

class DrawingTest : public WindowFixture {
 protected:
  // The client-area pixels the window's backing store holds, off the buttons,
  // that differ from the retained image.
  int ScreenDiffersFromImage() const {
    QBackingStore* store = form->backingStore();
    if (!store || store->paintDevice()->devType() != QInternal::Image) return -1;
    const auto* shown = static_cast<const QImage*>(store->paintDevice());
    const plat::TClientArea& area = form->ClientArea();
    const QPoint origin = area.mapTo(form.get(), QPoint(0, 0));
    int differ = 0;
    for (int y = 0; y < 430; ++y)
      for (int x = 0; x < 620; ++x) {
        bool onButton = false;
        for (int n = 1; n <= kButtonCount; ++n)
          onButton |= form->Button(n)->geometry().contains(x, y);
        if (onButton) continue;
        const QRgb s = shown->pixel(origin.x() + x, origin.y() + y) & 0xFFFFFF;
        differ += s != (Pixel(x, y) & 0xFFFFFF);
      }
    return differ;
  }
};

// Counts paint events of every button.
class TButtonPaints : public QObject {
 public:
  explicit TButtonPaints(const TForm1& form) {
    for (int n = 1; n <= kButtonCount; ++n) form.Button(n)->installEventFilter(this);
  }
  int Count = 0;

 protected:
  bool eventFilter(QObject*, QEvent* e) override {
    Count += e->type() == QEvent::Paint;
    return false;
  }
};

TEST_F(DrawingTest, DrawsDuringAPendingRepaintShowAtOnceAndRepaintNoButton) {
  ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
  StartTable({skHuman, skHuman, skHuman});
  Button1Click();
  for (int i = 0; i < 5; ++i) QApplication::processEvents();
  TButtonPaints buttons(*form);

  // The core asked for a full repaint, and nothing runs the event loop while
  // it goes on drawing, as through a chain of computer turns.
  form->InvalidateWindow();
  const std::vector<std::pair<const char*, std::function<void()>>> draws = {
      {"table", [this] { form->DrawTable(); }},
      {"scoreboard", [this] { form->DrawScoreboard(); }},
      {"green fill", [this] { form->FillGreen(20, 20, 60, 60); }},
      {"blink",
       [this] {
         form->StartChallengeMessage(true, 1);
         form->Timer1Timer();
       }},
  };
  for (const auto& [name, draw] : draws) {
    SCOPED_TRACE(name);
    draw();
    EXPECT_EQ(ScreenDiffersFromImage(), 0);
    EXPECT_EQ(buttons.Count, 0);
    EXPECT_TRUE(form->ClientArea().PaintPending());
  }

  // A call changes some buttons: those show their new state, no others.
  std::vector<bool> before;
  for (int n = 1; n <= kButtonCount; ++n) before.push_back(form->Button(n)->isEnabled());
  CallButtonClick(7);
  int changed = 0;
  for (int n = 1; n <= kButtonCount; ++n)
    changed += form->Button(n)->isEnabled() != before[static_cast<std::size_t>(n - 1)];
  ASSERT_GT(changed, 0);
  EXPECT_LE(buttons.Count, changed);
  EXPECT_EQ(ScreenDiffersFromImage(), 0);

  // The event loop then runs the repaint, buttons and all.
  for (int i = 0; i < 5 && form->ClientArea().PaintPending(); ++i) QApplication::processEvents();
  EXPECT_FALSE(form->ClientArea().PaintPending());
  EXPECT_EQ(ScreenDiffersFromImage(), 0);
  EXPECT_GT(buttons.Count, changed);
}

}  // namespace
}  // namespace vorlik::test
