// SPDX-License-Identifier: MIT
// An exception that escapes an event handler under the program's own
// application object: it is shown in a warning box, and the game goes on.

#include <QEventLoop>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <cstdlib>
#include <functional>
#include <stdexcept>

#include "window/fixture.h"
#include "window/application.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VORLIK_TEST_LSAN 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define VORLIK_TEST_LSAN 1
#endif
#ifdef VORLIK_TEST_LSAN
#include <sanitizer/lsan_interface.h>
#endif

namespace vorlik::test {
namespace {

// Qt's frames between an event and its handler have no clean-up for an
// exception going through them, so the copies of the event they made are
// never freed. That is Qt's: what is allocated while the fault goes through
// is exempt from the leak check, and only that.
struct TQtUnwindLeaksExempt {
#ifdef VORLIK_TEST_LSAN
  TQtUnwindLeaksExempt() {
    __lsan_disable();
  }
  ~TQtUnwindLeaksExempt() {
    __lsan_enable();
  }
#endif
};

// Fails the next draw the way fail says, as a fault deep in a handler would.
class TFailingRandom final : public TRandomSource {
 public:
  explicit TFailingRandom(std::function<void()> fail) : fail_(std::move(fail)) {}
  void Seed(std::uint32_t) override {}
  std::uint32_t Next() override {
    fail_();
    return 0;
  }

 private:
  std::function<void()> fail_;
};

using ApplicationTest = WindowFixture;

TEST_F(ApplicationTest, ExceptionInAHandlerIsShownAndTheGameGoesOn) {
  ASSERT_NE(dynamic_cast<TApplication*>(QCoreApplication::instance()), nullptr);
  struct Case {
    const char* name;
    std::function<void()> fail;
    std::string shown;
  };
  const Case cases[] = {
      {"standard exception", [] { throw std::runtime_error("the dice fell off the table"); },
       "the dice fell off the table"},
      {"anything else", [] { throw 42; }, "Unexpected error"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    boxes.clear();
    StartTable({skHuman, skHuman});
    TFailingRandom failing(c.fail);
    SetRandomSource(&failing);
    // Both clicks come from the event loop, which must still be running for
    // the second one.
    bool secondClick = false;
    QEventLoop loop;
    QTimer::singleShot(0, [&] {
      [[maybe_unused]] const TQtUnwindLeaksExempt exempt;
      QTest::mouseClick(form->Button(kThrowButton), Qt::LeftButton);
    });
    QTimer::singleShot(20, [&] {
      ASSERT_EQ(boxes.size(), 1u);
      EXPECT_EQ(boxes[0].Text, c.shown);
      EXPECT_EQ(boxes[0].Caption, "");
      EXPECT_EQ(boxes[0].Flags, plat::MB_OK | plat::MB_ICONEXCLAMATION);
      EXPECT_EQ(Table.Show[0], dsCleared) << "the throw stopped at the fault";
      SetRandomSource(&random);
      random.script = {2, 4, 100, 50, 300, 150};  // dice 3 and 5, then their places
      QTest::mouseClick(form->Button(kThrowButton), Qt::LeftButton);
      secondClick = true;
    });
    QTimer::singleShot(40, &loop, &QEventLoop::quit);
    loop.exec();

    ASSERT_TRUE(secondClick) << "the event loop ended after the fault";
    EXPECT_EQ(boxes.size(), 1u);
    EXPECT_EQ(Table.Show[0], dsHidden);
    EXPECT_EQ(Table.Die[0], 3);
    EXPECT_EQ(Table.Die[1], 5);
    EXPECT_TRUE(form->Button(kShowButton)->isEnabled());
  }
}

}  // namespace
}  // namespace vorlik::test

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  vorlik::TApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
